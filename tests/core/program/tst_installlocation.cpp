#include "core/files/SafeFile.h"
#include "core/program/ProgramContext.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Where an installed copy keeps its files: a copy in a system folder is shared by every user and
// must use the user's data folder even when it could write beside itself (run as root).
class TestInstallLocation : public QObject
{
    Q_OBJECT

private slots:
    void systemInstallDir_data();
    void systemInstallDir();
    void installedCopyKeepsFilesInUserDataFolder();
    void readOnlyFolderKeepsWhatTheUserHad_data();
    void readOnlyFolderKeepsWhatTheUserHad();
};

void TestInstallLocation::systemInstallDir_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("system");
    QTest::newRow("package") << "/usr/bin" << true;
    QTest::newRow("package, trailing slash") << "/usr/bin/" << true;
    QTest::newRow("local install") << "/usr/local/bin" << true;
    QTest::newRow("opt") << "/opt/quorble/bin" << true;
    QTest::newRow("opt, folder of its own") << "/opt/quorble" << true;
    QTest::newRow("through dot-dot into usr") << "/home/ann/../../usr/bin" << true;
    QTest::newRow("home folder") << "/home/ann/quorble" << false;
    QTest::newRow("user's local bin") << "/home/ann/.local/bin" << false;
    QTest::newRow("name only starts like usr") << "/usrdata/quorble" << false;
    QTest::newRow("name only starts like opt") << "/optional/quorble" << false;
    QTest::newRow("usr deeper in a path") << "/home/ann/usr/bin" << false;
    QTest::newRow("temporary folder") << "/tmp/quorble" << false;
}

void TestInstallLocation::systemInstallDir()
{
    QFETCH(QString, dir);
    QFETCH(bool, system);
    QCOMPARE(isSystemInstallDir(dir), system);
}

void TestInstallLocation::installedCopyKeepsFilesInUserDataFolder()
{
    QStandardPaths::setTestModeEnabled(true); // a scratch data folder, not the user's own
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    const ProgramPaths paths = ProgramPaths::forExecutableDir(QStringLiteral("/usr/bin"));
    QCOMPARE(paths.programDir, QStringLiteral("/usr/bin/")); // "Open install folder" still shows the install folder
    QCOMPARE(paths.settingsFile, data + QStringLiteral("quorble.ini"));
    QCOMPARE(paths.messagesFile, data + QStringLiteral("searchesdata.spbd"));
    QCOMPARE(paths.previewFile, data + QStringLiteral("previewpage.html"));
    QVERIFY(QFileInfo(data).isDir());
    // File dialogs start among the user's documents rather than in the system folder.
    QVERIFY(!paths.defaultWorkingDir.startsWith(QStringLiteral("/usr/")));
}

void TestInstallLocation::readOnlyFolderKeepsWhatTheUserHad_data()
{
    QTest::addColumn<QByteArray>("besideSettings"); // null: none beside the executable
    QTest::addColumn<QByteArray>("besideMessages");
    QTest::addColumn<QByteArray>("ownSettings"); // null: none in the data folder yet
    QTest::addColumn<QStringList>("adopted");    // file names copied

    const QByteArray ini = "[SETTINGS]\nMessageEdit=Come back\n";
    const QByteArray data = QByteArray("\xff\xfe", 2) + QByteArray("1\0", 2);
    QTest::newRow("both beside the executable")
        << ini << data << QByteArray() << QStringList{"quorble.ini", "searchesdata.spbd"};
    QTest::newRow("only the settings") << ini << QByteArray() << QByteArray() << QStringList{"quorble.ini"};
    QTest::newRow("nothing beside it") << QByteArray() << QByteArray() << QByteArray() << QStringList{};
    // Once the data folder has its own file, that one counts and nothing is copied over it.
    QTest::newRow("the data folder has its own already")
        << ini << QByteArray() << QByteArray("[SETTINGS]\nMessageEdit=Newer\n") << QStringList{};
    // Only a regular file is copied: a FIFO would block the start.
    QTest::newRow("a FIFO beside it") << QByteArray("fifo") << QByteArray() << QByteArray() << QStringList{};
}

void TestInstallLocation::readOnlyFolderKeepsWhatTheUserHad()
{
    QFETCH(QByteArray, besideSettings);
    QFETCH(QByteArray, besideMessages);
    QFETCH(QByteArray, ownSettings);
    QFETCH(QStringList, adopted);
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    QDir(data).removeRecursively();
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const auto put = [](const QString &path, const QByteArray &bytes) {
        if (bytes.isNull())
            return;
        if (bytes == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            return;
        }
        QVERIFY(writeFileAtomically(path, bytes));
    };
    put(program.filePath("quorble.ini"), besideSettings);
    put(program.filePath("searchesdata.spbd"), besideMessages);

    // The folder counts as one the program cannot write (root can write anywhere, so it is told).
    const ProgramPaths paths = ProgramPaths::forExecutableDir(program.path(), false);
    QCOMPARE(paths.settingsFile, data + "quorble.ini");
    put(paths.settingsFile, ownSettings);
    // Before anything is copied, the command line reads the file beside the executable.
    const bool besideIsFile = !besideSettings.isNull() && besideSettings != "fifo";
    QCOMPARE(paths.settingsToRead(),
             ownSettings.isNull() && besideIsFile ? program.filePath("quorble.ini") : paths.settingsFile);

    const Adoption adoption = adoptFilesBesideExecutable(paths);
    QCOMPARE(adoption.failures.size(), 0);
    QStringList names;
    for (const QString &f : adoption.adopted)
        names << QFileInfo(f).fileName();
    QCOMPARE(names, adopted);
    if (adopted.contains("quorble.ini"))
        QCOMPARE(readWholeFile(paths.settingsFile, 1 << 20).value(), besideSettings);
    if (adopted.contains("searchesdata.spbd"))
        QCOMPARE(readWholeFile(paths.messagesFile, 1 << 20).value(), besideMessages);
    if (!ownSettings.isNull())
        QCOMPARE(readWholeFile(paths.settingsFile, 1 << 20).value(), ownSettings);
    // From now on the data folder's files are read, and a second start copies nothing.
    QCOMPARE(paths.settingsToRead(), paths.settingsFile);
    QCOMPARE(adoptFilesBesideExecutable(paths).adopted, QStringList{});
    QDir(data).removeRecursively();
}

QTEST_GUILESS_MAIN(TestInstallLocation)
#include "tst_installlocation.moc"
