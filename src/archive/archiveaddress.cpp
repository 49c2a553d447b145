// SPDX-License-Identifier: MIT
#include "archiveaddress.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <iterator>

namespace {

constexpr QLatin1String hostOption("host"); // the folder of a socket, which has no place in a URL's host

// Those of the database's own that a workshop may need; more could turn the sense of an address around.
constexpr const char *allowedOptions[] = {"sslmode", "sslrootcert", "sslcert", "sslkey", "connect_timeout"};

bool isAllowed(const QString &name)
{
    return std::any_of(std::begin(allowedOptions), std::end(allowedOptions),
                       [&name](const char *allowed) { return name == QLatin1String(allowed); });
}

/*! Whether a value stands for itself where the database takes its options, between blanks and semicolons. */
bool isPlainValue(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_./+-]+\\z"));
    return plain.match(value).hasMatch();
}

} // namespace

std::optional<ArchiveAddress> ArchiveAddress::parse(const QString &text, QString *errorMessage)
{
    if (isServer(text))
        return parseServer(text, errorMessage);
    if (text.isEmpty() || text.contains(QLatin1String("://")) || text.contains(QChar(0))) {
        // Only the beginning: a misspelt address may hold a password.
        *errorMessage = tr("An archive is a file or begins with \"postgresql://\", not with \"%1\".")
                            .arg(text.section(QLatin1String("://"), 0, 0));
        return std::nullopt;
    }
    ArchiveAddress address;
    address.m_fileName = QFileInfo(text).absoluteFilePath();
    return address;
}

ArchiveAddress ArchiveAddress::standard()
{
    // Window and command line share it, whatever their own names.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    ArchiveAddress address;
    address.m_isStandard = true;
    address.m_fileName = folder + QStringLiteral("/draxel/archive.dxarchive");
    return address;
}

bool ArchiveAddress::isServer(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

std::optional<ArchiveAddress> ArchiveAddress::parseServer(const QString &text, QString *errorMessage)
{
    const QUrl url(text, QUrl::StrictMode);
    ArchiveAddress address;
    address.m_kind = Kind::Server;
    address.m_host = url.host();
    address.m_port = url.port();
    address.m_user = url.userName(QUrl::FullyDecoded);
    address.m_password = url.password(QUrl::FullyDecoded);
    address.m_database = url.path(QUrl::FullyDecoded).mid(1);
    const QList<QPair<QString, QString>> options = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const QPair<QString, QString> &option : options) {
        if (option.first == hostOption && QDir::isAbsolutePath(option.second)) {
            address.m_host = option.second;
        } else if (isAllowed(option.first) && isPlainValue(option.second)) {
            address.m_options.append({option.first, option.second});
        } else {
            *errorMessage
                = tr("The option \"%1\" of the archive's address is not known, or its value is no good.")
                      .arg(option.first);
            return std::nullopt;
        }
    }
    if (!url.isValid() || address.m_database.isEmpty() || url.hasFragment()) {
        *errorMessage
            = tr("The archive's address is no good. It looks like this: "
                 "postgresql://user:password@host/database. Write special characters of the password as "
                 "%40 and the like.");
        return std::nullopt;
    }
    return address;
}

QString ArchiveAddress::toString() const
{
    if (m_kind == Kind::File)
        return QDir::toNativeSeparators(m_fileName);
    QString text = QStringLiteral("postgresql://");
    if (!m_user.isEmpty())
        text += m_user + QLatin1Char('@');
    text += m_host;
    if (m_port > 0)
        text += QLatin1Char(':') + QString::number(m_port);
    return text + QLatin1Char('/') + m_database;
}
