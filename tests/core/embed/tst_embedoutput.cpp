/*
 * Tests EmbedOutput's text outputs: the preview page, the saved code file and the script body. The
 * preview page comes from a 40-line template with the code spliced in at its %QB_CODE% line. The
 * saved code file gets a UTF-8 byte-order mark and CR LF breaks, and scriptBody strips the script
 * element around the code.
 */
#include "core/embed/EmbedOutput.h"

#include <QTest>

class TestEmbedOutput : public QObject
{
    Q_OBJECT

private slots:
    void previewPage_data();
    void previewPage();
    void savedCodeFile_data();
    void savedCodeFile();
    void scriptBody_data();
    void scriptBody();
};

void TestEmbedOutput::previewPage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("codeLines");
    QTest::newRow("one line") << "<script>x()</script>" << QStringList{"<script>x()</script>"};
    QTest::newRow("edited code of two lines")
        << "<script>\r\na()\n</script>" << QStringList{"<script>", "a()", "</script>"};
    QTest::newRow("placeholder in the code stays") << "%QB_CODE%" << QStringList{"%QB_CODE%"};
    QTest::newRow("non-Latin text") << "<script>'\u4e2d\U0001F600'</script>"
                                    << QStringList{"<script>'\u4e2d\U0001F600'</script>"};
}

void TestEmbedOutput::previewPage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, codeLines);
    const QStringList tpl = EmbedOutput::previewTemplateLines("https://maker.example/banner.png");
    // The template puts the placeholder at index 15 (the 16th line) and the banner image at index
    // 23.
    QCOMPARE(tpl.size(), 40);
    QCOMPARE(tpl.at(15), QStringLiteral("%QB_CODE%"));
    QVERIFY(tpl.at(23).contains(QStringLiteral("<img src=\"https://maker.example/banner.png\" width=\"448\" "
                                               "height=\"58\" /><br />")));

    const QByteArray page = EmbedOutput::previewPage(code, "https://maker.example/banner.png");
    QVERIFY(!page.startsWith("\xEF\xBB\xBF"));
    // The page has no byte-order mark and ends with </html> and one empty line, each ended by CR
    // LF.
    QVERIFY(page.endsWith("</html>\r\n\r\n"));
    // Every line ends with CR LF, and no lone CR or LF is left.
    QCOMPARE(page.count("\r\n"), page.count('\n'));
    // Together with the count above, this rules out a lone CR as well as a lone LF.
    QCOMPARE(page.count('\r'), page.count('\n'));
    const QStringList lines = QString::fromUtf8(page).split(QStringLiteral("\r\n"));
    // lines 1..15, the code's lines, lines 17..38, one empty line, and the split's tail
    QCOMPARE(lines.size(), 15 + codeLines.size() + 22 + 1 + 1);
    QCOMPARE(lines.mid(0, 15), tpl.mid(0, 15));
    // CR LF and LF breaks in the code each start a new line: the two-line case gives three lines,
    // so the split has 15 + 3 + 22 + 2 = 42 parts.
    QCOMPARE(lines.mid(15, codeLines.size()), codeLines);
    QCOMPARE(lines.mid(15 + codeLines.size(), 22), tpl.mid(16, 22));
}

void TestEmbedOutput::savedCodeFile_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one line") << "<script></script>" << QByteArray("\xEF\xBB\xBF<script></script>");
    // Every LF becomes CR LF and blank lines stay, but no break is added at the end: "\n
    // a\nb\n\n" becomes the mark followed by "\r\n  a\r\nb\r\n\r\n".
    QTest::newRow("blank lines kept, no final break") << "\n  a\nb\n\n"
                                                      << QByteArray("\xEF\xBB\xBF\r\n  a\r\nb\r\n\r\n");
    QTest::newRow("non-Latin kept") << "\u00e9\u4e2d" << QByteArray("\xEF\xBB\xBF\xC3\xA9\xE4\xB8\xAD");
}

void TestEmbedOutput::savedCodeFile()
{
    QFETCH(QString, memo);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EmbedOutput::savedCodeFile(memo), bytes);
}

void TestEmbedOutput::scriptBody_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("body");
    QTest::newRow("element dropped") << "<script>(function(){})();</script>"
                                     << "(function(){})();";
    QTest::newRow("blanks around the element") << "  <script>a()</script>\n"
                                               << "a()";
    // Only the closing tag at the end counts, so a "</script>" inside a string stays in the body.
    QTest::newRow("closing tag inside a string stays") << "<script>x='</script>';</script>"
                                                       << "x='</script>';";
    // Unlike InlineScript::find, text with no element comes back as it is rather than empty.
    QTest::newRow("no element: unchanged") << "a();"
                                           << "a();";
}

void TestEmbedOutput::scriptBody()
{
    QFETCH(QString, code);
    QFETCH(QString, body);
    QCOMPARE(EmbedOutput::scriptBody(code), body);
}

QTEST_GUILESS_MAIN(TestEmbedOutput)
#include "tst_embedoutput.moc"
