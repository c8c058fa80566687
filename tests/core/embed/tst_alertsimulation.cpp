#include "core/embed/AlertSimulation.h"
#include "core/embed/EmbedGenerator.h"
#include "SettingsJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <variant>

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// The page titles of the browser tests' pages.
const QString kHostTitle = QStringLiteral("Host page");
const QString kPreviewTitle = QStringLiteral("Preview Page Title");

QJsonArray browserCases()
{
    QFile file(QStringLiteral(QUORBLE_BROWSER_CASES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", QUORBLE_BROWSER_CASES);
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace

// The simulation that drives the tab preview plays every case the browser tests run on their own
// clock, and must see what the browsers saw: the same titles at the same times, the same sounds,
// the same navigations. Changing a template without the simulation, or the other way round, fails
// here and in the browsers, not in the user's preview.
class TestAlertSimulation : public QObject
{
    Q_OBJECT

private slots:
    void browserTable_data();
    void browserTable();
    void frameAt_data();
    void frameAt();
    void titlesAsTheTabShowsThem_data();
    void titlesAsTheTabShowsThem();
    void zeroIntervals_data();
    void zeroIntervals();
};

void TestAlertSimulation::browserTable_data()
{
    QTest::addColumn<QJsonObject>("browserCase");
    const QJsonArray cases = browserCases();
    QVERIFY(cases.size() > 20);
    for (const QJsonValue &c : cases)
        QTest::newRow(qPrintable(c[QStringLiteral("name")].toString())) << c.toObject();
}

void TestAlertSimulation::browserTable()
{
    QFETCH(QJsonObject, browserCase);
    const QJsonObject &c = browserCase;
    EmbedSettings settings;
    settings.message = QStringLiteral("Come back!");
    QString badKey;
    QVERIFY2(settingsFromJson(c[QStringLiteral("settings")].toObject(), &settings, &badKey), qPrintable(badKey));
    const auto values = EmbedGenerator::scriptValues(settings);
    QVERIFY(std::holds_alternative<ScriptValues>(values));

    AlertSimulation::Visitor visitor;
    const QString page = c[QStringLiteral("page")].toString();
    visitor.pageTitle = page == QLatin1String("preview") ? kPreviewTitle : kHostTitle;
    visitor.codeBeforeTitle = page == QLatin1String("before-title");
    visitor.asksForReducedMotion = c[QStringLiteral("probe")][QStringLiteral("reducedMotion")].toBool();
    visitor.storageRefused = c[QStringLiteral("probe")][QStringLiteral("storage")] == QLatin1String("refused");
    for (const QJsonValue &language : c[QStringLiteral("probe")][QStringLiteral("languages")].toArray())
        visitor.languages << language.toString();
    AlertSimulation sim(std::get<ScriptValues>(values), visitor);

    QStringList hashes;
    qsizetype navigationsSeen = 0;
    const bool badge = c.contains(QStringLiteral("badge"));
    for (const QJsonValue &step : c[QStringLiteral("steps")].toArray()) {
        if (step.isDouble()) {
            sim.runFor(step.toInteger());
        } else if (step.isObject() && step.toObject().contains(QStringLiteral("title"))) {
            sim.setPageTitle(step[QStringLiteral("title")].toString());
        } else if (step.isObject()) {
            sim.jump(step[QStringLiteral("jump")].toInteger());
        } else if (step == QLatin1String("hide")) {
            sim.hide();
        } else if (step == QLatin1String("show")) {
            sim.show();
            // Nothing runs while the page is visible, but for the welcome-back message's end.
            QCOMPARE(sim.pendingTimers(), settings.welcomeBack ? sim.pendingTimers() : 0);
            QVERIFY(sim.pendingTimers() <= 1);
            QVERIFY(!sim.badge());
        } else if (step == QLatin1String("reload")) {
            sim.reload();
        } else if (step == QLatin1String("new-session")) {
            sim.newSession();
        } else if (step == QLatin1String("hash")) {
            // The fragment the page's address got since the last look.
            const QStringList since = sim.navigations().mid(navigationsSeen);
            navigationsSeen = sim.navigations().size();
            hashes << (!since.isEmpty() && since.constLast().startsWith(QLatin1Char('#')) ? since.constLast()
                                                                                          : QString());
        } else if (step == QLatin1String("icons")) {
            QVERIFY(badge && sim.badge()); // the badge is up while the alert runs
        } else {
            // The page's icons marked, a click in the page: nothing the simulation plays.
            QVERIFY2(step == QLatin1String("mark") || step == QLatin1String("click"), qPrintable(step.toString()));
        }
    }

    // Titles by the table's names: M the message, P the page's title, Rn the rotating messages.
    QHash<QString, QString> names{{QStringLiteral("M"), settings.message},
                                  {QStringLiteral("P"), visitor.pageTitle},
                                  {QStringLiteral("W"), settings.welcomeMessage}};
    for (qsizetype i = 0; i < settings.rotateMessages.size(); ++i)
        names.insert(QStringLiteral("R%1").arg(i + 1), settings.rotateMessages.at(i));
    if (c.contains(QStringLiteral("titles"))) {
        QList<AlertSimulation::TitleChange> expected;
        for (const QJsonValue &t : c[QStringLiteral("titles")].toArray()) {
            const QString v = t[1].toString();
            expected.append({t[0].toInteger(), AlertSimulation::shownTitle(names.value(v, v))});
        }
        QCOMPARE(sim.titles(), expected);
    }
    if (c.contains(QStringLiteral("plays"))) {
        QList<AlertSimulation::Play> expected;
        for (const QJsonValue &p : c[QStringLiteral("plays")].toArray())
            expected.append({p[0].toInteger(), int(std::lround(p[1].toDouble() * 10))});
        QCOMPARE(sim.plays(), expected);
    }
    if (c.contains(QStringLiteral("hashes"))) {
        QStringList expected;
        for (const QJsonValue &h : c[QStringLiteral("hashes")].toArray())
            expected << h.toString();
        QCOMPARE(hashes, expected);
    } else if (c.contains(QStringLiteral("redirect"))) {
        QCOMPARE(sim.navigations(), QStringList{c[QStringLiteral("redirect")].toString()});
    } else {
        QCOMPARE(sim.navigations(), QStringList());
        // Whatever was still running would show within a minute, as the browsers are asked.
        const qsizetype titles = sim.titles().size();
        sim.runFor(60 * 1000);
        QCOMPARE(sim.titles().size(), titles);
    }
}

void TestAlertSimulation::frameAt_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("badge");
    QTest::addColumn<bool>("sound");
    // Activation 1 s, pulsation 1 s, a sound every 3 s, the badge on.
    QTest::newRow("before the alert") << qint64(999) << "Host page" << false << false;
    QTest::newRow("alert on, page title phase") << qint64(1000) << "Host page" << true << false;
    QTest::newRow("first message") << qint64(2000) << "Come back!" << true << false;
    QTest::newRow("sound and quick pulsation") << qint64(4000) << "Come back!" << true << true;
    QTest::newRow("quick pulsation dots") << qint64(4250) << "..." << true << true;
    QTest::newRow("a second after the sound") << qint64(5000) << "Come back!" << true << false;
    QTest::newRow("back to the pulsation") << qint64(9500) << "Host page" << true << false;
}

void TestAlertSimulation::frameAt()
{
    QFETCH(qint64, ms);
    QFETCH(QString, title);
    QFETCH(bool, badge);
    QFETCH(bool, sound);
    EmbedSettings s;
    s.message = QStringLiteral("Come back!");
    s.activationDelay = s.pulseDelay = QStringLiteral("1");
    s.soundDelay = QStringLiteral("3");
    s.faviconBadge = true;
    const ScriptValues values = std::get<ScriptValues>(EmbedGenerator::scriptValues(s));
    AlertSimulation::Visitor visitor;
    visitor.pageTitle = kHostTitle;
    QCOMPARE(AlertSimulation::frameAt(values, visitor, ms), (AlertSimulation::Frame{title, badge, sound}));
}

void TestAlertSimulation::zeroIntervals_data()
{
    QTest::addColumn<qint64>("shortestInterval");
    // The tests' clock runs a zero interval every millisecond; a hidden tab about once a second.
    QTest::newRow("tests' clock") << qint64(1);
    QTest::newRow("hidden tab") << qint64(1000);
}

void TestAlertSimulation::zeroIntervals()
{
    QFETCH(qint64, shortestInterval);
    // The classic script with pulse and sound delays of 0, no activation delay, sound for ever.
    EmbedSettings s;
    s.message = QStringLiteral("Come back!");
    s.activationDelay = s.pulseDelay = s.soundDelay = QStringLiteral("0");
    s.repeatIndex = 0;
    AlertSimulation::Visitor visitor;
    visitor.pageTitle = kHostTitle;
    visitor.shortestInterval = shortestInterval;
    const ScriptValues values = std::get<ScriptValues>(EmbedGenerator::scriptValues(s));
    QVERIFY(!values.visitorScript);

    if (shortestInterval > 1) {
        // Without sound, each second shows the other title.
        s.enableSound = false;
        AlertSimulation quiet(std::get<ScriptValues>(EmbedGenerator::scriptValues(s)), visitor);
        quiet.hide();
        QStringList shown;
        for (int second = 0; second < 4; ++second) {
            quiet.runFor(second == 0 ? 500 : 1000);
            shown << quiet.title();
        }
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY2(shown.at(i) != shown.at(i - 1), qPrintable(shown.join(QLatin1String(" | "))));
    }

    // Ten minutes of it, however often the timers ran, keep only the latest title and sound.
    AlertSimulation sim(values, visitor);
    sim.keepHistory(false);
    sim.hide();
    sim.runFor(10 * 60 * 1000);
    QCOMPARE(sim.titles().size(), 1);
    QCOMPARE(sim.plays().size(), 1);
    QCOMPARE(sim.titles().constLast().title, sim.title());
}

void TestAlertSimulation::titlesAsTheTabShowsThem_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Come back!"
                           << "Come back!";
    QTest::newRow("blanks around") << " \t Come back \r\n"
                                   << "Come back";
    QTest::newRow("runs inside") << "Come \t\n back"
                                 << "Come back";
    QTest::newRow("no-break space stays") << "Come\u00a0 back"
                                          << "Come\u00a0 back";
    QTest::newRow("only blanks") << " \t "
                                 << "";
}

void TestAlertSimulation::titlesAsTheTabShowsThem()
{
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QCOMPARE(AlertSimulation::shownTitle(set), shown);
}

QTEST_GUILESS_MAIN(TestAlertSimulation)
#include "tst_alertsimulation.moc"
