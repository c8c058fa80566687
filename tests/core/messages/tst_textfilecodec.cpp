/*
 * Table-driven checks of TextFileCodec. readLines must pick the encoding of raw file bytes and
 * split them at CR, LF or CRLF. It tries a byte order mark first, then unmarked UTF-16, then
 * UTF-8, and otherwise Windows-1252. encodeLines must write UTF-8 with a mark and a CRLF after
 * each line, and readLines must read that output back unchanged.
 */
#include "core/messages/TextFileCodec.h"

#include <QStringEncoder>
#include <QTest>

class TestTextFileCodec : public QObject
{
    Q_OBJECT

private slots:
    void readLines_data();
    void readLines();
    void encodeLines();
};

void TestTextFileCodec::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    // Every encoding row expects the same three lines, so only decoding differs. The blanks around
    // the second line must survive, so lines are never trimmed.
    const QStringList same{"Caf\u00e9 cr\u00e8me \u20ac", "  spaced  ", "plain"};
    const QString text = same.join("\r\n") + "\r\n";
    // These encoders write no byte order mark: the marked rows prepend one by hand, and the
    // unmarked UTF-16 rows depend on its absence.
    QStringEncoder le(QStringConverter::Utf16LE);
    QStringEncoder be(QStringConverter::Utf16BE);
    const QByteArray utf16le = le(text);
    const QByteArray utf16be = be(text);
    QTest::newRow("UTF-16 LE with mark") << QByteArray("\xFF\xFE") + utf16le << same;
    QTest::newRow("UTF-16 BE with mark") << QByteArray("\xFE\xFF") + utf16be << same;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << same;
    QTest::newRow("UTF-8 without mark") << text.toUtf8() << same;
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9 cr\xE8me \x80\r\n  spaced  \r\nplain\r\n") << same;
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("no break at the end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // A break ends the line before it, so "a\r\n\r\nb" gives "a", "" and "b". A final break adds
    // no empty line, which is why a lone "\r\n" gives exactly one empty line and an empty file
    // gives none.
    QTest::newRow("two breaks make an empty line")
        << QByteArray("a\r\n\r\nb\n\nc\r\rd") << QStringList{"a", "", "b", "", "c", "", "d"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("one break") << QByteArray("\r\n") << QStringList{""};
    // UTF-16 without a mark: the NUL halves give it away; it must not read as NUL characters.
    QTest::newRow("UTF-16 LE without mark") << utf16le << same;
    QTest::newRow("UTF-16 BE without mark") << utf16be << same;
    // Only the first code unit here has a nonzero high byte, so unmarked UTF-16 must still be
    // recognised when not every high half is NUL.
    QTest::newRow("UTF-16 LE without mark, one U+0100 among Latin")
        << QByteArray(le(QStringLiteral("\u0100bcdefghijklmnopqrstuvwxyz\r\nplain")))
        << QStringList{"\u0100bcdefghijklmnopqrstuvwxyz", "plain"};
    QTest::newRow("UTF-16 LE without mark, no break") << QByteArray(le(QStringLiteral("A"))) << QStringList{"A"};
    // NULs sit at offsets 1 and 2, so no single byte parity holds all of them. The bytes therefore
    // stay single-byte text, and each NUL becomes a U+0000 character in the line.
    QTest::newRow("NULs at both parities are not UTF-16")
        << QByteArray("a\0\0b", 4) << QStringList{QStringLiteral("a") + QChar(0) + QChar(0) + "b"};
    QTest::newRow("odd length is not UTF-16")
        << QByteArray("A\0B\0C", 5) << QStringList{QStringLiteral("A") + QChar(0) + "B" + QChar(0) + "C"};
    // 0xC3 opens a two-byte UTF-8 sequence that '(' cannot continue, so the whole input is read as
    // Windows-1252, not just the broken byte.
    QTest::newRow("broken UTF-8 sequence falls back to Windows-1252")
        << QByteArray("\xC3(\x93x") << QStringList{"\u00c3(\u201cx"};
}

void TestTextFileCodec::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFileCodec::readLines(bytes), lines);
}

void TestTextFileCodec::encodeLines()
{
    // The empty last line checks that encodeLines still writes its CRLF. The emoji lies outside
    // the BMP, so it needs a four-byte UTF-8 sequence.
    const QStringList lines{"Sale", "Caf\u00e9 \u20ac \U0001F600", ""};
    const QByteArray bytes = TextFileCodec::encodeLines(lines);
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBFSale\r\nCaf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n\r\n"));
    QCOMPARE(TextFileCodec::readLines(bytes), lines);
}

QTEST_GUILESS_MAIN(TestTextFileCodec)
#include "tst_textfilecodec.moc"
