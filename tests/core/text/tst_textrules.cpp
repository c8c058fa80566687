/*
 * Table-driven checks for free text and path helpers: trimming control characters, forcing or
 * testing a file extension, removing or replacing a pattern without regard to case, stripping line
 * breaks, taking the folder part of a path, and turning an item into an openable URL. Each `_data`
 * slot declares columns and rows, and its twin fetches them by column name and compares one call
 * against the expected result. The tests share no state, so they can run in any order.
 */
#include "core/text/TextRules.h"

#include <QTest>

class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void trim_data();
    void trim();
    void forceExtension_data();
    void forceExtension();
    void hasExtension_data();
    void hasExtension();
    void removedIgnoringCase_data();
    void removedIgnoringCase();
    void removeNewLines_data();
    void removeNewLines();
    void replacedIgnoringCase_data();
    void replacedIgnoringCase();
    void folderPart_data();
    void folderPart();
    void openableUrl_data();
    void openableUrl();
};

void TestTextRules::trim_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // Characters from \x01 to \x1f count as blanks at the ends, along with space, tab, CR and LF.
    QTest::newRow("blanks and controls") << QStringLiteral("\t\r\n  a b \x01\x1f ") << QStringLiteral("a b");
    QTest::newRow("inner kept") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("only controls") << QStringLiteral(" \r\n\t") << QString();
    // The non-breaking space is above the control range, so it stays at both ends.
    QTest::newRow("non-breaking space stays") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
}

void TestTextRules::trim()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(controlTrimmed(in), out);
}

void TestTextRules::forceExtension_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The extension starts at the first dot of the name after the last '/', so
    // "embed.code.final.txt" keeps only "embed" and becomes "embed.txt".
    QTest::newRow("several dots, first one counts")
        << QStringLiteral("/out/embed.code.final.txt") << QStringLiteral("/out/embed.txt");
    QTest::newRow("no extension") << QStringLiteral("/out/code") << QStringLiteral("/out/code.txt");
    QTest::newRow("trailing dot") << QStringLiteral("/out/code.") << QStringLiteral("/out/code.txt");
    // The new extension is written as given, not in the case of the old one.
    QTest::newRow("case replaced") << QStringLiteral("/out/CODE.TXT") << QStringLiteral("/out/CODE.txt");
    // A name that starts with a dot is all extension, so ".txt" stays the same and ".bashrc" below
    // becomes ".txt".
    QTest::newRow("dot file unchanged") << QStringLiteral("/out/.txt") << QStringLiteral("/out/.txt");
    QTest::newRow("colon in the name") << QStringLiteral("/out/titles 10:30")
                                       << QStringLiteral("/out/titles 10:30.txt");
    QTest::newRow("colon before the dot") << QStringLiteral("report:v1.code") << QStringLiteral("report:v1.txt");
    // A backslash is part of the name, so its dot is the name's.
    QTest::newRow("backslashes are no folders") << QStringLiteral("C:\\my.dir\\code") << QStringLiteral("C:\\my.txt");
    QTest::newRow("linux dot in folder") << QStringLiteral("/home/u/my.dir/code")
                                         << QStringLiteral("/home/u/my.dir/code.txt");
    QTest::newRow("linux js") << QStringLiteral("/tmp/code.js") << QStringLiteral("/tmp/code.txt");
    QTest::newRow("linux hidden file") << QStringLiteral("/home/u/.bashrc") << QStringLiteral("/home/u/.txt");
    QTest::newRow("bare name") << QStringLiteral("code") << QStringLiteral("code.txt");
}

void TestTextRules::forceExtension()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(withExtension(in, QStringLiteral("txt")), out);
}

void TestTextRules::hasExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("capitals") << QStringLiteral("C:\\lists\\titles.TXT") << true;
    // Blanks and line breaks around the name are trimmed before the check, and the extension
    // matches in any case.
    QTest::newRow("blanks around") << QStringLiteral("  C:\\lists\\titles.TXT \r\n") << true;
    QTest::newRow("no extension") << QStringLiteral("C:\\lists\\titles") << false;
    // The only dot is followed by "old\titles", which is not "txt".
    QTest::newRow("dot in folder") << QStringLiteral("C:\\lists.old\\titles") << false;
    QTest::newRow("linux") << QStringLiteral("/home/u/titles.txt") << true;
    QTest::newRow("linux csv") << QStringLiteral("/home/u/titles.csv") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestTextRules::hasExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // The warning text is compared exactly, so any change to its wording breaks this test.
    QCOMPARE(::hasExtension(name, QStringLiteral("txt")), accepted);
    QCOMPARE(unrecognizedExtensionWarning(QStringLiteral("txt")),
             QStringLiteral("Unrecognized file. You must load a file with the following extention: txt"));
}

void TestTextRules::removedIgnoringCase_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("out");
    QTest::newRow("any case") << QStringLiteral("ab") << QStringLiteral("xAbyaB") << QStringLiteral("xy");
    // Removal repeats until no match is left: "aabb" loses its middle "ab" and becomes "ab", which
    // is removed in turn.
    QTest::newRow("joined again") << QStringLiteral("ab") << QStringLiteral("aabb") << QString();
    QTest::newRow("empty pattern") << QString() << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("case of rest kept") << QStringLiteral("x") << QStringLiteral("AxBX") << QStringLiteral("AB");
    QTest::newRow("overlap: leftmost goes first")
        << QStringLiteral("aba") << QStringLiteral("xababay") << QStringLiteral("xbay");
    QTest::newRow("joined again, any case") << QStringLiteral("Ab") << QStringLiteral("aAbB") << QString();
    QTest::newRow("pattern longer than text") << QStringLiteral("abc") << QStringLiteral("ab") << QStringLiteral("ab");
}

void TestTextRules::removedIgnoringCase()
{
    QFETCH(QString, sub);
    QFETCH(QString, s);
    QFETCH(QString, out);
    // The text comes first and the pattern second, the reverse of the column order.
    QCOMPARE(::removedIgnoringCase(s, sub), out);
}

void TestTextRules::removeNewLines_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // CR and LF go wherever they stand, and the blanks left at the ends are trimmed too, so "
    // one" loses its leading spaces.
    QTest::newRow("mixed breaks") << QStringLiteral("\r\n  one\n\rtwo\r") << QStringLiteral("onetwo");
    QTest::newRow("only breaks and blanks") << QStringLiteral("\r\n \n\r  \r") << QString();
    QTest::newRow("tab stays inside") << QStringLiteral("a\tb\n") << QStringLiteral("a\tb");
    QTest::newRow("lone LF joins") << QStringLiteral("a\nb") << QStringLiteral("ab");
}

void TestTextRules::removeNewLines()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(withoutLineBreaks(in), out);
}

void TestTextRules::replacedIgnoringCase_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("oldPattern");
    QTest::addColumn<QString>("newPattern");
    QTest::addColumn<QString>("out");
    QTest::newRow("case ignored") << QStringLiteral("a%X%b%x%") << QStringLiteral("%x%") << QStringLiteral("1")
                                  << QStringLiteral("a1b1");
    // Unlike removal, replacement is a single left-to-right pass: each of the three "a" becomes
    // "aa", and the inserted text is not searched again.
    QTest::newRow("no rescan") << QStringLiteral("aaa") << QStringLiteral("a") << QStringLiteral("aa")
                               << QStringLiteral("aaaaaa");
    QTest::newRow("empty pattern") << QStringLiteral("abc") << QString() << QStringLiteral("x")
                                   << QStringLiteral("abc");
    QTest::newRow("empty text") << QString() << QStringLiteral("a") << QStringLiteral("x") << QString();
    // Matches do not overlap: "aaaa" holds two "aa" and becomes "bb".
    QTest::newRow("no overlap") << QStringLiteral("aaaa") << QStringLiteral("aa") << QStringLiteral("b")
                                << QStringLiteral("bb");
}

void TestTextRules::replacedIgnoringCase()
{
    QFETCH(QString, s);
    QFETCH(QString, oldPattern);
    QFETCH(QString, newPattern);
    QFETCH(QString, out);
    QCOMPARE(::replacedIgnoringCase(s, oldPattern, newPattern), out);
}

void TestTextRules::folderPart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    // The folder is everything up to and including the last '/', and it is empty when there is
    // none.
    QTest::newRow("linux") << QStringLiteral("/home/u/my.dir/code.txt") << QStringLiteral("/home/u/my.dir/");
    QTest::newRow("bare") << QStringLiteral("code.txt") << QString();
    // A colon or a backslash is an ordinary character of a file name here.
    QTest::newRow("colon in the name") << QStringLiteral("/home/u/out/titles 10:30.txt")
                                       << QStringLiteral("/home/u/out/");
    QTest::newRow("colon, no folder") << QStringLiteral("report:v1.code") << QString();
    QTest::newRow("colon in a folder") << QStringLiteral("/srv/a:b/c.txt") << QStringLiteral("/srv/a:b/");
    QTest::newRow("backslash in the name") << QStringLiteral("/home/u/a\\b.txt") << QStringLiteral("/home/u/");
    // A file directly under the root keeps the '/' as its folder.
    QTest::newRow("root") << QStringLiteral("/code.txt") << QStringLiteral("/");
}

void TestTextRules::folderPart()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(::folderPart(path), folder);
}

void TestTextRules::openableUrl_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("web") << QStringLiteral("https://example.com/a?b=1")
                         << QUrl(QStringLiteral("https://example.com/a?b=1"));
    // A local path is turned into a file URL, so a colon in a file name is not read as a URL
    // scheme.
    QTest::newRow("folder") << QStringLiteral("/tmp/q/") << QUrl::fromLocalFile(QStringLiteral("/tmp/q/"));
    QTest::newRow("file with colon") << QStringLiteral("/tmp/a:b.html")
                                     << QUrl::fromLocalFile(QStringLiteral("/tmp/a:b.html"));
    // Empty input gives an empty URL, not a file URL.
    QTest::newRow("empty") << QString() << QUrl();
}

void TestTextRules::openableUrl()
{
    QFETCH(QString, item);
    QFETCH(QUrl, url);
    QCOMPARE(::openableUrl(item), url);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
