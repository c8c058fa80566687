/*
 * Tests MessageStore's load and save against a real folder. init() and cleanup() give every test
 * function and every data row a fresh QTemporaryDir. The load rows set up what stands at the data
 * file's path, together with older aside files already there, and then check LoadResult and the
 * bytes on disk. The check on LoadResult covers its list, flags, error text and aside name. The
 * save rows compare what was written with the expected bytes and load it back. The last test
 * checks that save refuses lists that could not be read back and leaves the older file as it was.
 */
#include "core/messages/DataFileCodec.h"
#include "core/messages/DefaultMessages.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/MessageStore.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Same fixtures as the codec test, read through readBytes instead.
QByteArray fixture(const char *name)
{
    return readBytes(QStringLiteral(MESSAGES_FIXTURES "/") + QLatin1String(name));
}

// A data file as UTF-16 LE with its mark, CR LF after every line.
QByteArray spbd(const QStringList &lines)
{
    QStringEncoder le(QStringConverter::Utf16LE);
    const QByteArray body = le(lines.join("\r\n") + "\r\n");
    return QByteArray("\xFF\xFE") + body;
}

// Counts by row, so an empty list reads as a single empty text, as the rows of load expect.
QStringList messagesOf(const MessageGrid &g)
{
    QStringList out;
    for (int r = 1; r < g.rowCount(); ++r)
        out << g.cell(0, r);
    return out;
}

// What stands at the data file's place before the load.
enum class Setup { Nothing, File, Folder, TooBig };

} // namespace

// The macro lets Setup serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Setup)

class TestMessageStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void load_data();
    void load();
    void save_data();
    void save();
    void writesOnlyWhatItReadsBack_data();
    void writesOnlyWhatItReadsBack();

private:
    // A pointer is used so each init() can make a new folder and cleanup() can delete it between
    // rows.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMessageStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestMessageStore::cleanup()
{
    m_dir.reset();
}

void TestMessageStore::load_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("olderAside"); // aside names already taken, as suffixes
    QTest::addColumn<QStringList>("expected");   // the list's messages
    QTest::addColumn<QString>("error");          // the start of the error, {path} for the native path
    QTest::addColumn<QString>("movedTo");        // the suffix of the aside name, empty when not moved
    QTest::addColumn<bool>("firstStart");

    const QString data = QStringLiteral("searchesdata.spbd");
    const QStringList defaults = defaultMessages();
    const QString corrupt = QStringLiteral("File contains no data or corrupt file {path}");
    // These are "x,y\r\n" in UTF-16 LE after the mark: 2 + 5 × 2 = 12 bytes.
    const QByteArray xy("\xFF\xFEx\0,\0y\0\r\0\n\0", 12);

    QTest::newRow("missing file: first start with the defaults")
        << data << Setup::Nothing << QByteArray() << QStringList{} << defaults << QString() << QString() << true;
    QTest::newRow("good file read as it is")
        << data << Setup::File << fixture("special-texts.spbd") << QStringList{}
        << QStringList{"Hey, LOOK HERE", "one\r\ntwo", QStringLiteral("nul") + QChar(0) + QStringLiteral("in\r\nside"),
                       "lone\nLF", "Caf\u00e9 \u2615 \U0001F600"}
        << QString() << QString() << false;
    // The empty list shows only its placeholder row.
    QTest::newRow("one empty line is the empty list, no error")
        << data << Setup::File << QByteArray("\xFF\xFE\r\0\n\0", 6) << QStringList{} << QStringList{QString()}
        << QString() << QString() << false;
    QTest::newRow("count line x,y: moved to .bad")
        << data << Setup::File << xy << QStringList{} << defaults << corrupt << ".bad" << false;
    QTest::newRow("zero bytes: moved to .bad")
        << data << Setup::File << QByteArray() << QStringList{} << defaults << corrupt << ".bad" << false;
    // When ".bad" is taken, numbering starts at 2, not 1.
    QTest::newRow("an older .bad stays, the new one is .bad.2")
        << data << Setup::File << xy << QStringList{".bad"} << defaults << corrupt << ".bad.2" << false;
    QTest::newRow("the next free number")
        << data << Setup::File << xy << QStringList{".bad", ".bad.2"} << defaults << corrupt << ".bad.3" << false;
    // The error text is only a prefix here. The folder is moved aside just like a bad file.
    QTest::newRow("a folder in the file's place is moved aside")
        << data << Setup::Folder << QByteArray() << QStringList{} << defaults << "Cannot open file \"{path}\". "
        << ".bad" << false;
    QTest::newRow("too big to read") << data << Setup::TooBig << QByteArray() << QStringList{} << defaults
                                     << "The file \"{path}\" is too large."
                                     << ".bad" << false;
    // The longest name a file may have leaves no room for ".bad": the file cannot be moved and stays.
    QTest::newRow("cannot be moved aside: stays untouched")
        << QString(255, QLatin1Char('m')) << Setup::File << xy << QStringList{} << defaults << corrupt << QString()
        << false;
}

void TestMessageStore::load()
{
    QFETCH(QString, fileName);
    QFETCH(Setup, setup);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, olderAside);
    QFETCH(QStringList, expected);
    QFETCH(QString, error);
    QFETCH(QString, movedTo);
    QFETCH(bool, firstStart);

    const QString path = m_dir->filePath(fileName);
    switch (setup) {
    case Setup::Nothing:
        break;
    case Setup::File:
        writeBytes(path, bytes);
        break;
    case Setup::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Setup::TooBig: {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(DataFileCodec::MaxFileBytes + 1)); // sparse: no real 64 MiB written
        break;
    }
    }
    // Each older aside file gets its own content, so the check at the end proves none of them was
    // overwritten.
    for (const QString &suffix : olderAside)
        writeBytes(path + suffix, "older " + suffix.toUtf8());

    const MessageStore::LoadResult result = MessageStore::load(path);

    QCOMPARE(messagesOf(result.list), expected);
    QCOMPARE(result.list.cell(0, 0), QStringLiteral("Saved Titles"));
    QCOMPARE(result.firstStart, firstStart);
    const bool unusable = !error.isEmpty();
    // The defaults are used on a first start and whenever the file was unusable.
    QCOMPARE(result.fromDefaults, firstStart || unusable);
    const QString expectedError = QString(error).replace("{path}", QDir::toNativeSeparators(path));
    // Every string starts with the empty string, so the second condition is what demands no error
    // when none is expected.
    QVERIFY2(result.error.startsWith(expectedError) && result.error.isEmpty() == expectedError.isEmpty(),
             qPrintable(result.error));
    QCOMPARE(result.movedTo, movedTo.isEmpty() ? QString() : path + movedTo);
    QCOMPARE(result.movedAside(), !movedTo.isEmpty());
    // In the row with the 255-character name the defaults are loaded but nothing was moved, so
    // mustWrite is false there.
    QCOMPARE(result.mustWrite(), firstStart || !movedTo.isEmpty());

    // Loading never writes: the user's file is moved whole or left where it was, and older aside
    // files keep their bytes.
    const QString kept = movedTo.isEmpty() ? path : path + movedTo;
    if (setup == Setup::Nothing)
        QVERIFY(!QFileInfo::exists(path));
    else if (setup == Setup::File)
        QCOMPARE(readBytes(kept), bytes);
    else if (setup == Setup::Folder)
        QVERIFY(QFileInfo(kept).isDir());
    else
        QCOMPARE(QFileInfo(kept).size(), DataFileCodec::MaxFileBytes + 1);
    if (!movedTo.isEmpty())
        QVERIFY(!QFileInfo::exists(path));
    for (const QString &suffix : olderAside)
        QCOMPARE(readBytes(path + suffix), "older " + suffix.toUtf8());
}

void TestMessageStore::save_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("golden"); // the file's bytes afterwards, empty when the save fails

    QTest::newRow("the defaults of a first start") << false << defaultMessages() << fixture("first-start.spbd");
    // The empty list is saved in the same layout that the codec test's "empty list" row reads:
    // header cell and width 300.
    QTest::newRow("the empty list") << false << QStringList{} << spbd({"1,2", "cw 0,300", "0,0,Saved Titles"});
    QTest::newRow("a folder cannot be replaced") << true << QStringList{"A"} << QByteArray();
}

void TestMessageStore::save()
{
    QFETCH(bool, folderInTheWay);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, golden);

    const QString path = m_dir->filePath("searchesdata.spbd");
    if (folderInTheWay)
        QVERIFY(QDir().mkdir(path));
    MessageGrid list;
    // Trim is on, as for texts a user enters.
    list.appendNew(messages, true);

    const QString error = MessageStore::save(path, list).errorText();
    if (golden.isEmpty()) {
        QVERIFY2(error.startsWith("Cannot create file \"" + QDir::toNativeSeparators(path) + "\". "),
                 qPrintable(error));
        QVERIFY(QFileInfo(path).isDir());
        // Hidden is included so that a leftover dot-named file would also show up: nothing
        // half-written may remain.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{}); // nothing half-written
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(readBytes(path), golden);
    // What was saved loads back as the same list.
    const MessageStore::LoadResult back = MessageStore::load(path);
    QCOMPARE(back.error, QString());
    // Compared row by row, so the empty list's placeholder is checked too.
    QCOMPARE(messagesOf(back.list), messagesOf(list));
}

void TestMessageStore::writesOnlyWhatItReadsBack_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("length"); // of every message
    QTest::addColumn<bool>("written");
    // 60001 rows are the header plus 60000 messages. In UTF-16 the file stays under 64 MiB
    // (67,108,864 bytes), and it is far below 1,000,000 cells.
    QTest::newRow("the list's limits: 60000 messages of 500 characters") << 1 << 60001 << 500 << true;
    // 1000 × 1001 = 1,001,000 cells, one thousand over the cell limit.
    QTest::newRow("one cell over the cell limit") << 1000 << 1001 << 1 << false;
    // A message of 34,000,000 characters alone takes 68,000,000 bytes in UTF-16, above 64 MiB.
    QTest::newRow("over the size limit (a long cell of an older file)") << 1 << 2 << 34'000'000 << false;
}

void TestMessageStore::writesOnlyWhatItReadsBack()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, length);
    QFETCH(bool, written);

    const QString path = m_dir->filePath("searchesdata.spbd");
    // The older content is there to prove that a refused save leaves it as it was.
    writeBytes(path, "older list");
    MessageGrid list;
    list.setSize(columns, rows);
    for (int r = 1; r < rows; ++r)
        list.setCell(0, r, QString::number(r).leftJustified(length, QLatin1Char('x')));

    const QString error = MessageStore::save(path, list).errorText();
    if (!written) {
        // The refusal text is exactly the one tooLargeError builds for this path.
        QCOMPARE(error, MessageStore::tooLargeError(path));
        QVERIFY(error.contains("1000000 cells and 64 MiB"));
        QCOMPARE(readBytes(path), QByteArray("older list"));
        return;
    }
    QCOMPARE(error, QString());
    const MessageStore::LoadResult back = MessageStore::load(path);
    QCOMPARE(back.error, QString());
    // Compares messages(), which excludes the header and the placeholder.
    QCOMPARE(back.list.messages(), list.messages());
}

QTEST_GUILESS_MAIN(TestMessageStore)
#include "tst_messagestore.moc"
