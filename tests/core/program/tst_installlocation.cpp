#include "program/ProgramContext.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

// Where an installed copy keeps its files: a copy in a system folder is shared by every user and
// must use the user's data folder even when it could write beside itself (run as root).
class TestInstallLocation : public QObject
{
    Q_OBJECT

private slots:
    void systemInstallDir_data();
    void systemInstallDir();
    void installedCopyKeepsFilesInUserDataFolder();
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

QTEST_GUILESS_MAIN(TestInstallLocation)
#include "tst_installlocation.moc"
