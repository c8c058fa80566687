/*
 * Checks parseWholeNumber against a table of texts: each row says whether the text must parse and,
 * if it does, the 32-bit value it must give. parse_data() builds the rows and parse() runs once
 * per row, comparing only the presence of a result for rejected texts.
 */
#include "core/text/WholeNumber.h"

#include <QTest>

class TestWholeNumber : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestWholeNumber::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << QStringLiteral("0") << true << 0;
    QTest::newRow("negative") << QStringLiteral("-2") << true << -2;
    QTest::newRow("plus") << QStringLiteral("+5") << true << 5;
    QTest::newRow("leading zeros") << QStringLiteral("007") << true << 7;
    QTest::newRow("leading spaces") << QStringLiteral("  7") << true << 7;
    QTest::newRow("dollar hex") << QStringLiteral("$1A") << true << 26;
    QTest::newRow("x hex") << QStringLiteral("x1a") << true << 26;
    QTest::newRow("X hex") << QStringLiteral("X10") << true << 16;
    QTest::newRow("0x hex") << QStringLiteral("0x5") << true << 5;
    QTest::newRow("0X hex") << QStringLiteral("0XfF") << true << 255;
    QTest::newRow("negated hex") << QStringLiteral("-$10") << true << -16;
    // Eight hex digits fill all 32 bits, so the value wraps to the negative int with every bit
    // set; a ninth digit is rejected below.
    QTest::newRow("eight F") << QStringLiteral("$FFFFFFFF") << true << -1;
    QTest::newRow("max") << QStringLiteral("2147483647") << true << 2147483647;
    // Written through long long because 2147483648 does not fit an int before the minus sign
    // applies.
    QTest::newRow("min") << QStringLiteral("-2147483648") << true << int(-2147483648LL);
    QTest::newRow("too big") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("too small") << QStringLiteral("-2147483649") << false << 0;
    QTest::newRow("huge") << QStringLiteral("99999999999999999999999") << false << 0;
    QTest::newRow("nine hex digits") << QStringLiteral("$123456789") << false << 0;
    // A null QString, the only row without any characters at all.
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("sign only") << QStringLiteral("-") << false << 0;
    QTest::newRow("prefix only") << QStringLiteral("$") << false << 0;
    QTest::newRow("0x only") << QStringLiteral("0x") << false << 0;
    QTest::newRow("decimal point") << QStringLiteral("1.5") << false << 0;
    QTest::newRow("unit") << QStringLiteral("5s") << false << 0;
    QTest::newRow("double sign") << QStringLiteral("--5") << false << 0;
    QTest::newRow("inner blank") << QStringLiteral("1 2") << false << 0;
    // Leading blanks are accepted above, but a trailing one fails the whole text.
    QTest::newRow("trailing blank") << QStringLiteral("12 ") << false << 0;
    QTest::newRow("bad hex digit") << QStringLiteral("$1G") << false << 0;
    // A digit outside ASCII is rejected even though Unicode counts it as a decimal digit.
    QTest::newRow("arabic digits") << QStringLiteral("\u0661") << false << 0;
}

void TestWholeNumber::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<qint32> r = parseWholeNumber(text);
    QCOMPARE(r.has_value(), valid);
    // The value column of a rejected row is never compared, so its 0 carries no meaning.
    if (valid)
        QCOMPARE(*r, value);
}

// Runs with a QCoreApplication only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestWholeNumber)
#include "tst_wholenumber.moc"
