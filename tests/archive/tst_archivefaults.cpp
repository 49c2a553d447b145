// SPDX-License-Identifier: MIT
#include "archiveplaces.h"
#include "vehicles.h"

#include <archive/archive.h>
#include <archive/archiveschema.h>
#include <snapshot/snapshotfile.h>
#include <tests/support/filesizelimit.h>
#include <tests/support/unprivileged.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Vehicles;

namespace {

constexpr int patience = 60000; // ms

/*! The sentence when an archive cannot be opened; empty when it can. */
QString openError(const QString &address, Archive::Missing missing = Archive::Missing::Make)
{
    QString error;
    Archive archive;
    const auto parsed = ArchiveAddress::parse(address, &error);
    if (!parsed)
        return error;
    const bool isOpen = archive.open(*parsed, missing, &error);
    return isOpen ? QString() : error;
}

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/*! Runs a statement in an archive's database. */
void change(const QString &address, const QString &statement)
{
    QString error;
    ArchiveDatabase database;
    QVERIFY(database.open(*ArchiveAddress::parse(address, &error), ArchiveDatabase::Missing::Make));
    QVERIFY2(database.run(statement), qPrintable(database.errorString()));
}

/*! A process of its own that keeps visits, see archivewriter.cpp. */
class Writer
{
public:
    Writer(const QString &archive, int first, int count, int killAt = 0)
    {
        m_process.start(QStringLiteral(ARCHIVE_WRITER),
                        {archive, QString::number(first), QString::number(count), QString::number(killAt)});
    }

    void finish() { QVERIFY(m_process.waitForFinished(patience)); }
    bool wasKilled() const { return m_process.exitStatus() == QProcess::CrashExit; }
    bool isGood() const { return !wasKilled() && m_process.exitCode() == 0; }
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }
    /*! What it said it has kept. */
    int keptCount() { return m_process.readAllStandardOutput().count("kept"); }

private:
    QProcess m_process;
};

/*! Looks whether every visit is whole and is the one that its note says; returns how many there are. */
int checkAll(const QString &address)
{
    QString error;
    OpenArchive archive(address);
    const auto visits = archive.visits({}, &error);
    if (!visits)
        return -1;
    for (const VisitInfo &visit : *visits) {
        const auto snapshot = archive.load(visit.id, &error);
        const int number = visit.notes.note.toInt();
        if (!snapshot || visit.components.size() != 5
            || SnapshotFile::toJson(*snapshot) != SnapshotFile::toJson(numbered(number)))
            return -1;
    }
    return visits->size();
}

} // namespace

/*! Archives that are broken, away, full, or used by several programs. */
class tst_ArchiveFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_places.start(); }

    void isNotMadeWhereItHasToBeThere();
    void isNotMadeInAFolderThatIsNotThere();
    void folderIsNoArchive();
    void otherFilesAreNoArchive_data();
    void otherFilesAreNoArchive();
    void fileOfAnotherProgramIsLeftAlone();
    void tablesOfOthersOnAServerDoNotMatter();
    void emptyFileIsANewArchive();
    void newerArchiveIsRefused_data() { ArchivePlaces::addRows(); }
    void newerArchiveIsRefused();
    void damagedFileGivesNothingWrong();
    void hostileRowsGiveNothingWrong_data() { ArchivePlaces::addRows(); }
    void hostileRowsGiveNothingWrong();
    void tablesRefuseWhatDoesNotFit_data() { ArchivePlaces::addRows(); }
    void tablesRefuseWhatDoesNotFit();
    void errorBetweenRowsIsNoEnd();
    void visitThatIsDeletedMeanwhileIsNotDamaged_data() { ArchivePlaces::addRows(); }
    void visitThatIsDeletedMeanwhileIsNotDamaged();
    void otherVisitsOutliveADamagedOne_data() { ArchivePlaces::addRows(); }
    void otherVisitsOutliveADamagedOne();
    void fullDiskKeepsWhatWasKept();
    void fileThatMayOnlyBeRead();
    void fileThatIsDeletedWhileItIsOpen();
    void fileThatIsInUse();
    void serverThatIsInUse();
    void refusesWhatNoFileHolds_data() { ArchivePlaces::addRows(); }
    void refusesWhatNoFileHolds();

    void wrongPasswordIsNotRepeated();
    void unknownDatabase();
    void serverThatIsNotThere();
    void serverThatGoesAwayAndComesBack();
    void connectionThatIsEndedIsMadeAgain();
    void socketWorksToo();

    void twoWritersAtOnce_data() { ArchivePlaces::addRows(); }
    void twoWritersAtOnce();
    void manyOpenANewArchiveAtOnce_data() { ArchivePlaces::addRows(); }
    void manyOpenANewArchiveAtOnce();
    void killedFiftyTimes_data() { ArchivePlaces::addRows(); }
    void killedFiftyTimes();

private:
    ArchivePlaces m_places;
    QString m_error;
};

void tst_ArchiveFaults::isNotMadeWhereItHasToBeThere()
{
    const QString name = m_places.filePath(QStringLiteral("nowhere.dxarchive"));
    QCOMPARE(openError(name, Archive::Missing::Refuse),
             QStringLiteral("There is no archive %1. Look whether the name is right and its folder is there.")
                 .arg(name));
    QVERIFY(!QFile::exists(name));
}

void tst_ArchiveFaults::isNotMadeInAFolderThatIsNotThere()
{
    const QString name = m_places.filePath(QStringLiteral("nowhere/a.dxarchive"));
    QCOMPARE(openError(name),
             QStringLiteral("The archive %1 could not be opened. Look whether its folder is there and may be "
                            "written.")
                 .arg(name));
}

void tst_ArchiveFaults::folderIsNoArchive()
{
    const QString name = QFileInfo(m_places.filePath(QStringLiteral("x"))).path();
    QCOMPARE(openError(name), QStringLiteral("%1 is a folder and no archive. Choose a file.").arg(name));
}

void tst_ArchiveFaults::otherFilesAreNoArchive_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("customers\n");
    QTest::newRow("a byte") << QByteArray("S");
    QTest::newRow("the start only") << QByteArray("SQLite format 3\0", 16);
    QTest::newRow("the start and zeros") << QByteArray("SQLite format 3\0", 16) + QByteArray(5000, '\0');
    QTest::newRow("snapshot") << SnapshotFile::toJson(snapshot(bike(1)));
}

void tst_ArchiveFaults::otherFilesAreNoArchive()
{
    QFETCH(QByteArray, bytes);
    const QString name = m_places.filePath(QStringLiteral("other.txt"));
    writeFile(name, bytes);
    QCOMPARE(openError(name), QStringLiteral("The file %1 is no archive. Choose another one.").arg(name));
    QCOMPARE(readFile(name), bytes);
}

void tst_ArchiveFaults::fileOfAnotherProgramIsLeftAlone()
{
    const QString name = m_places.filePath(QStringLiteral("foreign.db"));
    change(name, QStringLiteral("CREATE TABLE music (title TEXT)"));
    const QByteArray before = readFile(name);
    QCOMPARE(openError(name),
             QStringLiteral("The file %1 belongs to another program and is no archive. Choose "
                            "another one.")
                 .arg(name));
    QCOMPARE(readFile(name), before);
}

void tst_ArchiveFaults::tablesOfOthersOnAServerDoNotMatter()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    const QString address = m_places.server().address(m_places.server().createDatabase());
    change(address, QStringLiteral("CREATE TABLE visit (title TEXT)"));
    change(address, QStringLiteral("CREATE SCHEMA other"));
    change(address, QStringLiteral("CREATE TABLE other.draxel_archive (title TEXT)"));
    QCOMPARE(openError(address), QString());
}

void tst_ArchiveFaults::emptyFileIsANewArchive()
{
    const QString name = m_places.filePath(QStringLiteral("empty.dxarchive"));
    writeFile(name, QByteArray());
    QCOMPARE(openError(name), QString());
}

void tst_ArchiveFaults::newerArchiveIsRefused()
{
    const QString address = m_places.make();
    OpenArchive(address).add(snapshot(bike(1)), std::nullopt, &m_error);
    change(address,
           QStringLiteral("UPDATE draxel_archive SET version = %1").arg(ArchiveSchema::newestVersion() + 1));
    const QString shown = ArchiveAddress::parse(address, &m_error)->toString();
    Archive refused;
    QVERIFY(!refused.open(*ArchiveAddress::parse(address, &m_error), Archive::Missing::Make, &m_error));
    QVERIFY(!refused.visits({}, &m_error)); // nor is it used afterwards
    QVERIFY(!refused.add(snapshot(bike(2)), std::nullopt, &m_error));
    QCOMPARE(openError(address),
             QStringLiteral("The archive %1 was made by a newer program. It takes at least the "
                            "version of the program that made it.")
                 .arg(shown));
    change(address,
           QStringLiteral("UPDATE draxel_archive SET version = %1").arg(ArchiveSchema::newestVersion()));
    QCOMPARE(OpenArchive(address).visits({}, &m_error)->size(), 1);
}

/*! Whatever is wrong in the file: what comes out is what was kept, or a sentence. */
void tst_ArchiveFaults::damagedFileGivesNothingWrong()
{
    const QString good = m_places.filePath(QStringLiteral("good.dxarchive"));
    {
        OpenArchive archive(good);
        for (int n = 0; n < 3; ++n)
            QVERIFY(archive.add(numbered(n), std::nullopt, &m_error));
    }
    const QByteArray bytes = readFile(good);
    const QString name = m_places.filePath(QStringLiteral("damaged.dxarchive"));
    QRandomGenerator random(20260903);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = bytes;
        if (round % 3 == 0)
            damaged.truncate(random.bounded(damaged.size()));
        for (int i = random.bounded(1, 40); i > 0 && !damaged.isEmpty(); --i)
            damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        writeFile(name, damaged);

        QString error;
        Archive archive;
        const bool isOpen
            = archive.open(*ArchiveAddress::parse(name, &error), Archive::Missing::Refuse, &error);
        const auto visits = isOpen ? archive.visits({}, &error) : std::nullopt;
        if (!visits) {
            QVERIFY(!error.isEmpty());
            ++refused;
            continue;
        }
        for (const VisitInfo &visit : *visits) {
            QString reason;
            const auto loaded = archive.load(visit.id, &reason);
            if (loaded)
                QCOMPARE(SnapshotFile::fingerprint(*loaded), visit.fingerprint);
            else
                QVERIFY(!reason.isEmpty());
        }
    }
    QVERIFY(refused > 0);
}

void tst_ArchiveFaults::hostileRowsGiveNothingWrong()
{
    const QString address = m_places.make();
    OpenArchive archive(address);
    const auto kept = archive.add(snapshot(bike(1)), std::nullopt, &m_error);
    for (const char *statement :
         {"UPDATE draxel_visit SET scope = 99, verdict = 99, time_offset = 2147483647, value_count = -5",
          "UPDATE draxel_component SET node = 9999 WHERE node = 5",
          "UPDATE draxel_component SET serial = -1, vendor = 99999999999 WHERE node = 2",
          "UPDATE draxel_component SET classes = 'zz' WHERE node = 3",
          "UPDATE draxel_entries SET node = 200 WHERE node = 4"})
        change(address, QLatin1String(statement));
    const auto visit = archive.visit(kept->visitId, &m_error);
    QVERIFY2(visit, qPrintable(m_error));
    QCOMPARE(visit->scope, SnapshotScope::Recorded);
    QVERIFY(!visit->verdict);
    QCOMPARE(visit->valueCount, 0);
    QVERIFY(!visit->components.at(1).identity.serial);
    QVERIFY(!visit->components.at(1).identity.vendor);
    QVERIFY(visit->components.at(2).identity.classes.isEmpty());
    QCOMPARE(visit->components.last().nodeId, quint8(127));
    QVERIFY(!archive.load(kept->visitId, &m_error));
    QCOMPARE(m_error,
             QStringLiteral("Visit %1 is damaged in the archive and cannot be shown. Take the last backup of "
                            "the archive; the other visits are not affected.")
                 .arg(kept->visitId));
}

/*! Whoever writes into it, by whatever program. */
void tst_ArchiveFaults::tablesRefuseWhatDoesNotFit()
{
    const QString address = m_places.make();
    OpenArchive archive(address);
    QVERIFY(archive.add(numbered(1), std::nullopt, &m_error));
    QVERIFY(archive.add(numbered(2), std::nullopt, &m_error));
    ArchiveDatabase database;
    QVERIFY(database.open(*ArchiveAddress::parse(address, &m_error), ArchiveDatabase::Missing::Refuse));
    QVERIFY(!database.run(QStringLiteral("UPDATE draxel_visit SET fingerprint = 'the same'")));
    QVERIFY(!database.run(QStringLiteral("DELETE FROM draxel_vehicle")));
    QVERIFY(!database.run(QStringLiteral("DELETE FROM draxel_visit")));
    QCOMPARE(checkAll(address), 2);
}

void tst_ArchiveFaults::errorBetweenRowsIsNoEnd()
{
    ArchiveDatabase database;
    const QString name = m_places.filePath(QStringLiteral("rows.dxarchive"));
    QVERIFY(database.open(*ArchiveAddress::parse(name, &m_error), ArchiveDatabase::Missing::Make));
    auto rows = database.run(
        QStringLiteral("SELECT abs(n) FROM (SELECT 1 AS n UNION ALL SELECT -9223372036854775807 - 1)"));
    QVERIFY(rows);
    QVERIFY(database.next(*rows));
    QVERIFY(!database.next(*rows));
    QVERIFY(database.hasFailed());
    // The first error is the one to tell of.
    const QString error = database.errorString();
    database.fail(QStringLiteral("later"));
    QCOMPARE(database.errorString(), error);
}

/*! By another desk, between the row of the visit and its data. */
void tst_ArchiveFaults::visitThatIsDeletedMeanwhileIsNotDamaged()
{
    const QString address = m_places.make();
    OpenArchive archive(address);
    const qint64 id = archive.add(numbered(1), std::nullopt, &m_error)->visitId;
    ArchiveDatabase database;
    QVERIFY(database.open(*ArchiveAddress::parse(address, &m_error), ArchiveDatabase::Missing::Refuse));
    VisitTable visits(database);
    VisitInfo visit;
    QVERIFY(visits.read(id, &visit));
    QVERIFY2(archive.remove(id, &m_error), qPrintable(m_error));
    Snapshot snapshot;
    QVERIFY(!visits.readSnapshot(visit, &snapshot));
    QCOMPARE(database.errorString(), QStringLiteral("The archive has no visit %1.").arg(id));
}

void tst_ArchiveFaults::otherVisitsOutliveADamagedOne()
{
    const QString address = m_places.make();
    OpenArchive archive(address);
    const qint64 first = archive.add(numbered(1), std::nullopt, &m_error)->visitId;
    const auto second = archive.add(numbered(4), std::nullopt, &m_error);
    change(address, QStringLiteral("DELETE FROM draxel_entries WHERE visit = %1 AND node = 2").arg(first));
    QVERIFY(!archive.load(first, &m_error));
    QVERIFY(archive.load(second->visitId, &m_error));
    QCOMPARE(archive.visits({}, &m_error)->size(), 2);
    // What is missing is not shown as if it had never been.
    change(address,
           QStringLiteral("UPDATE draxel_entries SET data = %1 WHERE visit = %2 AND node = 3")
               .arg(ArchiveAddress::isServer(address) ? QStringLiteral("'\\x00'") : QStringLiteral("x'00'"))
               .arg(second->visitId));
    const auto trend = archive.vehicleTrend(second->vehicleId, {0x2000, 1}, &m_error);
    QVERIFY(trend);
    QCOMPARE(trend->problems,
             QStringList{QStringLiteral("Visit %1 is damaged in the archive and cannot be shown. Take the "
                                        "last backup of the archive; the other visits are not affected.")
                             .arg(second->visitId)});
}

void tst_ArchiveFaults::fullDiskKeepsWhatWasKept()
{
    const QString name = m_places.filePath(QStringLiteral("full.dxarchive"));
    OpenArchive archive(name);
    int kept = 0;
    for (; kept < 5; ++kept)
        QVERIFY(archive.add(numbered(kept), std::nullopt, &m_error));
    {
        const FileSizeLimit limit(static_cast<int>(QFileInfo(name).size()) + 4096);
        int added = 0;
        while (added < 50 && archive.add(numbered(kept), std::nullopt, &m_error)) {
            ++kept;
            ++added;
        }
        QVERIFY(added < 50);
        QVERIFY2(m_error.contains(QStringLiteral("full")) || m_error.contains(QStringLiteral("space")),
                 qPrintable(m_error));
        QVERIFY(m_error.contains(QStringLiteral("othing that was kept before is lost")));
    }
    QCOMPARE(checkAll(name), kept);
    QVERIFY2(archive.add(numbered(kept), std::nullopt, &m_error),
             qPrintable(m_error)); // there is space again
    QCOMPARE(checkAll(name), kept + 1);
}

void tst_ArchiveFaults::fileThatMayOnlyBeRead()
{
    const QTemporaryDir folder; // belongs to whoever acts
    const QString name = folder.filePath(QStringLiteral("readonly.dxarchive"));
    OpenArchive(name).add(numbered(1), std::nullopt, &m_error);
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner));
    const Unprivileged unprivileged({folder.path(), name});
    QCOMPARE(checkAll(name), 1);
    OpenArchive archive(name);
    QVERIFY(!archive.add(numbered(2), std::nullopt, &m_error));
    QCOMPARE(m_error,
             QStringLiteral("The archive %1 may only be read. Change the permissions of the file, or choose "
                            "another archive.")
                 .arg(name));
}

void tst_ArchiveFaults::fileThatIsDeletedWhileItIsOpen()
{
    const QString name = m_places.filePath(QStringLiteral("deleted.dxarchive"));
    OpenArchive archive(name);
    QVERIFY(archive.add(numbered(1), std::nullopt, &m_error));
    QVERIFY(QFile::remove(name));
    QVERIFY(!archive.add(numbered(2), std::nullopt, &m_error));
    QCOMPARE(m_error,
             QStringLiteral("The archive %1 was moved or deleted while it was open. Put it back, or choose "
                            "another archive.")
                 .arg(name));
}

void tst_ArchiveFaults::fileThatIsInUse()
{
    const QString name = m_places.filePath(QStringLiteral("busy.dxarchive"));
    OpenArchive archive(name);
    ArchiveDatabase other;
    QVERIFY(other.open(*ArchiveAddress::parse(name, &m_error), ArchiveDatabase::Missing::Refuse));
    QVERIFY(other.begin());
    // How long it waits is a setting of the connection; ten seconds are too long for a test.
    ArchiveDatabase impatient;
    QVERIFY(impatient.open(*ArchiveAddress::parse(name, &m_error), ArchiveDatabase::Missing::Refuse));
    QVERIFY(impatient.run(QStringLiteral("PRAGMA busy_timeout = 1")));
    QVERIFY(!impatient.begin());
    QCOMPARE(
        impatient.errorString(),
        QStringLiteral("The archive %1 is in use by another program. Try again when it is done.").arg(name));
    other.rollBack();
    QVERIFY(archive.add(numbered(1), std::nullopt, &m_error));
}

void tst_ArchiveFaults::serverThatIsInUse()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    const QString address = m_places.server().address(m_places.server().createDatabase());
    ArchiveDatabase other;
    QVERIFY(other.open(*ArchiveAddress::parse(address, &m_error), ArchiveDatabase::Missing::Refuse));
    QVERIFY(other.begin());
    ArchiveDatabase impatient;
    QVERIFY(impatient.open(*ArchiveAddress::parse(address, &m_error), ArchiveDatabase::Missing::Refuse));
    QVERIFY(impatient.run(QStringLiteral("SET lock_timeout = 1")));
    QVERIFY(!impatient.begin());
    other.rollBack();
    impatient.clearError();
    QVERIFY2(impatient.begin(), qPrintable(impatient.errorString())); // the same connection goes on
    QVERIFY(impatient.commit());
}

void tst_ArchiveFaults::refusesWhatNoFileHolds()
{
    Snapshot twice = snapshot({device(1, controllerClass, 1), device(1, controllerClass, 1)});
    OpenArchive archive(m_places.make());
    QVERIFY(!archive.add(twice, std::nullopt, &m_error));
    QCOMPARE(m_error, QStringLiteral(
                          "The snapshot is too large for the archive, or holds what no file can. Save it as "
                          "a file."));
    QCOMPARE(archive.visits({}, &m_error)->size(), 0);
}

void tst_ArchiveFaults::wrongPasswordIsNotRepeated()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    const QString database = m_places.server().createDatabase();
    const QString address = m_places.server().address(database, QStringLiteral("gue55 wr0ng"));
    const QString error = openError(address);
    const QString shown = ArchiveAddress::parse(address, &m_error)->toString();
    QCOMPARE(
        error,
        QStringLiteral("The database %1 does not let this user in. Check user and password.").arg(shown));
    QVERIFY(!error.contains(QStringLiteral("gue55")));
}

void tst_ArchiveFaults::unknownDatabase()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    const QString address = m_places.server().address(QStringLiteral("nowhere"));
    QCOMPARE(openError(address),
             QStringLiteral("The server has no database for %1. Create it, or check the name.")
                 .arg(ArchiveAddress::parse(address, &m_error)->toString()));
}

void tst_ArchiveFaults::serverThatIsNotThere()
{
    const QString address = QStringLiteral("postgresql://desk:geheim@127.0.0.1:1/bikes");
    QCOMPARE(
        openError(address),
        QStringLiteral("The database postgresql://desk@127.0.0.1:1/bikes does not answer. Look whether the "
                       "server runs and the network is there, and try again; nothing that was kept before is "
                       "lost."));
}

void tst_ArchiveFaults::serverThatGoesAwayAndComesBack()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    PostgresServer server;
    QVERIFY2(server.start(), qPrintable(server.problem()));
    const QString address = server.address(server.createDatabase());
    OpenArchive archive(address);
    QVERIFY(archive.add(numbered(1), std::nullopt, &m_error));
    server.kill();
    QVERIFY(!archive.add(numbered(2), std::nullopt, &m_error));
    QVERIFY2(m_error.contains(QStringLiteral(" does not answer. ")), qPrintable(m_error));
    QVERIFY(!archive.visits({}, &m_error));
    QVERIFY2(server.restart(), qPrintable(server.problem()));
    QVERIFY2(archive.add(numbered(2), std::nullopt, &m_error), qPrintable(m_error));
    QCOMPARE(checkAll(address), 2);
}

void tst_ArchiveFaults::connectionThatIsEndedIsMadeAgain()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    const QString address = m_places.server().address(m_places.server().createDatabase());
    OpenArchive archive(address);
    for (int n = 1; n <= 2; ++n) {
        QVERIFY(m_places.server().run(QStringLiteral("postgres"),
                                      QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                     "WHERE application_name = 'draxel'")));
        QVERIFY2(archive.add(numbered(n), std::nullopt, &m_error), qPrintable(m_error));
    }
    QCOMPARE(checkAll(address), 2);
}

void tst_ArchiveFaults::socketWorksToo()
{
    if (!PostgresServer::isInstalled())
        QSKIP(PostgresServer::notInstalled);
    QCOMPARE(openError(m_places.server().socketAddress(m_places.server().createDatabase())), QString());
}

void tst_ArchiveFaults::twoWritersAtOnce()
{
    const QString address = m_places.make();
    constexpr int count = 15;
    Writer one(address, 0, count);
    Writer two(address, count, count);
    one.finish();
    two.finish();
    QVERIFY2(one.isGood(), qPrintable(one.errors()));
    QVERIFY2(two.isGood(), qPrintable(two.errors()));
    QCOMPARE(checkAll(address), 2 * count);
    QCOMPARE(OpenArchive(address).vehicles(QString(), &m_error)->size(), 3);
}

void tst_ArchiveFaults::manyOpenANewArchiveAtOnce()
{
    const QString address = m_places.make();
    std::vector<std::unique_ptr<Writer>> writers;
    for (int n = 0; n < 6; ++n)
        writers.push_back(std::make_unique<Writer>(address, n, 1));
    for (const std::unique_ptr<Writer> &writer : writers) {
        writer->finish();
        QVERIFY2(writer->isGood(), qPrintable(writer->errors()));
    }
    QCOMPARE(checkAll(address), 6);
}

/*! Each time at another operation of the database, in the middle of its bytes. */
void tst_ArchiveFaults::killedFiftyTimes()
{
    const QString address = m_places.make();
    QCOMPARE(openError(address), QString());
    int kept = 0;
    int killed = 0;
    for (int round = 1; round <= 50; ++round) {
        constexpr int step = 3; // so that up to a handful of visits are kept before
        Writer writer(address, 100 * round, 100, step * round);
        writer.finish();
        killed += writer.wasKilled() ? 1 : 0;
        kept += writer.keptCount();
        const int found = checkAll(address);
        // The visit that was under way may be there, but then it is whole.
        QVERIFY2(found == kept || (writer.wasKilled() && found == kept + 1),
                 qPrintable(QStringLiteral("round %1: %2 found, %3 kept").arg(round).arg(found).arg(kept)));
        kept = found;
    }
    QCOMPARE(killed, 50);
    QVERIFY(kept > 0);
}

QTEST_GUILESS_MAIN(tst_ArchiveFaults)
#include "tst_archivefaults.moc"
