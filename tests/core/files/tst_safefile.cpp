#include "TestFiles.h"
#include "files/SafeFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void readOnlyRegularFiles_data();
    void readOnlyRegularFiles();
};

void TestSafeFile::readOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ReadStatus>("status");
    QTest::newRow("regular file") << "file" << ReadStatus::Ok;
    QTest::newRow("missing") << "missing" << ReadStatus::NotFound;
    QTest::newRow("over the cap") << "big" << ReadStatus::TooBig;
    // A FIFO would block the open until a writer comes; the test hangs if it is opened.
    QTest::newRow("FIFO") << "fifo" << ReadStatus::Failed;
    QTest::newRow("link to a FIFO") << "link to fifo" << ReadStatus::Failed;
    QTest::newRow("endless device") << "/dev/zero" << ReadStatus::Failed;
    QTest::newRow("terminal-like device") << "/dev/null" << ReadStatus::Failed;
    QTest::newRow("folder") << "folder" << ReadStatus::Failed;
}

void TestSafeFile::readOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(ReadStatus, status);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("data"));
    if (kind == "file") {
        writeBytes(path, "abc");
    } else if (kind == "big") {
        writeBytes(path, "abcd");
    } else if (kind == "fifo" || kind == "link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "link to fifo") {
            const QString link = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    } else if (kind.startsWith(QLatin1Char('/'))) {
        path = kind;
    }
    QByteArray bytes;
    QString error;
    QCOMPARE(readWholeFile(path, &bytes, 3, &error), status);
    if (status == ReadStatus::Ok) {
        QCOMPARE(bytes, QByteArray("abc"));
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    }
    if (kind == "folder")
        QVERIFY2(error.endsWith(QStringLiteral("It is a folder.")), qPrintable(error));
    if (kind.contains("fifo") || kind.startsWith(QLatin1Char('/')))
        QVERIFY2(error.endsWith(QStringLiteral("It is not a regular file.")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
