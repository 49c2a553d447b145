// SPDX-License-Identifier: MIT
#include "program.h"

#include <tests/archive/vehicles.h>

#include <archive/archivedatabase.h>
#include <snapshot/snapshotfile.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vehicles;

namespace {

QJsonObject jsonOf(const Result &result)
{
    return QJsonDocument::fromJson(result.output.toUtf8()).object();
}

} // namespace

/*! draxelctl archive: the program itself. */
class tst_ArchiveCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void helpListsTheCommands();
    void wrongUse_data();
    void wrongUse();
    void addsAndLists();
    void addsTheSameOnce();
    void addGoesOnAfterABadFile();
    void listsForPrograms();
    void findsABattery();
    void saysWhenNothingIsFound();
    void showsAVisit();
    void comparesVisits();
    void followsAValue_data();
    void followsAValue();
    void trendLeavesOutADamagedVisit();
    void trendOfDamagedVisitsAlone();
    void trendOfNobody();
    void exportsTheVeryFile();
    void fingerprintIsThatOfTheExportedFile();
    void exportsAndImportsAll();
    void changesNotes();
    void namesMergesAndMoves();
    void deletes();
    void tellsWhatIsNotThere_data();
    void tellsWhatIsNotThere();
    void archiveOfTheEnvironment();
    void usualArchiveIsInTheDataFolder();
    void passwordIsNotShown();

private:
    QString filePath(const QString &name) const { return m_folder->filePath(name); }
    /*! Writes a snapshot file of a bike; returns its name. */
    QString file(const QString &name, quint32 bike, int day, quint32 charge = 8400);
    Result archive(const QStringList &arguments);
    void addBoth();

    std::unique_ptr<QTemporaryDir> m_folder;
};

void tst_ArchiveCommand::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

QString tst_ArchiveCommand::file(const QString &name, quint32 bike, int day, quint32 charge)
{
    Snapshot made = snapshot(Vehicles::bike(bike), time(day));
    made.nodes[1].insert(number(0x6164, 2, charge));
    made.notes.customer = QStringLiteral("Customer %1").arg(bike);
    QString error;
    const QString path = filePath(name);
    if (!SnapshotFile::save(path, made, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return path;
}

Result tst_ArchiveCommand::archive(const QStringList &arguments)
{
    return run(QStringList{QStringLiteral("archive")} + arguments
               + QStringList{QStringLiteral("--archive"), filePath(QStringLiteral("a.dxarchive"))});
}

/*! Visits 1 and 2: bike 1 on two days. */
void tst_ArchiveCommand::addBoth()
{
    const Result result = archive({QStringLiteral("add"), file(QStringLiteral("one.dxsnap"), 1, 0),
                                   file(QStringLiteral("two.dxsnap"), 1, 2, 4000)});
    QCOMPARE(result.errors, QString());
    QCOMPARE(result.status, 0);
}

void tst_ArchiveCommand::helpListsTheCommands()
{
    const Result result = run({QStringLiteral("archive"), QStringLiteral("--help")});
    QCOMPARE(result.status, 0);
    QVERIFY(result.output.contains(QStringLiteral("\n  trend     print a value over the visits\n")));
    QCOMPARE(run({QStringLiteral("help"), QStringLiteral("archive")}).output, result.output);
    const Result none = run({QStringLiteral("archive")});
    QCOMPARE(none.status, 1);
    QCOMPARE(none.errors, result.output);
}

void tst_ArchiveCommand::wrongUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")}
                                     << QStringLiteral(
                                            "draxelctl archive: There is no command \"frobnicate\".\n"
                                            "\"draxelctl archive --help\" lists the commands.\n");
    QTest::newRow("no file") << QStringList{QStringLiteral("add")}
                             << QStringLiteral("draxelctl archive add: FILE is missing.\n"
                                               "\"draxelctl archive add --help\" shows what it takes.\n");
    QTest::newRow("no output")
        << QStringList{QStringLiteral("export")}
        << QStringLiteral("draxelctl archive export: --output is missing: which file or folder is "
                          "meant?\n\"draxelctl archive export --help\" shows what it takes.\n");
    QTest::newRow("no object")
        << QStringList{QStringLiteral("trend"), QStringLiteral("1001"), QStringLiteral("61640.2")}
        << QStringLiteral("draxelctl archive trend: \"61640.2\" is no object: write it like 6164h.2.\n"
                          "\"draxelctl archive trend --help\" shows what it takes.\n");
    QTest::newRow("no number")
        << QStringList{QStringLiteral("list"), QStringLiteral("--limit=0")}
        << QStringLiteral("draxelctl archive list: --limit takes a number from 1 to 2147483647, not "
                          "\"0\".\n\"draxelctl archive list --help\" shows what it takes.\n");
}

void tst_ArchiveCommand::wrongUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    addBoth();
    const Result result = archive(arguments);
    QCOMPARE(result.errors, error);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.output, QString());
}

void tst_ArchiveCommand::addsAndLists()
{
    addBoth();
    const Result result = archive({QStringLiteral("list")});
    QCOMPARE(result.status, 0);
    const QStringList lines = result.output.split(QLatin1Char('\n'));
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Visit  Time              Vehicle  Components  Verdict")));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("2      2026-09-05 10:12  1001     5 ")),
             qPrintable(lines.at(1)));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("Customer 1")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("1      2026-09-03 10:12  1001     5 ")));
    QVERIFY(!result.output.contains(QStringLiteral("not judged")));
    QCOMPARE(archive({QStringLiteral("list"), QStringLiteral("--limit"), QStringLiteral("1")})
                 .output.count(QLatin1Char('\n')),
             2);
    const Result vehicles = archive({QStringLiteral("vehicles")});
    QVERIFY2(vehicles.output.contains(QStringLiteral("\n1       1001     2       2026-09-05 10:12 ")),
             qPrintable(vehicles.output));
}

void tst_ArchiveCommand::addsTheSameOnce()
{
    addBoth();
    const QString again = filePath(QStringLiteral("one.dxsnap"));
    const Result result = archive({QStringLiteral("add"), again});
    QCOMPARE(result.status, 0);
    QVERIFY(result.output.startsWith(QStringLiteral("%1 was visit 1 of vehicle 1001 already: ").arg(again)));
    const QJsonObject visit = jsonOf(archive({QStringLiteral("import"), again, QStringLiteral("--json")}))
                                  .value(QStringLiteral("visits"))
                                  .toArray()
                                  .first()
                                  .toObject();
    QCOMPARE(visit.value(QStringLiteral("id")).toInt(), 1);
    QCOMPARE(visit.value(QStringLiteral("isNew")).toBool(true), false);
    QCOMPARE(visit.value(QStringLiteral("file")).toString(), again);
}

void tst_ArchiveCommand::addGoesOnAfterABadFile()
{
    const QString bad = filePath(QStringLiteral("bad.dxsnap"));
    QFile badFile(bad);
    QVERIFY(badFile.open(QIODevice::WriteOnly) && badFile.write("{\"format\":1}") > 0);
    badFile.close();
    const Result result = archive({QStringLiteral("add"), bad, file(QStringLiteral("one.dxsnap"), 1, 0)});
    QCOMPARE(result.status, 5);
    QVERIFY2(result.errors.startsWith(QStringLiteral("The file %1 is ").arg(bad)), qPrintable(result.errors));
    QCOMPARE(result.errors.count(QLatin1Char('\n')), 1);
    QVERIFY(result.output.contains(QStringLiteral("one.dxsnap as visit 1 of vehicle 1001")));
}

void tst_ArchiveCommand::listsForPrograms()
{
    addBoth();
    const QJsonArray visits = jsonOf(archive({QStringLiteral("list"), QStringLiteral("--json")}))
                                  .value(QStringLiteral("visits"))
                                  .toArray();
    QCOMPARE(visits.size(), 2);
    const QJsonObject visit = visits.at(1).toObject();
    QCOMPARE(visit.value(QStringLiteral("id")).toInt(), 1);
    QCOMPARE(visit.value(QStringLiteral("time")).toString(), QStringLiteral("2026-09-03T10:12:00.000+02:00"));
    QCOMPARE(visit.value(QStringLiteral("vehicle")).toString(), QStringLiteral("1001"));
    QCOMPARE(visit.value(QStringLiteral("vehicleId")).toInt(), 1);
    QCOMPARE(visit.value(QStringLiteral("customer")).toString(), QStringLiteral("Customer 1"));
    QCOMPARE(visit.value(QStringLiteral("scope")).toString(), QStringLiteral("full"));
    QCOMPARE(visit.value(QStringLiteral("complete")).toBool(), true);
    QCOMPARE(visit.value(QStringLiteral("values")).toInt(), 31);
    QVERIFY(visit.value(QStringLiteral("checkup")).toObject().contains(QStringLiteral("verdict")));
    const QJsonArray components = visit.value(QStringLiteral("components")).toArray();
    QCOMPARE(components.size(), 5);
    const QJsonObject battery = components.at(1).toObject();
    QCOMPARE(battery.value(QStringLiteral("node")).toInt(), 2);
    QCOMPARE(battery.value(QStringLiteral("name")).toString(), QStringLiteral("Battery Pack"));
    QCOMPARE(battery.value(QStringLiteral("device")).toString(), key(batteryClass, 2001));
    QCOMPARE(battery.value(QStringLiteral("serial")).toInt(), 2001);
    QVERIFY(battery.value(QStringLiteral("partNumber")).isNull());
}

void tst_ArchiveCommand::findsABattery()
{
    addBoth();
    archive({QStringLiteral("add"), file(QStringLiteral("other.dxsnap"), 2, 3)});
    const QJsonArray visits = jsonOf(archive({QStringLiteral("find"), QStringLiteral("2002"),
                                              QStringLiteral("customer"), QStringLiteral("--json")}))
                                  .value(QStringLiteral("visits"))
                                  .toArray();
    QCOMPARE(visits.size(), 1);
    QCOMPARE(visits.first().toObject().value(QStringLiteral("vehicle")).toString(), QStringLiteral("1002"));
}

void tst_ArchiveCommand::saysWhenNothingIsFound()
{
    addBoth();
    const Result result = archive({QStringLiteral("find"), QStringLiteral("unicycle")});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.output, QString());
    QCOMPARE(result.errors, QStringLiteral("No visit has \"unicycle\".\n"));
}

void tst_ArchiveCommand::showsAVisit()
{
    addBoth();
    const Result result = archive({QStringLiteral("show"), QStringLiteral("last")});
    QCOMPARE(result.status, 0);
    QVERIFY(result.output.startsWith(QStringLiteral("Visit     2\nVehicle   1001\n")));
    QVERIFY(result.output.contains(QStringLiteral("Node 2    Battery Pack, serial number 2001\n")));
    QVERIFY(result.output.contains(QStringLiteral("\nNode-Id 2: Battery Pack\n")));
    const QJsonObject visit
        = jsonOf(archive({QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--json")}));
    QCOMPARE(visit.value(QStringLiteral("id")).toInt(), 1);
    QCOMPARE(visit.value(QStringLiteral("nodes")).toArray().size(), 5);
}

void tst_ArchiveCommand::comparesVisits()
{
    addBoth();
    QVector<SnapshotNode> nodes = bike(1);
    nodes[1] = device(2, batteryClass, 2099);
    QString error;
    const QString swapped = filePath(QStringLiteral("swapped.dxsnap"));
    QVERIFY(SnapshotFile::save(swapped, snapshot(nodes, time(5)), &error));
    archive({QStringLiteral("add"), swapped});
    const Result result = archive({QStringLiteral("diff"), QStringLiteral("last"), QStringLiteral("--json")});
    QCOMPARE(result.status, 7);
    QCOMPARE(jsonOf(result).value(QStringLiteral("same")).toBool(true), false);
    const QJsonObject change = jsonOf(result).value(QStringLiteral("changes")).toArray().first().toObject();
    QCOMPARE(change.value(QStringLiteral("kind")).toString(), QStringLiteral("replaced"));
    QCOMPARE(change.value(QStringLiteral("node")).toInt(), 2);
    QCOMPARE(archive({QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("3")}).status, 7);
    QCOMPARE(archive({QStringLiteral("diff"), QStringLiteral("2"), QStringLiteral("2")}).status, 0);
    const Result first = archive({QStringLiteral("diff"), QStringLiteral("1")});
    QCOMPARE(first.status, 5);
    QCOMPARE(first.errors, QStringLiteral("Visit 1 is the first one of its vehicle.\n"));
}

void tst_ArchiveCommand::followsAValue_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("object");
    QTest::newRow("vehicle") << QStringLiteral("1001") << QStringLiteral("6164h.2");
    QTest::newRow("vehicle by number") << QStringLiteral("#1") << QStringLiteral("6164.2");
    QTest::newRow("device by serial number") << QStringLiteral("2001") << QStringLiteral("0x6164:2");
    QTest::newRow("device by key") << key(batteryClass, 2001) << QStringLiteral("6164H.2");
}

void tst_ArchiveCommand::followsAValue()
{
    QFETCH(QString, subject);
    QFETCH(QString, object);
    addBoth();
    const Result text = archive({QStringLiteral("trend"), subject, object});
    QCOMPARE(text.errors, QString());
    QCOMPARE(text.output,
             QStringLiteral("Visit  Time              Node  Component     Serial number  Value\n"
                            "1      2026-09-03 10:12  2     Battery Pack  2001           84.00 %\n"
                            "2      2026-09-05 10:12  2     Battery Pack  2001           40.00 %\n"));
    const QJsonArray points
        = jsonOf(archive({QStringLiteral("trend"), subject, object, QStringLiteral("--json")}))
              .value(QStringLiteral("points"))
              .toArray();
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.at(1).toObject().value(QStringLiteral("value")).toInt(), 4000);
    QCOMPARE(points.at(1).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("40.00 %"));
    QCOMPARE(points.at(1).toObject().value(QStringLiteral("device")).toString(), key(batteryClass, 2001));
}

void tst_ArchiveCommand::trendLeavesOutADamagedVisit()
{
    addBoth();
    {
        QString error;
        ArchiveDatabase database;
        QVERIFY(database.open(*ArchiveAddress::parse(filePath(QStringLiteral("a.dxarchive")), &error),
                              ArchiveDatabase::Missing::Refuse));
        QVERIFY(database.run(
            QStringLiteral("UPDATE draxel_entries SET data = x'00' WHERE visit = 1 AND node = 2")));
    }
    const Result result
        = archive({QStringLiteral("trend"), QStringLiteral("1001"), QStringLiteral("6164.2")});
    QCOMPARE(result.status, 5);
    QCOMPARE(result.output,
             QStringLiteral("Visit  Time              Node  Component     Serial number  Value\n"
                            "2      2026-09-05 10:12  2     Battery Pack  2001           40.00 %\n"));
    QCOMPARE(
        result.errors,
        QStringLiteral("Visit 1 is damaged in the archive and cannot be shown. Take the last backup of the "
                       "archive; the other visits are not affected.\n"));
}

/*! What cannot be read is not said to be absent. */
void tst_ArchiveCommand::trendOfDamagedVisitsAlone()
{
    addBoth();
    {
        QString error;
        ArchiveDatabase database;
        QVERIFY(database.open(*ArchiveAddress::parse(filePath(QStringLiteral("a.dxarchive")), &error),
                              ArchiveDatabase::Missing::Refuse));
        QVERIFY(database.run(QStringLiteral("UPDATE draxel_entries SET data = x'00'")));
    }
    const Result result
        = archive({QStringLiteral("trend"), QStringLiteral("1001"), QStringLiteral("6164.2")});
    QCOMPARE(result.status, 5);
    QCOMPARE(result.output, QString());
    QCOMPARE(
        result.errors,
        QStringLiteral("Visit 1 is damaged in the archive and cannot be shown. Take the last backup of the "
                       "archive; the other visits are not affected.\n"
                       "Visit 2 is damaged in the archive and cannot be shown. Take the last backup of the "
                       "archive; the other visits are not affected.\n"));
}

void tst_ArchiveCommand::trendOfNobody()
{
    addBoth();
    const Result result
        = archive({QStringLiteral("trend"), QStringLiteral("nobody"), QStringLiteral("6164.2")});
    QCOMPARE(result.status, 5);
    QCOMPARE(result.errors, QStringLiteral("The archive knows no vehicle and no device \"nobody\".\n"));
}

/*! As docs/archive.md says how to look whether report and record belong together, with notes that came later. */
void tst_ArchiveCommand::fingerprintIsThatOfTheExportedFile()
{
    addBoth();
    QCOMPARE(archive({QStringLiteral("note"), QStringLiteral("1"), QStringLiteral("--note"),
                      QStringLiteral("The chain was oiled.")})
                 .status,
             0);
    const QString copy = filePath(QStringLiteral("visit.dxsnap"));
    QCOMPARE(
        archive({QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("--output"), copy}).status, 0);
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sha256
        = QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    const Result shown = archive({QStringLiteral("show"), QStringLiteral("1")});
    QVERIFY2(shown.output.contains(sha256), qPrintable(shown.output));
    QVERIFY(shown.output.contains(QStringLiteral("The chain was oiled.")));

    const QString reports = filePath(QStringLiteral("reports"));
    const Result report = run(
        {QStringLiteral("report"), copy, QStringLiteral("--service"), QStringLiteral("--output"), reports});
    QCOMPARE(report.errors, QString());
    const QStringList names = QDir(reports).entryList({QStringLiteral("*.html")});
    QCOMPARE(names.size(), 1);
    QVERIFY(readFile(reports + QLatin1Char('/') + names.first()).contains(sha256));
}

void tst_ArchiveCommand::exportsTheVeryFile()
{
    addBoth();
    const QString original = readFile(filePath(QStringLiteral("one.dxsnap")));
    const QString copy = filePath(QStringLiteral("copy.dxsnap"));
    const Result result
        = archive({QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("--output"), copy});
    QCOMPARE(result.output, QStringLiteral("Wrote %1\n").arg(copy));
    QCOMPARE(readFile(copy), original);
    QCOMPARE(archive({QStringLiteral("export"), QStringLiteral("1"), QStringLiteral("--output"),
                      QStringLiteral("-")})
                 .output,
             original);
}

void tst_ArchiveCommand::exportsAndImportsAll()
{
    addBoth();
    const QString backup = filePath(QStringLiteral("backup.dxarchive"));
    QCOMPARE(archive({QStringLiteral("export"), QStringLiteral("--output"), backup}).status, 0);
    const QString folder = filePath(QStringLiteral("folder"));
    QCOMPARE(archive({QStringLiteral("export"), QStringLiteral("--output"), folder}).status, 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    const QStringList restored{QStringLiteral("--archive"), filePath(QStringLiteral("restored.dxarchive"))};
    QCOMPARE(run(QStringList{QStringLiteral("archive"), QStringLiteral("import"), backup} + restored).status,
             0);
    const Result list = run(
        QStringList{QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--json")} + restored);
    QCOMPARE(jsonOf(list).value(QStringLiteral("visits")).toArray().size(), 2);
}

void tst_ArchiveCommand::changesNotes()
{
    addBoth();
    const Result result
        = archive({QStringLiteral("note"), QStringLiteral("1"), QStringLiteral("--note"),
                   QStringLiteral("New tyres"), QStringLiteral("--technician"), QStringLiteral("Kim")});
    QCOMPARE(result.output, QStringLiteral("Changed visit 1.\n"));
    const QString shown = archive({QStringLiteral("show"), QStringLiteral("1")}).output;
    QVERIFY(shown.contains(QStringLiteral("Note        New tyres\n")));
    QVERIFY(shown.contains(QStringLiteral("Technician  Kim\n")));
    QVERIFY(shown.contains(QStringLiteral("Customer    Customer 1\n"))); // was not asked for
}

void tst_ArchiveCommand::namesMergesAndMoves()
{
    addBoth();
    archive({QStringLiteral("add"), file(QStringLiteral("other.dxsnap"), 2, 3)});
    QCOMPARE(archive({QStringLiteral("name"), QStringLiteral("1001"), QStringLiteral("Cargo 7")}).status, 0);
    QCOMPARE(archive({QStringLiteral("merge"), QStringLiteral("1002"), QStringLiteral("cargo 7")}).status, 0);
    QJsonArray vehicles = jsonOf(archive({QStringLiteral("vehicles"), QStringLiteral("--json")}))
                              .value(QStringLiteral("vehicles"))
                              .toArray();
    QCOMPARE(vehicles.size(), 1);
    QCOMPARE(vehicles.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Cargo 7"));
    QCOMPARE(vehicles.first().toObject().value(QStringLiteral("visits")).toInt(), 3);
    QCOMPARE(archive({QStringLiteral("move"), QStringLiteral("3")}).output,
             QStringLiteral("Moved visit 3.\n"));
    vehicles = jsonOf(archive({QStringLiteral("vehicles"), QStringLiteral("--json")}))
                   .value(QStringLiteral("vehicles"))
                   .toArray();
    QCOMPARE(vehicles.size(), 2);
    QCOMPARE(archive({QStringLiteral("move"), QStringLiteral("3"), QStringLiteral("Cargo 7")}).status, 0);
    QCOMPARE(archive({QStringLiteral("name"), QStringLiteral("Cargo 7")}).status, 0);
    QVERIFY(archive({QStringLiteral("vehicles")}).output.contains(QStringLiteral("\n1       1001 ")));
}

void tst_ArchiveCommand::deletes()
{
    addBoth();
    QCOMPARE(archive({QStringLiteral("delete"), QStringLiteral("1"), QStringLiteral("2")}).output,
             QStringLiteral("Deleted visit 1.\nDeleted visit 2.\n"));
    QCOMPARE(archive({QStringLiteral("list")}).errors, QStringLiteral("There is no visit in the archive.\n"));
}

void tst_ArchiveCommand::tellsWhatIsNotThere_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    for (const char *command : {"show", "delete", "note", "move"}) {
        QTest::newRow(command) << QStringList{QLatin1String(command), QStringLiteral("9")}
                               << QStringLiteral("The archive has no visit 9.\n");
    }
    QTest::newRow("no number") << QStringList{QStringLiteral("show"), QStringLiteral("first")}
                               << QStringLiteral("\"first\" is no visit: a number or \"last\" is wanted.\n");
    QTest::newRow("name") << QStringList{QStringLiteral("name"), QStringLiteral("x"), QStringLiteral("y")}
                          << QStringLiteral("The archive has no vehicle \"x\".\n");
    QTest::newRow("number of a vehicle")
        << QStringList{QStringLiteral("name"), QStringLiteral("#9"), QStringLiteral("y")}
        << QStringLiteral("The archive has no vehicle 9.\n");
}

void tst_ArchiveCommand::tellsWhatIsNotThere()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    addBoth();
    const Result result = archive(arguments);
    QCOMPARE(result.errors, error);
    QCOMPARE(result.status, 5);
}

void tst_ArchiveCommand::archiveOfTheEnvironment()
{
    const QString path = filePath(QStringLiteral("chosen.dxarchive"));
    const QString environment = QStringLiteral("DRAXEL_ARCHIVE=") + path;
    const QString added = file(QStringLiteral("one.dxsnap"), 1, 0);
    QCOMPARE(run({QStringLiteral("archive"), QStringLiteral("add"), added}, {environment}).status, 0);
    QVERIFY(QFile::exists(path));
}

void tst_ArchiveCommand::usualArchiveIsInTheDataFolder()
{
    const QString environment = QStringLiteral("XDG_DATA_HOME=") + filePath(QStringLiteral("data"));
    const Result empty = run({QStringLiteral("archive"), QStringLiteral("list")}, {environment});
    QCOMPARE(empty.errors, QStringLiteral("There is no visit in the archive.\n"));
    QCOMPARE(empty.status, 0);
    const QString path = filePath(QStringLiteral("data/draxel/archive.dxarchive"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

void tst_ArchiveCommand::passwordIsNotShown()
{
    const Result result = run({QStringLiteral("archive"), QStringLiteral("list"), QStringLiteral("--archive"),
                               QStringLiteral("postgresql://desk:geheim@127.0.0.1:1/bikes")});
    QCOMPARE(result.status, 5);
    QCOMPARE(
        result.errors,
        QStringLiteral("The database postgresql://desk@127.0.0.1:1/bikes does not answer. Look whether the "
                       "server runs and the network is there, and try again; nothing that was kept before is "
                       "lost.\n"));
}

QTEST_GUILESS_MAIN(tst_ArchiveCommand)
#include "tst_archivecommand.moc"
