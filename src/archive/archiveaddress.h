// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <optional>

/*! Where an archive is: a file, or a database that several desks share. */
class ArchiveAddress
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveAddress)

public:
    enum class Kind : quint8 { File, Server };

    struct Option
    {
        QString name;
        QString value;
    };

    /*! From what a user writes: the name of a file, or
     *  "postgresql://user:password@host:port/database?sslmode=require". Empty with a sentence in \a errorMessage when
     *  it is neither; the sentence never has the password.
     */
    static std::optional<ArchiveAddress> parse(const QString &text, QString *errorMessage);

    /*! The file "archive.dxarchive" in the user's data folder. */
    static ArchiveAddress standard();

    /*! Where the databases of a server begin: "postgresql://" */
    static bool isServer(const QString &text);

    Kind kind() const { return m_kind; }
    bool isStandard() const { return m_isStandard; }

    QString fileName() const { return m_fileName; } //!< absolute; of a file only

    // Of a server only; what is empty is left to the database's own settings.
    QString host() const { return m_host; } //!< or the folder of its socket
    int port() const { return m_port; }     //!< -1: the usual one
    QString database() const { return m_database; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    const QVector<Option> &options() const { return m_options; }

    /*! For people and logs, without the password. */
    QString toString() const;

private:
    static std::optional<ArchiveAddress> parseServer(const QString &text, QString *errorMessage);

    Kind m_kind = Kind::File;
    bool m_isStandard = false;
    QString m_fileName;
    QString m_host;
    int m_port = -1;
    QString m_database;
    QString m_user;
    QString m_password;
    QVector<Option> m_options;
};
