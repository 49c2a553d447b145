// SPDX-License-Identifier: MIT
#include <archive/archiveaddress.h>

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

/*! Where archives are. */
class tst_ArchiveAddress : public QObject
{
    Q_OBJECT

private slots:
    void standardIsInTheDataFolder();
    void takesAFile();
    void takesAServer();
    void leavesToTheServerWhatIsNotSaid();
    void takesASocket();
    void takesOptions();
    void refuses_data();
    void refuses();
};

void tst_ArchiveAddress::standardIsInTheDataFolder()
{
    const ArchiveAddress address = ArchiveAddress::standard();
    QVERIFY(address.isStandard());
    QCOMPARE(address.kind(), ArchiveAddress::Kind::File);
    QCOMPARE(address.fileName(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                     + QStringLiteral("/draxel/archive.dxarchive"));
}

void tst_ArchiveAddress::takesAFile()
{
    QString error;
    const auto address = ArchiveAddress::parse(QStringLiteral("bikes 100%.dxarchive"), &error);
    QVERIFY(address);
    QCOMPARE(address->kind(), ArchiveAddress::Kind::File);
    QVERIFY(!address->isStandard());
    QCOMPARE(address->fileName(), QDir::currentPath() + QStringLiteral("/bikes 100%.dxarchive"));
    QCOMPARE(address->toString(), address->fileName());
}

void tst_ArchiveAddress::takesAServer()
{
    QString error;
    const auto address = ArchiveAddress::parse(
        QStringLiteral("postgresql://desk%201:p%40ss%2Fword@db.example:5433/bikes"), &error);
    QVERIFY2(address, qPrintable(error));
    QCOMPARE(address->kind(), ArchiveAddress::Kind::Server);
    QCOMPARE(address->user(), QStringLiteral("desk 1"));
    QCOMPARE(address->password(), QStringLiteral("p@ss/word"));
    QCOMPARE(address->host(), QStringLiteral("db.example"));
    QCOMPARE(address->port(), 5433);
    QCOMPARE(address->database(), QStringLiteral("bikes"));
    QCOMPARE(address->toString(), QStringLiteral("postgresql://desk 1@db.example:5433/bikes"));
}

void tst_ArchiveAddress::leavesToTheServerWhatIsNotSaid()
{
    QString error;
    const auto address = ArchiveAddress::parse(QStringLiteral("postgres:///bikes"), &error);
    QVERIFY2(address, qPrintable(error));
    QCOMPARE(address->host(), QString());
    QCOMPARE(address->user(), QString());
    QCOMPARE(address->port(), -1);
    QCOMPARE(address->toString(), QStringLiteral("postgresql:///bikes"));
}

void tst_ArchiveAddress::takesASocket()
{
    QString error;
    const auto address
        = ArchiveAddress::parse(QStringLiteral("postgresql://desk@:5433/bikes?host=/run/postgresql"), &error);
    QVERIFY2(address, qPrintable(error));
    QCOMPARE(address->host(), QStringLiteral("/run/postgresql"));
    QCOMPARE(address->port(), 5433);
}

void tst_ArchiveAddress::takesOptions()
{
    QString error;
    const auto address = ArchiveAddress::parse(
        QStringLiteral("postgresql://db/bikes?sslmode=verify-full&sslrootcert=/etc/ssl/root.crt"), &error);
    QVERIFY2(address, qPrintable(error));
    QCOMPARE(address->options().size(), 2);
    QCOMPARE(address->options().at(0).name, QStringLiteral("sslmode"));
    QCOMPARE(address->options().at(0).value, QStringLiteral("verify-full"));
    QCOMPARE(address->options().at(1).value, QStringLiteral("/etc/ssl/root.crt"));
}

void tst_ArchiveAddress::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString badAddress = QStringLiteral("The archive's address is no good. It looks like this: "
                                              "postgresql://user:password@host/database. Write "
                                              "special characters of the password as %40 and the like.");
    QTest::newRow("nothing") << QString()
                             << QStringLiteral(
                                    "An archive is a file or begins with \"postgresql://\", not with \"\".");
    QTest::newRow("another database")
        << QStringLiteral("mysql://root:geheim@db/bikes")
        << QStringLiteral("An archive is a file or begins with \"postgresql://\", not with \"mysql\".");
    QTest::newRow("no database") << QStringLiteral("postgresql://desk:geheim@db") << badAddress;
    QTest::newRow("no name of a database") << QStringLiteral("postgresql://desk:geheim@db/") << badAddress;
    QTest::newRow("no port") << QStringLiteral("postgresql://desk:geheim@db:port/bikes") << badAddress;
    QTest::newRow("slash in the password")
        << QStringLiteral("postgresql://desk:ge/heim@db/bikes") << badAddress;
    QTest::newRow("unknown option")
        << QStringLiteral("postgresql://desk:geheim@db/bikes?options=-c%20x")
        << QStringLiteral(
               "The option \"options\" of the archive's address is not known, or its value is no good.");
    QTest::newRow("option with another one in it")
        << QStringLiteral("postgresql://desk:geheim@db/bikes?sslmode=disable%3Bhost%3Dx")
        << QStringLiteral(
               "The option \"sslmode\" of the archive's address is not known, or its value is no good.");
    QTest::newRow("other host in an option")
        << QStringLiteral("postgresql://desk:geheim@db/bikes?host=elsewhere")
        << QStringLiteral(
               "The option \"host\" of the archive's address is not known, or its value is no good.");
}

void tst_ArchiveAddress::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QString message;
    QVERIFY(!ArchiveAddress::parse(text, &message));
    QCOMPARE(message, error);
    QVERIFY(!message.contains(QStringLiteral("heim")));
}

QTEST_GUILESS_MAIN(tst_ArchiveAddress)
#include "tst_archiveaddress.moc"
