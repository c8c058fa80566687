/*
 * Checks readWholeFile and writeFileAtomically against file system objects that are not plain
 * files or cannot be written. Each test is data-driven: the _data slot names a kind, and the test
 * slot builds that kind in a fresh QTemporaryDir, calls the function once and checks the Result it
 * returns. The checks cover whether it succeeded, the failure's cause and path, and that the error
 * text names the path with native separators. It uses POSIX mkfifo, geteuid, /dev and /proc, so it
 * needs a Unix-like system.
 */
#include "core/files/SafeFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void readOnlyRegularFiles_data();
    void readOnlyRegularFiles();
    void writeErrorsKeepTheFile_data();
    void writeErrorsKeepTheFile();
};

void TestSafeFile::readOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::addColumn<Failure::Cause>("cause"); // when not read
    // The cause column is filler in rows that read. This file holds 3 bytes and the call below
    // allows 3, so a file exactly at the cap is read.
    QTest::newRow("regular file") << "file" << true << Failure::Cause::Other;
    QTest::newRow("missing") << "missing" << false << Failure::Cause::NotFound;
    // 4 bytes against the cap of 3 passed to readWholeFile gives TooLarge, so the cap is
    // inclusive: 3 is read, 4 is refused.
    QTest::newRow("over the cap") << "big" << false << Failure::Cause::TooLarge;
    // A FIFO would block the open until a writer comes; the test hangs if it is opened.
    QTest::newRow("FIFO") << "fifo" << false << Failure::Cause::Other;
    // The link must fail like the FIFO it points to, and the failure reports the link's own path,
    // because the test replaces path with the link.
    QTest::newRow("link to a FIFO") << "link to fifo" << false << Failure::Cause::Other;
    // A read of /dev/zero never reaches an end, so only refusing it before reading keeps the test
    // from running forever.
    QTest::newRow("endless device") << "/dev/zero" << false << Failure::Cause::Other;
    // /dev/null reads as zero bytes, so without the regular-file check it would come back as an
    // empty success.
    QTest::newRow("terminal-like device") << "/dev/null" << false << Failure::Cause::Other;
    QTest::newRow("folder") << "folder" << false << Failure::Cause::Other;
}

void TestSafeFile::readOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QFETCH(Failure::Cause, cause);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // For "missing" nothing is created here, so the call meets a path that does not exist.
    QString path = dir.filePath(QStringLiteral("data"));
    if (kind == "file") {
        writeBytes(path, "abc");
    } else if (kind == "big") {
        writeBytes(path, "abcd");
    } else if (kind == "fifo" || kind == "link to fifo") {
        // mkfifo returns 0 on success. Mode 0600 lets only the owner open it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "link to fifo") {
            const QString link = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    } else if (kind.startsWith(QLatin1Char('/'))) {
        // The device rows use their absolute path as it stands, not a file in the temporary
        // folder.
        path = kind;
    }
    // 3 is the largest size in bytes that the call accepts.
    const Result<QByteArray> bytes = readWholeFile(path, 3);
    QCOMPARE(bytes.ok(), read);
    const QString error = bytes.errorText();
    if (read) {
        QCOMPARE(bytes.value(), QByteArray("abc"));
    } else {
        QCOMPARE(bytes.failure().cause, cause);
        QCOMPARE(bytes.failure().path, path);
        // Compared through toNativeSeparators, as the error text shows the path that way.
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }
    if (kind == "folder")
        QVERIFY2(error.endsWith(QStringLiteral("It is a folder.")), qPrintable(error));
    // contains("fifo") catches both FIFO rows. The leading slash catches both device rows.
    if (kind.contains("fifo") || kind.startsWith(QLatin1Char('/')))
        QVERIFY2(error.endsWith(QStringLiteral("It is not a regular file.")), qPrintable(error));
}

// Places no write can go, for any user: the error names the file and nothing is replaced.
void TestSafeFile::writeErrorsKeepTheFile_data()
{
    QTest::addColumn<QString>("kind");
    // The parent folder does not exist, so no file can be made in it.
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("parent is a regular file") << "parent is a file";
    QTest::newRow("target is a folder") << "folder";
    // /proc refuses new files for every user, root included.
    QTest::newRow("pseudo file system") << "/proc/self/quorble-test.txt";
    QTest::newRow("folder without write permission") << "no permission";
}

void TestSafeFile::writeErrorsKeepTheFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    QByteArray kept;
    if (kind == "missing folder") {
        path = dir.filePath(QStringLiteral("missing/data"));
    } else if (kind == "parent is a file") {
        writeBytes(dir.filePath(QStringLiteral("plain")), "plain");
        path = dir.filePath(QStringLiteral("plain/data"));
    } else if (kind == "folder") {
        path = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    } else if (kind == "no permission") {
        // Root ignores folder permission bits, so the write would succeed and the row could not
        // show a failure.
        if (::geteuid() == 0)
            QSKIP("root writes into any folder");
        path = dir.filePath(QStringLiteral("data"));
        // A non-empty kept marks the one row where an older file exists and must survive the
        // failed write.
        kept = "old";
        writeBytes(path, kept);
        // With read and execute only, the owner can read the folder but cannot create, rename or
        // remove any entry in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else {
        path = kind;
    }
    const Result<void> written = writeFileAtomically(path, "new");
    // A failed Result<void> converts to false.
    QVERIFY(!written);
    const QString error = written.errorText();
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    if (!kept.isEmpty()) {
        QCOMPARE(readBytes(path), kept);
        // Hidden is included so that a leftover dot-named file would also show up. Only "data" may
        // remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data")});
        // Write permission comes back so QTemporaryDir can delete the folder when it goes out of
        // scope.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The folder at the target stays a folder.
    if (kind == "folder")
        QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
