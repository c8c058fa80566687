/*
 * Tests DataFileCodec's encode and decode of the message list's data file. The golden rows encode
 * a MessageGrid and compare it byte for byte with fixture files, then decode the fixture and
 * encode it again to prove nothing is lost either way. The reads rows feed hand-built bytes
 * through decode and check the messages, the header cell "Saved Titles" at cell(0, 0) and the
 * width of column 0. The rejects rows must each fail with the same fixed error text.
 */
#include "core/messages/DataFileCodec.h"
#include "core/messages/DefaultMessages.h"
#include "core/messages/MessageGrid.h"

#include <QFile>
#include <QStringEncoder>
#include <QTest>

namespace {

// qFatal stops the whole test program, since no golden row means anything without its fixture.
// MESSAGES_FIXTURES must be defined by the build.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MESSAGES_FIXTURES "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

// A data file as UTF-16 LE with its mark, CR LF after every line.
QByteArray spbd(const QStringList &lines)
{
    QStringEncoder le(QStringConverter::Utf16LE);
    // Lines are joined and then CR LF is added once more, so the last line ends too. For example
    // {"1,2"} becomes "1,2\r\n", 10 bytes after the mark.
    const QByteArray body = le(lines.join("\r\n") + "\r\n");
    // The encoder is made without the WriteBom flag, so the UTF-16 LE mark FF FE is prepended by
    // hand.
    return QByteArray("\xFF\xFE") + body;
}

// Every row below the header, the placeholder of an empty list included: the file's layout.
QStringList messagesOf(const MessageGrid &g)
{
    QStringList out;
    // Rows start at 1 because row 0 is the header. An empty list therefore yields {""} from its
    // placeholder row.
    for (int r = 1; r < g.rowCount(); ++r)
        out << g.cell(0, r);
    return out;
}

// Each entry tests one kind of text: a comma, an embedded CR LF, a NUL, a lone LF, and characters
// outside Latin-1, one of them outside the BMP.
const QStringList kSpecial{
    "Hey, LOOK HERE",
    "one\r\ntwo",
    QStringLiteral("nul") + QChar(0) + QStringLiteral("in\r\nside"),
    "lone\nLF",
    "Caf\u00e9 \u2615 \U0001F600",
};

} // namespace

class TestDataFileCodec : public QObject
{
    Q_OBJECT

private slots:
    void writesGoldenFiles_data();
    void writesGoldenFiles();
    void reads_data();
    void reads();
    void rejects_data();
    void rejects();
};

void TestDataFileCodec::writesGoldenFiles_data()
{
    QTest::addColumn<QByteArray>("golden");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("width");
    QTest::newRow("first start: the defaults") << fixture("first-start.spbd") << defaultMessages() << 300;
    QTest::newRow("commas, line breaks, NUL, non-Latin") << fixture("special-texts.spbd") << kSpecial << 317;
}

void TestDataFileCodec::writesGoldenFiles()
{
    QFETCH(QByteArray, golden);
    QFETCH(QStringList, messages);
    QFETCH(int, width);

    MessageGrid g;
    // Trim is false, so texts such as "one\r\ntwo" enter the grid unaltered.
    g.appendNew(messages, false);
    g.setColumnWidth(0, width);
    QCOMPARE(DataFileCodec::encode(g), golden);

    // decode only takes bytes. The path never gets opened and appears only in error texts, as the
    // rejects test shows.
    const MessageGrid back = DataFileCodec::decode(golden, "/x/searchesdata.spbd").value();
    QCOMPARE(messagesOf(back), messages);
    QCOMPARE(back.cell(0, 0), QStringLiteral("Saved Titles"));
    QCOMPARE(back.columnWidth(0), width);
    // Encoding the decoded grid must give the golden bytes again.
    QCOMPARE(DataFileCodec::encode(back), golden);
}

void TestDataFileCodec::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("width");

    // "1,2" is 1 column and 2 rows: a header plus one row, which here is the empty placeholder.
    QTest::newRow("empty list") << spbd({"1,2", "cw 0,300", "0,0,Saved Titles"}) << QStringList{""} << 300;
    // The length is passed because the UTF-16 bytes contain NUL, which would end a C string early:
    // the mark plus CR LF make 6 bytes.
    QTest::newRow("one empty line: reset list, no error")
        << QByteArray("\xFF\xFE\r\0\n\0", 6) << QStringList{""} << 300;
    // Row 3 of a 4-row count becomes the first message, so the gap is closed. The width "317,5" is
    // read as 317.
    QTest::newRow("commas after the second belong to the text; fractional width; gaps closed")
        << spbd({"1,4", "cw 0,317,5", "0,3,Hey, LOOK HERE"}) << QStringList{"Hey, LOOK HERE"} << 317;
    // With 1 column and 3 rows, only row 1 and row 2 of column 0 are kept. Row 3, column 1 and the
    // negative indexes are dropped.
    QTest::newRow("lines outside the counts skipped")
        << spbd({"1,3", "0,1,one", "0,3,beyond", "1,1,no column", "0,-1,negative", "-1,2,neg col", "0,2,two"})
        << QStringList{"one", "two"} << 300;
    // "0,1" has no text part, so it is not a cell. In "0,2,,leading comma" everything after the
    // second comma, comma included, is the text.
    QTest::newRow("lines that are not cells skipped")
        << spbd({"1,3", "", "garbage", "0,1", "cw", "0,1,kept", "0,2,,leading comma"})
        << QStringList{"kept", ",leading comma"} << 300;
    // Leading blanks and '+' are accepted, and "250px" gives 250, so text after a number is
    // ignored.
    QTest::newRow("blanks and signs before numbers")
        << spbd({" +1, 3", "0, +2,x", "cw  0, 250px"}) << QStringList{"x"} << 250;
    // The list is the messages the file holds, whatever its count line promised.
    QTest::newRow("row count far above the messages")
        << spbd({"1,500000", "0,0,Saved Titles", "0,7,far"}) << QStringList{"far"} << 300;
    // Column 1 cells never become messages. The messages come out in row order 2, 4, 5.
    QTest::newRow("gaps between messages closed, order kept")
        << spbd({"2,6", "0,5,last", "0,2,first", "1,2,beside first", "1,3,beside nothing", "0,4,middle"})
        << QStringList{"first", "middle", "last"} << 300;
    QTest::newRow("count line of rows without messages") << spbd({"1,900", "cw 0,280"}) << QStringList{""} << 280;
    QTest::newRow("TAB without U+0008 is kept") << spbd({"1,2", "0,1,a\tb"}) << QStringList{"a\tb"} << 300;
    QTest::newRow("one row still leaves the placeholder")
        << spbd({"1,1", "0,0,Saved Titles"}) << QStringList{""} << 300;
    // The literal is split because "\xBF1" would otherwise be read as one hex escape, swallowing
    // the '1'.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1,2\r\n0,1,Caf\xC3\xA9\r\n")
                                     << QStringList{"Caf\u00e9"} << 300;
    QTest::newRow("no mark, UTF-8, LF only") << QByteArray("1,2\n0,1,Caf\xC3\xA9\n") << QStringList{"Caf\u00e9"} << 300;
    // 0xE9 followed by a space is not valid UTF-8, so the bytes are read as Windows-1252, where
    // 0x80 is the euro sign.
    QTest::newRow("no mark, Windows-1252, CR only")
        << QByteArray("1,2\r0,1,Caf\xE9 \x80\r") << QStringList{"Caf\u00e9 \u20ac"} << 300;
}

void TestDataFileCodec::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, messages);
    QFETCH(int, width);
    const Result<MessageGrid> decoded = DataFileCodec::decode(bytes, "/x/searchesdata.spbd");
    QVERIFY2(decoded.ok(), qPrintable(decoded.errorText()));
    const MessageGrid &g = decoded.value();
    QCOMPARE(messagesOf(g), messages);
    QCOMPARE(g.cell(0, 0), QStringLiteral("Saved Titles"));
    QCOMPARE(g.columnWidth(0), width);
    // Count and cells agree: every row below the header is a message, or the placeholder of an empty list.
    QCOMPARE(g.messageCount(), messages == QStringList{""} ? 0 : int(messages.size()));
    QCOMPARE(g.messages(), messages == QStringList{""} ? QStringList{} : messages);
}

void TestDataFileCodec::rejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("x,y") << spbd({"x,y", "0,1,lost"});
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("only the mark") << QByteArray("\xFF\xFE");
    QTest::newRow("no comma") << spbd({"5", "0,1,a"});
    QTest::newRow("no columns") << spbd({"0,5"});
    QTest::newRow("negative rows") << spbd({"1,-2"});
    QTest::newRow("absurd row count") << spbd({"1,2000000000", "0,1,a"});
    // 5000 × 5000 = 25,000,000 cells, far above the 1,000,000-cell limit.
    QTest::newRow("absurd cell count") << spbd({"5000,5000"});
    // The grid has two rows at least: counting one would read a grid that writes twice the limit.
    QTest::newRow("a million columns, one row") << spbd({"1000000,1", "0,0,Saved Titles"});
    // 500001 columns × 2 rows = 1,000,002 cells, just over the limit, while counting a single row
    // would give 500001 and pass.
    QTest::newRow("half the limit plus one column, one row") << spbd({"500001,1"});
}

void TestDataFileCodec::rejects()
{
    QFETCH(QByteArray, bytes);
    const Result<MessageGrid> decoded = DataFileCodec::decode(bytes, "/data/searchesdata.spbd");
    QVERIFY(!decoded);
    // Every kind of rejection gives this one text, naming the path that was passed in.
    QCOMPARE(decoded.errorText(), QStringLiteral("File contains no data or corrupt file /data/searchesdata.spbd"));
}

QTEST_GUILESS_MAIN(TestDataFileCodec)
#include "tst_datafilecodec.moc"
