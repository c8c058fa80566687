/*
 * Tests the "Step 3 - Visitor Options" page through a real MainWindow built by AppWindows with a
 * fake desktop that records warnings and answers text questions. init() makes a fresh folder,
 * context and windows for each test, and cleanup() destroys them in order. The tests click the
 * page's checkboxes and buttons by object name and then check the lists, the enabled states, the
 * warnings, the generated embed code and the settings file. newWindows() builds the windows again
 * over the same folder, which is how a restart is shown.
 */
#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/embed/EmbedGenerator.h"
#include "core/program/ProgramContext.h"
#include "core/settings/IniFile.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

// Lets a data column hold lists of optional answers, where an empty optional stands for a
// cancelled question.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Returns the items' texts in row order, for comparing with expected lists.
QStringList listed(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// "Step 3 - Visitor Options": its controls, the rotating messages picked in the Saved Messages
// dialog, and the options' way into the code and the settings file.
class TestVisitorOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsFollowTheirOptions();
    void rotatingMessageFromSavedMessages();
    void addRotationMessage_data();
    void addRotationMessage();
    void removeRotationMessage();
    void typedRotationMessage_data();
    void typedRotationMessage();
    void languageMessage_data();
    void languageMessage();
    void optionsReachCodeAndFile();
    void shortcutsTickTheOptions_data();
    void shortcutsTickTheOptions();

private:
    void newWindows();
    template<typename W>
    W *control(const char *name) const
    {
        return findNamed<W>(*m_main, name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Built in init() with a closed local port as its server, so any network request fails at
    // once.
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
    // Points into m_windows and is set again by newWindows(); it is not owned here.
    MainWindow *m_main = nullptr;
};

void TestVisitorOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    newWindows();
}

// The windows are destroyed before the desktop they were built with, and the folder holding the
// settings file is removed last.
void TestVisitorOptions::cleanup()
{
    m_windows.reset();
    m_desktop.reset();
    m_dir.reset();
}

// The old windows are destroyed before the new ones are made, so the two never exist together; the
// new ones show what is in the settings file in the same folder.
void TestVisitorOptions::newWindows()
{
    m_windows.reset();
    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop);
    m_main = &m_windows->mainWindow();
}

void TestVisitorOptions::controlsFollowTheirOptions()
{
    auto *tabs = control<QTabWidget>("TabControl1");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Step 3 - Visitor Options"));
    // A fresh start has every visitor option off.
    for (const char *name :
         {"ReducedMotionCBX", "StopAfterCBX", "AlertedRedirectCBX", "RotateCBX", "FaviconBadgeCBX", "ClockTimingCBX",
          "AnalyticsCBX", "TitlePlaceholderCBX", "WelcomeBackCBX", "SoundAfterClickCBX", "LanguagesCBX"})
        QVERIFY2(!control<QCheckBox>(name)->isChecked(), name);
    // How often: only with "Activate only once", and the days only for "every few days".
    auto *onceScope = control<QComboBox>("OnceScopeCB");
    auto *onceDays = control<QComboBox>("OnceDaysCB");
    // Index 2 of OnceScopeCB is the choice that enables the days list, as checked below.
    QCOMPARE(onceScope->currentText(), QStringLiteral("each page view"));
    // 365 choices, from 1 day to "365 days".
    QCOMPARE(onceDays->count(), 365);
    QCOMPARE(onceDays->itemText(364), QStringLiteral("365 days"));
    QVERIFY(!onceScope->isEnabled() && !onceDays->isEnabled());
    control<QCheckBox>("OnceCBX")->click();
    QVERIFY(onceScope->isEnabled() && !onceDays->isEnabled());
    onceScope->setCurrentIndex(2);
    QVERIFY(onceDays->isEnabled());
    auto *welcomeTime = control<QComboBox>("WelcomeBackCB");
    auto *welcome = control<QLineEdit>("WelcomeBackEdit");
    QCOMPARE(welcomeTime->currentText(), QStringLiteral("3 seconds"));
    QCOMPARE(welcomeTime->count(), 10);
    QCOMPARE(welcome->text(), QStringLiteral("Welcome back!"));
    QVERIFY(!welcomeTime->isEnabled() && !welcome->isEnabled());
    control<QCheckBox>("WelcomeBackCBX")->click();
    QVERIFY(welcomeTime->isEnabled() && welcome->isEnabled());
    auto *stopAfter = control<QComboBox>("StopAfterCB");
    QCOMPARE(stopAfter->currentText(), QStringLiteral("5 minutes"));
    QCOMPARE(stopAfter->count(), 8);
    auto *list = control<QListWidget>("RotateMessagesList");
    auto *add = control<QPushButton>("RotateAddBtn");
    auto *remove = control<QPushButton>("RotateRemoveBtn");
    // What belongs to an option that is off cannot be changed.
    QVERIFY(!stopAfter->isEnabled());
    QVERIFY(!list->isEnabled() && !add->isEnabled() && !remove->isEnabled());

    // Each option's checkbox enables only its own controls.
    control<QCheckBox>("StopAfterCBX")->click();
    QVERIFY(stopAfter->isEnabled());
    control<QCheckBox>("RotateCBX")->click();
    QVERIFY(list->isEnabled() && add->isEnabled());
    // Remove stays disabled while the list is empty and is enabled by the first message.
    QVERIFY(!remove->isEnabled()); // nothing to remove
    m_main->addRotationMessage(QStringLiteral("Sale"));
    QCOMPARE(listed(list), QStringList{QStringLiteral("Sale")});
    QVERIFY(remove->isEnabled());
}

void TestVisitorOptions::rotatingMessageFromSavedMessages()
{
    control<QLineEdit>("MessageEdit")->setText(QStringLiteral("Main message"));
    control<QCheckBox>("RotateCBX")->click();
    SavedMessagesDialog &dialog = m_windows->savedMessages();
    // Schedules, on a zero timer, the filling in and OK of the Saved Messages dialog; the timer
    // fires once the next click has opened the dialog and is waiting in it.
    const auto choose = [&dialog](const QString &text) {
        QTimer::singleShot(0, &dialog, [&dialog, text] {
            QVERIFY(dialog.isVisible());
            dialog.findChild<QLineEdit *>(QStringLiteral("WordEdit"))->setText(text);
            dialog.findChild<QPushButton *>(QStringLiteral("OkBtn"))->click();
        });
    };
    choose(QStringLiteral("Second"));
    control<QPushButton>("RotateAddBtn")->click();
    choose(QStringLiteral("Third"));
    control<QPushButton>("RotateAddBtn")->click();
    QCOMPARE(listed(control<QListWidget>("RotateMessagesList")),
             (QStringList{QStringLiteral("Second"), QStringLiteral("Third")}));
    // Adding to the rotation leaves the main message as it was.
    QCOMPARE(control<QLineEdit>("MessageEdit")->text(), QStringLiteral("Main message"));

    // "Titles" still answers the page title message.
    choose(QStringLiteral("New main"));
    // Titles shares the dialog but fills MessageEdit, not the rotation list.
    control<QPushButton>("TitlesBtn")->click();
    QCOMPARE(control<QLineEdit>("MessageEdit")->text(), QStringLiteral("New main"));
    QCOMPARE(control<QListWidget>("RotateMessagesList")->count(), 2);
    QVERIFY(m_desktop->warnings.isEmpty());
}

void TestVisitorOptions::addRotationMessage_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("warning");
    // The limit is the settings file's 2047 characters for all rotating messages together.
    const QString room = QStringLiteral("There is no room for another rotating message: the settings file keeps at "
                                        "most 2047 characters of them. Remove one first.");
    // Messages are trimmed before adding, so " Sale " becomes "Sale"; a blank one is dropped
    // without a warning.
    QTest::newRow("first") << QStringList() << " Sale " << QStringList{"Sale"} << "";
    QTest::newRow("blank") << QStringList{"Sale"} << "  " << QStringList{"Sale"} << "";
    QTest::newRow("already there") << QStringList{"Sale"} << "Sale" << QStringList{"Sale"}
                                   << "\"Sale\" is already one of the rotating messages.";
    // Four messages of 500 characters and their separators fill the file's value but for a few characters.
    const QStringList four(4, QString(500, QLatin1Char('x')) + QStringLiteral(""));
    // Changing the first character to a, b, c and d keeps the four from being refused as
    // duplicates.
    QStringList distinct = four;
    for (int i = 0; i < 4; ++i)
        distinct[i][0] = QChar(u'a' + i);
    // 2000 characters plus 40 more fit within 2047 with the separators; 50 more would not, as the
    // next row shows.
    QTest::newRow("just fits") << distinct << QStringLiteral("1234567890123456789012345678901234567890")
                               << (distinct + QStringList{"1234567890123456789012345678901234567890"}) << "";
    QTest::newRow("does not fit") << distinct << QString(50, QLatin1Char('y')) << distinct << room;
}

void TestVisitorOptions::addRotationMessage()
{
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    QFETCH(QString, warning);
    // The rotation list only takes messages with its option on.
    control<QCheckBox>("RotateCBX")->click();
    for (const QString &m : before)
        m_main->addRotationMessage(m);
    QCOMPARE(listed(control<QListWidget>("RotateMessagesList")), before);
    m_main->addRotationMessage(added);
    QCOMPARE(listed(control<QListWidget>("RotateMessagesList")), after);
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestVisitorOptions::removeRotationMessage()
{
    control<QCheckBox>("RotateCBX")->click();
    for (const char *m : {"One", "Two", "Three"})
        m_main->addRotationMessage(QString::fromLatin1(m));
    auto *list = control<QListWidget>("RotateMessagesList");
    // Row 1 is "Two", the middle message.
    list->setCurrentRow(1);
    control<QPushButton>("RotateRemoveBtn")->click();
    QCOMPARE(listed(list), (QStringList{QStringLiteral("One"), QStringLiteral("Three")}));
    // Removing row 1 of three leaves row 1 selected, now "Three".
    QCOMPARE(list->currentRow(), 1); // the next one, ready for another Remove
    control<QPushButton>("RotateRemoveBtn")->click();
    // Two more clicks empty the list, so a row stays selected after each removal.
    control<QPushButton>("RotateRemoveBtn")->click();
    QCOMPARE(list->count(), 0);
    // With nothing left to remove, Remove is disabled again.
    QVERIFY(!control<QPushButton>("RotateRemoveBtn")->isEnabled());
}

void TestVisitorOptions::typedRotationMessage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("warning");
    using Answers = QList<std::optional<QString>>;
    const QStringList two{"One", "Two"};
    QTest::newRow("add") << "RotateNewBtn" << Answers{QStringLiteral(" Typed ")} << QStringList{"One", "Two", "Typed"}
                         << "";
    // An empty optional is a cancelled question: the list is unchanged and nothing is said.
    QTest::newRow("add cancelled") << "RotateNewBtn" << Answers{std::nullopt} << two << "";
    QTest::newRow("add one already there") << "RotateNewBtn" << Answers{QStringLiteral("One")} << two
                                           << "\"One\" is already one of the rotating messages.";
    QTest::newRow("edit") << "RotateEditBtn" << Answers{QStringLiteral("Second")} << QStringList{"One", "Second"} << "";
    QTest::newRow("edit cancelled") << "RotateEditBtn" << Answers{std::nullopt} << two << "";
    // " Two " trims to the old text, so nothing changes and nothing is said.
    QTest::newRow("edit unchanged") << "RotateEditBtn" << Answers{QStringLiteral(" Two ")} << two << "";
    QTest::newRow("edit to blank") << "RotateEditBtn" << Answers{QStringLiteral("  ")} << two
                                   << "A rotating message cannot be empty. To take it out of the list, use Remove.";
    QTest::newRow("edit to another one") << "RotateEditBtn" << Answers{QStringLiteral("One")} << two
                                         << "\"One\" is already one of the rotating messages.";
    // 2100 characters is more than the 2047 the settings file keeps, even alone.
    QTest::newRow("edit too long") << "RotateEditBtn" << Answers{QString(2100, QLatin1Char('z'))} << two
                                   << "The changed message does not fit: the settings file keeps at most 2047 "
                                      "characters of the rotating messages. Make it shorter, or remove another one "
                                      "first.";
}

// The rotating messages typed on the page: Add asks for a new one, Edit for the selected one's new
// text (it shows the old text first); a refused text leaves the list as it was and says why.
void TestVisitorOptions::typedRotationMessage()
{
    QFETCH(QString, button);
    QFETCH(QList<std::optional<QString>>, answers);
    QFETCH(QStringList, after);
    QFETCH(QString, warning);
    control<QCheckBox>("RotateCBX")->click();
    for (const char *m : {"One", "Two"})
        m_main->addRotationMessage(QString::fromLatin1(m));
    auto *list = control<QListWidget>("RotateMessagesList");
    // Edit acts on the selected row, here "Two", whose text is offered as the default answer.
    list->setCurrentRow(1);
    m_desktop->textAnswers = answers;
    auto *clicked = control<QPushButton>(qPrintable(button));
    QVERIFY(clicked->isEnabled());
    clicked->click();
    // Each button asks exactly one question, answered from the fake desktop's queue.
    QCOMPARE(m_desktop->textQuestions.size(), 1);
    QCOMPARE(m_desktop->textQuestions.constFirst().defaultText,
             button == QLatin1String("RotateEditBtn") ? QStringLiteral("Two") : QString());
    QCOMPARE(listed(list), after);
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

void TestVisitorOptions::languageMessage_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("warning");
    // The first Add in languageMessage always adds this entry, so each row tests its answer
    // against a table that has one.
    const QStringList one{"de=Komm zurück!"};
    const auto notOne = [](const QString &text) {
        return QStringLiteral("\"%1\" is not a language and a message. Write a language tag such as de, fr-CA or "
                              "zh-Hant, then = and the message, as in de=Komm zurück!")
            .arg(text);
    };
    // Spaces around the tag, the = and the message are trimmed.
    QTest::newRow("added") << " fr-CA = Reviens vite! " << QStringList{"de=Komm zurück!", "fr-CA=Reviens vite!"} << "";
    QTest::newRow("script and region") << "zh-Hant-TW=回來" << QStringList{"de=Komm zurück!", "zh-Hant-TW=回來"} << "";
    QTest::newRow("blank: nothing") << "  " << one << "";
    QTest::newRow("no tag") << "Komm zurück!" << one << notOne("Komm zurück!");
    QTest::newRow("not a tag") << "german=Komm" << one << notOne("german=Komm");
    QTest::newRow("underscore") << "fr_CA=Reviens" << one << notOne("fr_CA=Reviens");
    QTest::newRow("no message") << "fr=" << one << notOne("fr=");
    // Tags are compared without regard to case, so "DE" clashes with "de".
    QTest::newRow("the same tag") << "DE=Hallo" << one << "There is a message for \"DE\" already. Remove it first.";
}

// Messages by language are typed as tag=message; the tag is checked as a language tag, and a
// refused entry leaves the table as it was and says why.
void TestVisitorOptions::languageMessage()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, after);
    QFETCH(QString, warning);
    control<QCheckBox>("LanguagesCBX")->click();
    // One answer for each of the two clicks below, in order.
    m_desktop->textAnswers = {QStringLiteral("de=Komm zurück!"), answer};
    control<QPushButton>("LanguageAddBtn")->click();
    control<QPushButton>("LanguageAddBtn")->click();
    QCOMPARE(listed(control<QListWidget>("LanguageMessagesList")), after);
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    auto *remove = control<QPushButton>("LanguageRemoveBtn");
    QVERIFY(remove->isEnabled());
    control<QListWidget>("LanguageMessagesList")->setCurrentRow(0);
    remove->click();
    // Removing row 0 takes away the first entry, "de=Komm zurück!", leaving the rest.
    QCOMPARE(listed(control<QListWidget>("LanguageMessagesList")), after.mid(1));
}

void TestVisitorOptions::optionsReachCodeAndFile()
{
    control<QLineEdit>("MessageEdit")->setText(QStringLiteral("Come back!"));
    control<QCheckBox>("FaviconBadgeCBX")->click();
    control<QCheckBox>("RotateCBX")->click();
    m_main->addRotationMessage(QStringLiteral("'Quoted'"));
    control<QCheckBox>("StopAfterCBX")->click();
    // Index 0 is "1 minute", which appears in the code as 60000 milliseconds.
    control<QComboBox>("StopAfterCB")->setCurrentIndex(0);
    control<QPushButton>("GenerateBtn")->click();
    const QString code = control<QPlainTextEdit>("EmbedMemo")->toPlainText();
    QVERIFY(code.contains(QStringLiteral("qb_Mark(true)")));
    // The main message comes first in the array, and a single quote in a message is escaped with a
    // backslash.
    QVERIFY(code.contains(QStringLiteral("var qb_Messages = ['Come back!','\\'Quoted\\''];")));
    QVERIFY(code.contains(QStringLiteral("var qb_StopAfter = 60000;")));
    const QByteArray file = readBytes(m_context.paths.settingsFile);
    QVERIFY(file.contains("\nFaviconBadgeCBX=1\n"));
    // The list's value is written in double quotes, so its single quotes are kept as they are.
    QVERIFY(file.contains("\nRotateMessagesList=\"'Quoted'\"\n"));
    QVERIFY(file.contains("\nStopAfterCB=0\n"));

    // A restart shows them again, and "Defaults" takes them all back.
    newWindows();
    QVERIFY(control<QCheckBox>("FaviconBadgeCBX")->isChecked());
    QCOMPARE(control<QComboBox>("StopAfterCB")->currentText(), QStringLiteral("1 minute"));
    QCOMPARE(listed(control<QListWidget>("RotateMessagesList")), QStringList{QStringLiteral("'Quoted'")});
    // Defaults clears every option and the rotation list, as well as the main message.
    control<QPushButton>("DefaultsBtn")->click();
    QVERIFY(!control<QCheckBox>("FaviconBadgeCBX")->isChecked());
    QCOMPARE(control<QComboBox>("StopAfterCB")->currentText(), QStringLiteral("5 minutes"));
    QCOMPARE(control<QListWidget>("RotateMessagesList")->count(), 0);
    control<QLineEdit>("MessageEdit")->setText(QStringLiteral("Come back!")); // "Defaults" emptied it
    control<QPushButton>("GenerateBtn")->click();
    EmbedSettings classic;
    classic.message = QStringLiteral("Come back!");
    // With the defaults, the code is the same as EmbedGenerator makes from settings holding only
    // the message.
    QCOMPARE(control<QPlainTextEdit>("EmbedMemo")->toPlainText(), EmbedGenerator::generate(classic).code);
}

void TestVisitorOptions::shortcutsTickTheOptions_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("option");
    QTest::newRow("Alt+M") << int(Qt::Key_M) << "ReducedMotionCBX";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "StopAfterCBX";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "AlertedRedirectCBX";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << "RotateCBX";
    QTest::newRow("Alt+I") << int(Qt::Key_I) << "FaviconBadgeCBX";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << "ClockTimingCBX";
    QTest::newRow("Alt+K") << int(Qt::Key_K) << "AnalyticsCBX";
    QTest::newRow("Alt+U") << int(Qt::Key_U) << "TitlePlaceholderCBX";
    QTest::newRow("Alt+W") << int(Qt::Key_W) << "WelcomeBackCBX";
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << "SoundAfterClickCBX";
    QTest::newRow("Alt+X") << int(Qt::Key_X) << "LanguagesCBX";
}

// With the page in view, each option's letter ticks it, and none of them reaches a control of
// another page.
void TestVisitorOptions::shortcutsTickTheOptions()
{
    QFETCH(int, key);
    QFETCH(QString, option);
    // Shows the page that holds TabControl1 and, in it, Step 3, where the letters belong.
    control<QTabWidget>("MainTabControl")->setCurrentIndex(1);
    control<QTabWidget>("TabControl1")->setCurrentIndex(2);
    m_main->show();
    // Keyboard shortcuts only reach an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    const QString message = control<QLineEdit>("MessageEdit")->text();
    QTest::keyClick(m_main, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(m_main->findChild<QCheckBox *>(option)->isChecked());
    // The shortcut must not switch tabs or type into MessageEdit on another page.
    QCOMPARE(control<QTabWidget>("TabControl1")->currentIndex(), 2);
    QCOMPARE(control<QLineEdit>("MessageEdit")->text(), message);
}

QTEST_MAIN(TestVisitorOptions)
#include "tst_visitoroptions.moc"
