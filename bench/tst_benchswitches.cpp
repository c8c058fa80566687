// The names QUORBLE_BENCH_OFF understands: each leaves out its own ingredient and nothing else, and a
// name the start cannot honour is reported instead of giving a full start that looks like a saving.
#include "BenchSwitches.h"

#include <QTest>

class TestBenchSwitches : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestBenchSwitches::parse_data()
{
    QTest::addColumn<QString>("offList");
    // Which ingredients stay, in the order dialogs, settings, dark style, font, icons, network.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QStringList>("unknown");

    QTest::newRow("nothing named: the full start") << "" << "111111" << 0 << QStringList();
    QTest::newRow("windows") << "windows" << "011111" << 0 << QStringList();
    QTest::newRow("settings") << "settings" << "101111" << 0 << QStringList();
    QTest::newRow("darkstyle") << "darkstyle" << "110111" << 0 << QStringList();
    QTest::newRow("fonts") << "fonts" << "111011" << 0 << QStringList();
    QTest::newRow("icons") << "icons" << "111101" << 0 << QStringList();
    QTest::newRow("network") << "network" << "111110" << 0 << QStringList();
    QTest::newRow("all six, spaces and case") << " Windows, settings ,DARKSTYLE,fonts,icons,network"
                                              << "000000" << 0 << QStringList();
    QTest::newRow("empty entries are skipped") << ",,icons,," << "111101" << 0 << QStringList();
    QTest::newRow("firststart is refused") << "firststart" << "111111" << 1 << QStringList();
    QTest::newRow("curl is no switch, the rest still read") << "curl,fonts" << "111011" << 0 << QStringList{"curl"};
    QTest::newRow("unknown names are kept for the message") << "icons,svg,fast" << "111101" << 0
                                                            << QStringList{"svg", "fast"};
}

void TestBenchSwitches::parse()
{
    QFETCH(QString, offList);
    QFETCH(QString, kept);
    QFETCH(int, refused);
    QFETCH(QStringList, unknown);

    const BenchSwitches s = BenchSwitches::parse(offList);
    const auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    const QString actual = QString() + bit(s.dialogs) + bit(s.settingsFile) + bit(s.darkStyle) + bit(s.appFont) +
                           bit(s.icons) + bit(s.network);
    QCOMPARE(actual, kept);
    QCOMPARE(s.refused.size(), refused);
    QCOMPARE(s.unknown, unknown);
    QCOMPARE(s.isValid(), refused == 0 && unknown.isEmpty());
    // Whatever cannot be honoured is named in the message main() prints before it ends.
    for (const QString &name : unknown)
        QVERIFY(s.problems().contains(QLatin1Char('"') + name + QLatin1Char('"')));
    if (refused)
        QVERIFY(s.problems().contains(QStringLiteral("cannot be left out")));
}

QTEST_GUILESS_MAIN(TestBenchSwitches)
#include "tst_benchswitches.moc"
