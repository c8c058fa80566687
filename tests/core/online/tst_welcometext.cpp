/*
 * Checks WelcomeText::sanitize, which reduces markup to a small set of formatting. sanitize_data
 * fixes exact outputs: kept tags are lower-cased, attributes and link schemes are filtered, and
 * pictures, scripts, styles and comments disappear. Tables become text and line breaks, and
 * unbalanced tags are closed or dropped. hostile feeds large or deeply nested inputs and checks
 * only bounds: length at most kMaxLength, nesting at most kMaxDepth, no picture, table or src
 * left, a minimum amount of text kept, and no change on a second pass.
 */
#include "core/online/WelcomeText.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Deepest nesting of elements in well-formed markup as the sanitizer writes it.
int depthOf(const QString &html)
{
    // Group 1 holds the slash of a closing tag and group 2 a lower-case name; the rows show the
    // sanitizer writing names in lower case, as with B.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z0-9]+)[^>]*>"));
    int depth = 0;
    int deepest = 0;
    for (const QRegularExpressionMatch &m : tag.globalMatch(html)) {
        // br has no closing tag, so counting it would only ever raise the depth; for
        // <b><i>x</i></b><br> the depth runs 1, 2, 1, 0 and the result is 2.
        if (m.captured(2) == QLatin1String("br"))
            continue;
        depth += m.captured(1).isEmpty() ? 1 : -1;
        deepest = qMax(deepest, depth);
    }
    return deepest;
}

// Builds the large inputs of hostile_data by plain repetition.
QString repeated(const QString &piece, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

} // namespace

// The news text from the network reaches the rich-text label only as safe, small formatting.
class TestWelcomeText : public QObject
{
    Q_OBJECT

private slots:
    void sanitize_data();
    void sanitize();
    void hostile_data();
    void hostile();
};

void TestWelcomeText::sanitize_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text") << "Hello"
                                << "Hello";
    // Upper-case B comes out lower-case and <br/> comes out as <br>.
    QTest::newRow("kept formatting") << "<B>bold</B> <i>it</i><br/><p>para</p><h2>t</h2><ul><li>a</li></ul>"
                                     << "<b>bold</b> <i>it</i><br><p>para</p><h2>t</h2><ul><li>a</li></ul>";
    QTest::newRow("entities stay") << "a &amp; b &lt;c&gt;"
                                   << "a &amp; b &lt;c&gt;";
    QTest::newRow("a lone angle bracket") << "1 < 2 > 0"
                                          << "1 &lt; 2 &gt; 0";
    // A single-quoted attribute is rewritten with double quotes, so the double quotes inside
    // become &quot;, while the & in the query is left alone.
    QTest::newRow("web link") << "<a href='https://maker.example/x?a=1&b=\"2\"'>go</a>"
                              << "<a href=\"https://maker.example/x?a=1&b=&quot;2&quot;\">go</a>";
    QTest::newRow("mail link") << "<a href=\"mailto:me@example.com\" onclick=\"x()\">m</a>"
                               << "<a href=\"mailto:me@example.com\">m</a>";
    // file: and javascript: links lose their href but keep the element and its text.
    QTest::newRow("local file link") << "<a href=\"file:///etc/passwd\">f</a>"
                                     << "<a>f</a>";
    QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">f</a>"
                                 << "<a>f</a>";
    QTest::newRow("font color kept, face dropped") << "<font color=\"#ff0000\" face=\"x\">r</font>"
                                                   << "<font color=\"#ff0000\">r</font>";
    // A colour value holding url( is dropped while the font element stays.
    QTest::newRow("font color with a resource") << "<font color=\"url(/dev/zero)\">r</font>"
                                                << "<font>r</font>";
    QTest::newRow("local picture") << "a<img src=\"/dev/zero\">b"
                                   << "ab";
    QTest::newRow("picture in a link") << "<a href=\"https://x.example/\"><IMG SRC=/tmp/fifo></a>"
                                       << "<a href=\"https://x.example/\"></a>";
    QTest::newRow("style attribute loading a picture") << "<span style=\"background-image:url(/dev/zero)\">s</span>"
                                                       << "<span>s</span>";
    QTest::newRow("style sheet") << "<style>p{background:url(/dev/zero)}</style>t"
                                 << "t";
    QTest::newRow("script") << "<script>while(1);</script>t<SCRIPT src=x></SCRIPT>"
                            << "t";
    // An unclosed script swallows everything after it.
    QTest::newRow("unclosed script drops the rest") << "t<script>x"
                                                    << "t";
    QTest::newRow("comment") << "a<!-- <img src=/dev/zero> -->b"
                             << "ab";
    // Each cell's text is followed by a space and each table row by <br>.
    QTest::newRow("table flattened") << "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></table>"
                                     << "a b <br>c <br>";
    QTest::newRow("unclosed elements are closed") << "<b><i>x"
                                                  << "<b><i>x</i></b>";
    QTest::newRow("stray closing tags") << "</b>x</i>"
                                        << "x";
    // At the first mismatch, open tags are closed in nesting order, and the later </i> then has
    // nothing to close.
    QTest::newRow("crossed tags") << "<b><i>x</b>y</i>"
                                  << "<b><i>x</i></b>y";
}

void TestWelcomeText::sanitize()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(WelcomeText::sanitize(html), expected);
}

void TestWelcomeText::hostile_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("textKept"); // characters of text at least kept, -1: do not care
    // Tables are flattened, so 25 levels leave no table tag, yet the four letters of the word must
    // survive.
    QTest::newRow("25 nested tables") << repeated(QStringLiteral("<table><tr><td>"), 25) + "deep" +
                                             repeated(QStringLiteral("</td></tr></table>"), 25)
                                      << 4;
    QTest::newRow("40 nested elements") << repeated(QStringLiteral("<div><b>"), 20) + "deep" << 4;
    // 209,715 copies of the 5-character piece make about 1 MiB; at least 16,384 characters of text
    // must remain after the length cap.
    QTest::newRow("1 MiB of words") << repeated(QStringLiteral("word "), 1024 * 1024 / 5) << 16 * 1024;
    QTest::newRow("1 MiB of paragraphs") << repeated(QStringLiteral("<p>para</p>"), 1024 * 1024 / 11) << -1;
    // 174,762 unclosed spans, which the output must still fit within the depth and length limits.
    QTest::newRow("1 MiB of open elements") << repeated(QStringLiteral("<span>"), 1024 * 1024 / 6) << -1;
    QTest::newRow("pictures everywhere") << repeated(QStringLiteral("<img src=\"/dev/zero\"><IMG\nSRC='/tmp/f'>"), 1000)
                                         << -1;
    // An attribute value with no closing quote or bracket, 100,000 characters long.
    QTest::newRow("an endless tag") << "<b title=\"" + repeated(QStringLiteral("x"), 100000) << -1;
}

void TestWelcomeText::hostile()
{
    QFETCH(QString, html);
    QFETCH(int, textKept);
    const QString out = WelcomeText::sanitize(html);
    QVERIFY(out.size() <= WelcomeText::kMaxLength);
    QVERIFY(depthOf(out) <= WelcomeText::kMaxDepth);
    QVERIFY(!out.contains(QLatin1String("<img"), Qt::CaseInsensitive));
    QVERIFY(!out.contains(QLatin1String("<table"), Qt::CaseInsensitive));
    QVERIFY(!out.contains(QLatin1String("src="), Qt::CaseInsensitive));
    if (textKept >= 0) {
        QString text = out;
        // Tags are removed before counting, so only visible text counts towards textKept.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        QVERIFY2(text.trimmed().size() >= textKept, qPrintable(text.left(80)));
    }
    // The result is already safe: sanitizing it again changes nothing.
    QCOMPARE(WelcomeText::sanitize(out), out);
}

QTEST_GUILESS_MAIN(TestWelcomeText)
#include "tst_welcometext.moc"
