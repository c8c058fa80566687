/*
 * Tests MessageGrid, whose column 0 holds a header "Saved Titles" in row 0 and the messages from
 * row 1 on, and the look-ups in GridLookups. The tests expect rowCount to be the message count
 * plus one, and 2 for an empty list, whose single row below the header is a blank placeholder.
 * Adding, deleting, sorting, joining and exporting are each checked against expected lists. One
 * test follows the duplicate index behind CheckNoDuplicateIndex through deletes, cell edits,
 * sorts, a reset and resizes, each of which must keep that index in step with the rows.
 */
#include "core/messages/DefaultMessages.h"
#include "core/messages/GridLookups.h"
#include "core/messages/MessageGrid.h"

#include <QTest>

namespace {

// Builds the start state through append, so it does not depend on appendNew, which the tests
// check.
MessageGrid gridOf(const QStringList &messages)
{
    MessageGrid g;
    for (const QString &m : messages)
        g.append(m);
    return g;
}

// The messages one by one, as a view reads them.
QStringList messagesOf(const MessageGrid &g)
{
    QStringList out;
    for (int i = 0; i < g.messageCount(); ++i)
        out << g.message(i);
    return out;
}

// removeAll drops every copy of each text, not only the first.
QStringList without(QStringList list, const QStringList &gone)
{
    for (const QString &g : gone)
        list.removeAll(g);
    return list;
}

} // namespace

class TestMessageGrid : public QObject
{
    Q_OBJECT

private slots:
    void appendNew_data();
    void appendNew();
    void deleteMessages_data();
    void deleteMessages();
    void deletedTextsAreNoDuplicates();
    void sortRows_data();
    void sortRows();
    void joinedAndExported();
    void lookups_data();
    void lookups();
};

void TestMessageGrid::appendNew_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<QStringList>("expected");

    const QStringList defaults = defaultMessages();
    QTest::newRow("first text fills the placeholder row")
        << QStringList{} << QStringList{"Hello"} << true << QStringList{"Hello"};
    QTest::newRow("later texts go into new last rows")
        << QStringList{"A"} << QStringList{"B", "C"} << true << QStringList{"A", "B", "C"};
    QTest::newRow("defaults into the empty list, in table order") << QStringList{} << defaults << true << defaults;
    QTest::newRow("defaults on the defaults change nothing") << defaults << defaults << true << defaults;
    // Two defaults are removed, and appendNew of all defaults adds back just those two, in the
    // order the default table lists them.
    QTest::newRow("missing defaults land at the end in table order")
        << without(defaults, {"MUST See!", "Check this out!"}) << defaults << true
        << without(defaults, {"MUST See!", "Check this out!"}) + QStringList{"Check this out!", "MUST See!"};
    QTest::newRow("case counts for duplicates")
        << QStringList{"must see!"} << QStringList{"MUST See!"} << true << QStringList{"must see!", "MUST See!"};
    // With trim on, "  Hello  " becomes "Hello", which is already held and is skipped. " \t " is
    // blank and is skipped. " Bye " is added as "Bye".
    QTest::newRow("trimmed texts, blank ones skipped")
        << QStringList{"Hello"} << QStringList{"  Hello  ", " \t ", " Bye "} << true << QStringList{"Hello", "Bye"};
    // Without trim, "" is still skipped and the second "A" is a duplicate, while "a" differs by
    // case and is kept.
    QTest::newRow("import: empty and repeated lines skipped, row 1 first")
        << QStringList{} << QStringList{"A", "", "B", "A", "a"} << false << QStringList{"A", "B", "a"};
    QTest::newRow("import keeps blanks, so they make a new message")
        << QStringList{"A"} << QStringList{"  A  ", "  A  ", "   "} << false << QStringList{"A", "  A  ", "   "};
}

void TestMessageGrid::appendNew()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, texts);
    QFETCH(bool, trim);
    QFETCH(QStringList, expected);

    MessageGrid g = gridOf(start);
    // appendNew returns how many texts it added, which is the growth of the list.
    QCOMPARE(g.appendNew(texts, trim), int(expected.size() - start.size()));
    QCOMPARE(messagesOf(g), expected);
    QCOMPARE(g.messages(), expected);
    QCOMPARE(g.messageCount(), int(expected.size()));
    QCOMPARE(g.isEmpty(), expected.isEmpty());
    // An empty list keeps its placeholder row below the header.
    QCOMPARE(g.rowCount(), int(std::max<qsizetype>(expected.size(), 1) + 1));
    QCOMPARE(g.cell(0, 0), QStringLiteral("Saved Titles"));
}

void TestMessageGrid::deleteMessages_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("expected");

    // Messages count from 0.
    const QStringList six{"1", "2", "3", "4", "5", "6"};
    // Indexes 1 to 3 inclusive are the texts "2", "3" and "4".
    QTest::newRow("messages 1 to 3 of six") << six << 1 << 3 << QStringList{"1", "5", "6"};
    QTest::newRow("all messages leave the empty list") << six << 0 << 5 << QStringList{};
    QTest::newRow("the first message") << six << 0 << 0 << QStringList{"2", "3", "4", "5", "6"};
    QTest::newRow("the last message") << six << 5 << 5 << QStringList{"1", "2", "3", "4", "5"};
    // Here 4 to 8 lies past the only message, yet it still goes. In a six-message list, 4 to 39
    // removes only indexes 4 and 5.
    QTest::newRow("a one-message list loses it whatever the range") << QStringList{"only"} << 4 << 8 << QStringList{};
    QTest::newRow("an empty list only resets") << QStringList{} << 0 << 0 << QStringList{};
    QTest::newRow("range beyond the list is clamped") << six << 4 << 39 << QStringList{"1", "2", "3", "4"};
    // -3 to 0 removes index 0 only.
    QTest::newRow("range before the list is clamped") << six << -3 << 0 << QStringList{"2", "3", "4", "5", "6"};
    // When first is greater than last, nothing is deleted.
    QTest::newRow("empty range deletes nothing") << six << 3 << 2 << six;
}

void TestMessageGrid::deleteMessages()
{
    QFETCH(QStringList, start);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, expected);

    MessageGrid g = gridOf(start);
    g.deleteMessages(first, last);
    QCOMPARE(messagesOf(g), expected);
    QCOMPARE(g.isEmpty(), expected.isEmpty());
    QCOMPARE(g.rowCount(), int(std::max<qsizetype>(expected.size(), 1) + 1));
    QCOMPARE(g.cell(0, 0), QStringLiteral("Saved Titles"));
}

void TestMessageGrid::deletedTextsAreNoDuplicates()
{
    // The duplicate look-up keeps its own index; it must follow every change of the rows.
    MessageGrid g = gridOf({"A", "B", "C"});
    g.deleteMessages(1, 1);
    // The grid holds A and C now. A true result means the text is not held in column 0, so "B"
    // must be free again.
    QVERIFY(CheckNoDuplicateIndex(g, "B", 0));
    QVERIFY(!CheckNoDuplicateIndex(g, "C", 0));
    // Row 1 holds the first message, so "A" is overwritten by "Z".
    g.setCell(0, 1, "Z");
    QVERIFY(CheckNoDuplicateIndex(g, "A", 0));
    QVERIFY(!CheckNoDuplicateIndex(g, "Z", 0));
    g.sortRows(0, true);
    QVERIFY(!CheckNoDuplicateIndex(g, "C", 0));
    // After reset the list is empty, so no earlier text may still count as held.
    g.reset();
    QVERIFY(CheckNoDuplicateIndex(g, "Z", 0));
    // Growing to 5 rows and shrinking to 3 must leave the index consistent, so that the text set
    // afterwards is found.
    g.setSize(1, 5);
    g.setSize(1, 3);
    g.setCell(0, 1, "back");
    QVERIFY(!CheckNoDuplicateIndex(g, "back", 0));
}

void TestMessageGrid::sortRows_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("case ignored") << QStringList{"beta", "Alpha", "gamma"} << QStringList{"Alpha", "beta", "gamma"}
                                  << QStringList{"gamma", "beta", "Alpha"};
    QTest::newRow("empty cells last both ways")
        << QStringList{"b", "", "A", ""} << QStringList{"A", "b", "", ""} << QStringList{"b", "A", "", ""};
}

void TestMessageGrid::sortRows()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    MessageGrid g;
    // setSize and setCell are used because appendNew would not let empty texts into the grid.
    g.setSize(1, int(start.size()) + 1);
    for (int i = 0; i < start.size(); ++i)
        g.setCell(0, i + 1, start.at(i));
    g.sortRows(0, true);
    QCOMPARE(messagesOf(g), ascending);
    // The descending sort starts from the ascending result, so both directions are checked on one
    // grid.
    g.sortRows(0, false);
    QCOMPARE(messagesOf(g), descending);
    QCOMPARE(g.cell(0, 0), QStringLiteral("Saved Titles"));
}

void TestMessageGrid::joinedAndExported()
{
    MessageGrid g;
    // Rows 1 to 4 are messages 0 to 3. Row 2 stays empty.
    g.setSize(1, 5);
    g.setCell(0, 1, " Sale ");
    g.setCell(0, 3, "   ");
    g.setCell(0, 4, "B");
    // The empty message at row 2 is skipped, while "   " is kept as it is. Each text ends with CR
    // LF.
    QCOMPARE(g.joinedMessages(0, 3), QStringLiteral(" Sale \r\n   \r\nB\r\n"));
    // Message 1 is the empty row 2, so the join is empty.
    QCOMPARE(g.joinedMessages(1, 1), QString());
    QCOMPARE(g.joinedMessages(3, 3), QStringLiteral("B\r\n"));
    // Indexes outside 0..3 are clamped to the list.
    QCOMPARE(g.joinedMessages(-5, 100), g.joinedMessages(0, 3));
    // Export trims each text and drops blank ones, so " Sale " becomes "Sale" and "   " goes.
    QCOMPARE(g.exportLines(), (QStringList{"Sale", "B"}));
}

void TestMessageGrid::lookups_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("colIndex");
    QTest::addColumn<bool>("noDuplicate");
    QTest::newRow("held exactly") << "Saved Titles"
                                  << "Saved Titles"
                                  << "Hey" << 0 << false;
    QTest::newRow("name matched without case and blanks") << "Saved Titles"
                                                          << "  saved TITLES "
                                                          << "Hey" << 0 << false;
    QTest::newRow("other case is another message") << "Saved Titles"
                                                   << "Saved Titles"
                                                   << "hey" << 0 << true;
    QTest::newRow("blanks count") << "Saved Titles"
                                  << "Saved Titles"
                                  << "Hey " << 0 << true;
    QTest::newRow("no such column: every text is new") << "Other"
                                                       << "Saved Titles"
                                                       << "Hey" << -1 << true;
    QTest::newRow("header row is not a message") << "Saved Titles"
                                                 << "Saved Titles"
                                                 << "Saved Titles" << 0 << true;
}

void TestMessageGrid::lookups()
{
    QFETCH(QString, header);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, colIndex);
    QFETCH(bool, noDuplicate);
    MessageGrid g = gridOf({"Hey", "There"});
    // The header cell is overwritten to test the column look-up by name.
    g.setCell(0, 0, header);
    QCOMPARE(GetColIndex(g, name), colIndex);
    // CheckNoDuplicate is true when the column holds no message equal to the text, and also when
    // no column has that name.
    QCOMPARE(CheckNoDuplicate(g, text, name), noDuplicate);
}

QTEST_GUILESS_MAIN(TestMessageGrid)
#include "tst_messagegrid.moc"
