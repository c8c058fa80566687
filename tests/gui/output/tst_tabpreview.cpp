#include "core/embed/AlertSimulation.h"
#include "core/settings/SettingsModel.h"
#include "gui/output/TabPreview.h"
#include "SettingsJson.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <map>

Q_DECLARE_METATYPE(QJsonObject)

namespace {

QJsonArray browserCases()
{
    QFile file(QStringLiteral(QUORBLE_BROWSER_CASES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", QUORBLE_BROWSER_CASES);
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace

// The tab preview shows, frame by frame, the titles the browsers showed for the same settings,
// and acts out the return.
class TestTabPreview : public QObject
{
    Q_OBJECT

private slots:
    void framesMatchTheBrowsers_data();
    void framesMatchTheBrowsers();
    void followsTheSettings();
    void returnSaysWhereTheVisitorGoes();
    void badgeAndSound();
    void zeroDelaysAlternateInConstantMemory();
    void fromTheKeyboard();
    void visitorsLanguage();
};

void TestTabPreview::framesMatchTheBrowsers_data()
{
    QTest::addColumn<QJsonObject>("browserCase");
    for (const QJsonValue &v : browserCases()) {
        const QJsonObject c = v.toObject();
        // One leave and one return, on an ordinary page: what the preview acts out. A title the
        // page sets on the way is typed into the preview's title field.
        QStringList steps;
        for (const QJsonValue &s : c[QStringLiteral("steps")].toArray()) {
            const QString step = s.isDouble()   ? QStringLiteral("n")
                                 : s.isObject() ? QStringLiteral("jump")
                                                : s.toString();
            const bool pageTitle = s.isObject() && s.toObject().contains(QStringLiteral("title"));
            // Runs of the clock between the page's own titles count as one.
            if (!pageTitle && !(step == QLatin1String("n") && !steps.isEmpty() && steps.constLast() == step))
                steps << step;
        }
        steps.removeAll(QStringLiteral("mark"));
        steps.removeAll(QStringLiteral("click"));
        steps.removeAll(QStringLiteral("icons"));
        // A run of the clock after the return shows what the tab shows then (a welcome-back message).
        if (steps.size() == 4 && steps.constLast() == QLatin1String("n"))
            steps.removeLast();
        if (steps != QStringList{"hide", "n", "show"} || c.contains(QStringLiteral("probe")) ||
            c[QStringLiteral("page")].isString() || !c.contains(QStringLiteral("titles")))
            continue;
        QTest::newRow(qPrintable(c[QStringLiteral("name")].toString())) << c;
    }
}

void TestTabPreview::framesMatchTheBrowsers()
{
    QFETCH(QJsonObject, browserCase);
    EmbedSettings s;
    s.message = QStringLiteral("Come back!");
    QString badKey;
    QVERIFY(settingsFromJson(browserCase[QStringLiteral("settings")].toObject(), &s, &badKey));
    SettingsModel settings;
    settings.assign(s);
    TabPreview preview(settings);
    preview.resize(360, 90);
    preview.setLive(false);
    preview.findChild<QLineEdit *>(QStringLiteral("TabPreviewTitleEdit"))->setText(QStringLiteral("Host page"));

    QHash<QString, QString> names{{QStringLiteral("M"), s.message},
                                  {QStringLiteral("P"), QStringLiteral("Host page")},
                                  {QStringLiteral("W"), s.welcomeMessage}};
    for (qsizetype i = 0; i < s.rotateMessages.size(); ++i)
        names.insert(QStringLiteral("R%1").arg(i + 1), s.rotateMessages.at(i));
    // The title shown at each moment the browsers saw a change: the last change at that moment.
    std::map<qint64, QString> frames;
    for (const QJsonValue &t : browserCase[QStringLiteral("titles")].toArray()) {
        const QString v = t[1].toString();
        frames[t[0].toInteger()] = AlertSimulation::shownTitle(names.value(v, v));
    }
    auto *titleEdit = preview.findChild<QLineEdit *>(QStringLiteral("TabPreviewTitleEdit"));
    const QString shots = qEnvironmentVariable("QUORBLE_PREVIEW_SHOTS");
    preview.play();
    QVERIFY(preview.tabHidden());
    qint64 now = 0;
    qint64 until = 0;
    int frame = 0;
    auto next = frames.cbegin();
    for (const QJsonValue &step : browserCase[QStringLiteral("steps")].toArray()) {
        if (step.isObject() && step.toObject().contains(QStringLiteral("title"))) {
            titleEdit->setText(step[QStringLiteral("title")].toString());
            continue;
        }
        if (step == QLatin1String("show")) {
            preview.returnToTab();
            QVERIFY(!preview.tabHidden());
            // The title the return leaves: the last change at that moment.
            if (next != frames.cend() && next->first == until)
                QCOMPARE(preview.tabTitle(), (next++)->second);
            continue;
        }
        if (!step.isDouble())
            continue;
        until += step.toInteger();
        for (; next != frames.cend() && next->first < until; ++next) {
            preview.advanceBy(next->first - now);
            now = next->first;
            QCOMPARE(preview.tabTitle(), next->second);
            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                preview.grab().save(QStringLiteral("%1/%2-%3-%4ms.png")
                                        .arg(shots, QTest::currentDataTag())
                                        .arg(frame++, 2, 10, QLatin1Char('0'))
                                        .arg(next->first));
            }
        }
        preview.advanceBy(until - now);
        now = until;
    }
    QCOMPARE(preview.tabTitle(), browserCase[QStringLiteral("endTitle")].toString(QStringLiteral("Host page")));
}

void TestTabPreview::followsTheSettings()
{
    SettingsModel settings;
    TabPreview preview(settings);
    preview.setLive(false);
    auto *play = preview.findChild<QPushButton *>(QStringLiteral("TabPreviewPlayBtn"));
    // No message yet: nothing to play, and the caption says why.
    QVERIFY(!play->isEnabled());
    QVERIFY(preview.caption().contains(QStringLiteral("You must enter a page title message")));
    QCOMPARE(preview.tabTitle(), QStringLiteral("My page"));

    settings.setValue(SettingKey::Message, QStringLiteral("Come back!"));
    settings.setValue(SettingKey::ActivationDelay, QStringLiteral("1"));
    settings.setValue(SettingKey::Pulsate, false);
    QVERIFY(play->isEnabled());
    play->click();
    QVERIFY(preview.tabHidden());
    QCOMPARE(play->text(), QStringLiteral("Stop"));
    preview.advanceBy(1000);
    QCOMPARE(preview.tabTitle(), QStringLiteral("Come back!"));
    // A new message shows without "Generate Code": the alert starts again with it.
    settings.setValue(SettingKey::Message, QStringLiteral("Still there?"));
    QCOMPARE(preview.tabTitle(), QStringLiteral("My page"));
    preview.advanceBy(1000);
    QCOMPARE(preview.tabTitle(), QStringLiteral("Still there?"));
    // A setting that stops generation stops the preview too.
    settings.setValue(SettingKey::ActivationDelay, QStringLiteral("soon"));
    QVERIFY(!preview.tabHidden());
    QVERIFY(!play->isEnabled());
    QVERIFY(preview.caption().contains(QStringLiteral("activation delay")));
}

void TestTabPreview::returnSaysWhereTheVisitorGoes()
{
    SettingsModel settings;
    settings.setValue(SettingKey::Message, QStringLiteral("Come back!"));
    settings.setValue(SettingKey::RedirectUrl, QStringLiteral("https://shop.example/cart"));
    settings.setValue(SettingKey::RedirectOnlyAlerted, true);
    settings.setValue(SettingKey::ActivationDelay, QStringLiteral("2"));
    TabPreview preview(settings);
    preview.setLive(false);
    // Back before the alert: with "Redirect only visitors who were alerted", no redirect.
    preview.play();
    preview.advanceBy(1000);
    preview.returnToTab();
    QCOMPARE(preview.caption(), QStringLiteral("Back on the tab: the page's own title again."));
    preview.play();
    preview.advanceBy(2500);
    preview.returnToTab();
    QCOMPARE(preview.caption(),
             QStringLiteral("Back on the tab: the code sends the visitor to https://shop.example/cart"));
    QCOMPARE(preview.tabTitle(), QStringLiteral("My page"));
}

void TestTabPreview::badgeAndSound()
{
    SettingsModel settings;
    settings.setValue(SettingKey::Message, QStringLiteral("Come back!"));
    settings.setValue(SettingKey::ActivationDelay, QStringLiteral("0"));
    settings.setValue(SettingKey::SoundDelay, QStringLiteral("2"));
    settings.setValue(SettingKey::FaviconBadge, true);
    TabPreview preview(settings);
    preview.setLive(false);
    preview.play();
    QVERIFY(preview.badgeShown());
    QVERIFY(!preview.soundShown());
    preview.advanceBy(2000);
    QVERIFY(preview.soundShown()); // a sound started
    QCOMPARE(preview.tabTitle(), QStringLiteral("Come back!"));
    preview.advanceBy(250);
    QCOMPARE(preview.tabTitle(), QStringLiteral("..."));
    preview.advanceBy(1000);
    QVERIFY(!preview.soundShown());
    preview.returnToTab();
    QVERIFY(!preview.badgeShown());
}

void TestTabPreview::zeroDelaysAlternateInConstantMemory()
{
    // A pulse and sound delay of 0 are allowed (with a warning). The hidden tab's timers then run as
    // often as a browser lets them, about once a second: the strip alternates, and playing for an
    // hour keeps nothing but what it shows.
    SettingsModel settings;
    settings.setValue(SettingKey::Message, QStringLiteral("Come back!"));
    settings.setValue(SettingKey::ActivationDelay, QStringLiteral("0"));
    settings.setValue(SettingKey::PulseDelay, QStringLiteral("0"));
    settings.setValue(SettingKey::SoundDelay, QStringLiteral("0"));
    settings.setValue(SettingKey::Repeat, 0); // for ever
    TabPreview preview(settings);
    preview.setLive(false);
    preview.play();
    QSet<QString> seen;
    for (int frame = 0; frame < 250; ++frame) { // ten seconds of 40 ms frames
        preview.advanceBy(40);
        seen << preview.tabTitle();
    }
    QVERIFY2(seen.contains(QStringLiteral("My page")) && seen.contains(QStringLiteral("Come back!")),
             qPrintable(QStringList(seen.cbegin(), seen.cend()).join(QLatin1String(" | "))));
    QVERIFY(preview.soundShown());
}

void TestTabPreview::fromTheKeyboard()
{
    SettingsModel settings;
    settings.setValue(SettingKey::Message, QStringLiteral("Come back!"));
    QWidget window;
    auto *preview = new TabPreview(settings, &window);
    preview->setLive(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *play = preview->findChild<QPushButton *>(QStringLiteral("TabPreviewPlayBtn"));
    auto *back = preview->findChild<QPushButton *>(QStringLiteral("TabPreviewReturnBtn"));
    QCOMPARE(preview->focusChain(),
             (QList<QWidget *>{play, back, preview->findChild<QLineEdit *>(QStringLiteral("TabPreviewTitleEdit")),
                               preview->findChild<QComboBox *>(QStringLiteral("TabPreviewLanguageCB"))}));
    QVERIFY(!back->isEnabled());
    play->setFocus();
    QTest::keyClick(play, Qt::Key_Space);
    QVERIFY(preview->tabHidden());
    QVERIFY(back->isEnabled());
    QTest::keyClick(back, Qt::Key_Return);
    QVERIFY(!preview->tabHidden());
}

// With messages by language the preview plays the message for the language chosen beside it.
void TestTabPreview::visitorsLanguage()
{
    SettingsModel settings;
    settings.setValue(SettingKey::Message, QStringLiteral("Come back!"));
    settings.setValue(SettingKey::ActivationDelay, QStringLiteral("0"));
    settings.setValue(SettingKey::Pulsate, false);
    QWidget window;
    auto *preview = new TabPreview(settings, &window);
    preview->setLive(false);
    window.show();
    auto *language = preview->findChild<QComboBox *>(QStringLiteral("TabPreviewLanguageCB"));
    QVERIFY(!language->isVisible()); // no messages by language yet
    settings.setValue(SettingKey::LanguageMessages,
                      QStringList{QStringLiteral("de=Komm zurück!"), QStringLiteral("fr-CA=Reviens vite!")});
    QVERIFY(!language->isVisible()); // the option is still off
    settings.setValue(SettingKey::Languages, true);
    QVERIFY(language->isVisible());
    QCOMPARE(language->count(), 3);
    preview->play();
    QCOMPARE(preview->tabTitle(), QStringLiteral("Come back!"));
    // Choosing a language plays the alert again in it.
    language->setCurrentIndex(language->findData(QStringLiteral("fr-ca")));
    QCOMPARE(preview->tabTitle(), QStringLiteral("Reviens vite!"));
    language->setCurrentIndex(language->findData(QStringLiteral("de")));
    QCOMPARE(preview->tabTitle(), QStringLiteral("Komm zurück!"));
    // The choice stays while the table changes around it.
    settings.setValue(SettingKey::LanguageMessages, QStringList{QStringLiteral("de=Komm bald zurück!")});
    QCOMPARE(language->currentData().toString(), QStringLiteral("de"));
    QCOMPARE(preview->tabTitle(), QStringLiteral("Komm bald zurück!"));
}

QTEST_MAIN(TestTabPreview)
#include "tst_tabpreview.moc"
