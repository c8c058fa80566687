#include "core/settings/SettingsStore.h"
#include "SaverContent.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// The program killed (SIGKILL) in the middle of saving, many times: the file on disk is always the
// old content or the new one, never a mix, never empty.
class TestKillWhileSaving : public QObject
{
    Q_OBJECT

private slots:
    void killed_data();
    void killed();
};

void TestKillWhileSaving::killed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("settings file") << "settings"
                                   << "quorble.ini";
    QTest::newRow("data file") << "datafile"
                               << "searchesdata.spbd";
    QTest::newRow("exported text file") << "textfile"
                                        << "saved-titles.txt";
}

void TestKillWhileSaving::killed()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);

    // The two files a finished save can leave, made the way the program makes them.
    QByteArray a, b;
    if (kind == "settings") {
        QVERIFY(SettingsStore::save(path, saverSettings(0)).ok());
        a = readBytes(path);
        QVERIFY(SettingsStore::save(path, saverSettings(1)).ok());
        b = readBytes(path);
        QVERIFY(SettingsStore::save(path, saverSettings(0)).ok());
    } else {
        a = saverBytes(kind, 0);
        b = saverBytes(kind, 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(a);
    }
    QVERIFY(a != b && !a.isEmpty() && !b.isEmpty());

    // Seeded and logged: QUORBLE_KILL_SEED=<seed from the log> repeats the choices of a failed run
    // (how many saves finish before each kill; the moment of the kill stays up to the scheduler).
    const QByteArray seedText = qgetenv("QUORBLE_KILL_SEED");
    const quint32 seed = seedText.isEmpty() ? QRandomGenerator::global()->generate() : seedText.toUInt();
    qInfo("kill seed %u", seed);
    QRandomGenerator random(seed);

    constexpr int kRuns = 40;
    int midSave = 0;
    for (int run = 0; run < kRuns; ++run) {
        QProcess saver;
        saver.start(QStringLiteral(QUORBLE_SAVER), {kind, path});
        QVERIFY(saver.waitForStarted(10000));
        // Let it finish a random number of saves (zero included), then kill it a moment later.
        const int saves = int(random.bounded(4));
        QByteArray output;
        while (output.count("saved\n") < saves && saver.waitForReadyRead(10000))
            output += saver.readAllStandardOutput();
        QVERIFY2(output.count("saved\n") >= saves, qPrintable(saver.readAllStandardError()));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        // The saver says "saving" before each save and "saved" after it: ending on "saving" means
        // the kill landed while a save ran.
        output += saver.readAllStandardOutput();
        if (output.endsWith("saving\n"))
            ++midSave;

        const QByteArray now = readBytes(path);
        QVERIFY2(now == a || now == b, qPrintable(QStringLiteral("run %1: %2 bytes, a mix").arg(run).arg(now.size())));
        // A save cut short may leave its temporary file behind; the real file is untouched by it.
        const QStringList leftovers = QDir(dir.path()).entryList({fileName + QStringLiteral(".*")}, QDir::Files);
        for (const QString &l : leftovers)
            QFile::remove(dir.filePath(l));
    }
    qInfo("%d of %d kills landed in the middle of a save", midSave, kRuns);
    // Otherwise the runs only ever killed between saves and proved nothing.
    QVERIFY2(midSave > 0, qPrintable(QStringLiteral("no kill landed mid-save (seed %1)").arg(seed)));
}

QTEST_GUILESS_MAIN(TestKillWhileSaving)
#include "tst_killwhilesaving.moc"
