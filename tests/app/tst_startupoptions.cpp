// The names a benchmark start reads from QUORBLE_BENCH_OFF: each leaves out its own ingredient and
// nothing else, and a name the start cannot honour is reported instead of giving a full start that
// looks like a saving. The program's own start leaves nothing out.
#include "app/StartupOptions.h"

#include <QTest>

class TestStartupOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void theProgramLeavesNothingOut();
};

void TestStartupOptions::parse_data()
{
    QTest::addColumn<QString>("offList");
    // Which ingredients stay, in the order data file, settings, dark style, font, icons, network.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QStringList>("unknown");

    QTest::newRow("nothing named: the full start") << ""
                                                   << "111111" << 0 << QStringList();
    QTest::newRow("windows") << "windows"
                             << "011111" << 0 << QStringList();
    QTest::newRow("settings") << "settings"
                              << "101111" << 0 << QStringList();
    QTest::newRow("darkstyle") << "darkstyle"
                               << "110111" << 0 << QStringList();
    QTest::newRow("fonts") << "fonts"
                           << "111011" << 0 << QStringList();
    QTest::newRow("icons") << "icons"
                           << "111101" << 0 << QStringList();
    QTest::newRow("network") << "network"
                             << "111110" << 0 << QStringList();
    QTest::newRow("all six, spaces and case") << " Windows, settings ,DARKSTYLE,fonts,icons,network"
                                              << "000000" << 0 << QStringList();
    QTest::newRow("empty entries are skipped") << ",,icons,,"
                                               << "111101" << 0 << QStringList();
    QTest::newRow("firststart is refused") << "firststart"
                                           << "111111" << 1 << QStringList();
    QTest::newRow("curl is no switch, the rest still read") << "curl,fonts"
                                                            << "111011" << 0 << QStringList{"curl"};
    QTest::newRow("unknown names are kept for the message") << "icons,svg,fast"
                                                            << "111101" << 0 << QStringList{"svg", "fast"};
}

void TestStartupOptions::parse()
{
    QFETCH(QString, offList);
    QFETCH(QString, kept);
    QFETCH(int, refused);
    QFETCH(QStringList, unknown);

    const StartupOptions s = StartupOptions::parse(offList);
    const auto bit = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    const QString actual = QString() + bit(s.dataFile) + bit(s.settingsFile) + bit(s.darkStyle) + bit(s.appFont) +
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

void TestStartupOptions::theProgramLeavesNothingOut()
{
#ifdef QUORBLE_BENCHMARK_BUILD
    QSKIP("a benchmark build reads QUORBLE_BENCH_OFF");
#endif
    // A normal build ignores the benchmark's variable.
    qputenv("QUORBLE_BENCH_OFF", "network,icons");
    const StartupOptions s = StartupOptions::fromEnvironment();
    qunsetenv("QUORBLE_BENCH_OFF");
    QVERIFY(s.isValid());
    QVERIFY(s.dataFile && s.settingsFile && s.darkStyle && s.appFont && s.icons && s.network);
}

QTEST_GUILESS_MAIN(TestStartupOptions)
#include "tst_startupoptions.moc"
