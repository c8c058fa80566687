/*
 * Exercises the main window end to end through its named child widgets. Each test gets a fresh
 * temporary program folder, a fake desktop that records warnings, questions, file dialogs,
 * clipboard writes and opened addresses, and a new window from newForm. The server address is a
 * refused local port, so nothing leaves the machine. Tests type into or click the controls, then
 * check the fake desktop's records, the settings file on disk or the memo. Tests that change the
 * context's paths build the window again afterwards. Data rows carry FormTweak lambdas that set up
 * or act on the window.
 */
#include "ClosedPort.h"
#include "core/embed/EmbedGenerator.h"
#include "core/embed/SoundCatalog.h"
#include "core/program/ProgramContext.h"
#include "core/settings/IniFile.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsStore.h"
#include "core/settings/WorkingFolder.h"
#include "core/text/TextRules.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/sounds/SoundBackend.h"
#include "gui/sounds/SoundPlayer.h"
#include "gui/widgets/AccessibleControls.h"
#include "gui/widgets/FieldHint.h"
#include "gui/widgets/MessageBar.h"
#include "gui/widgets/WindowPlacement.h"
#include "TestFiles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

using FormTweak = std::function<void(MainWindow &)>;
// Registered so that a std::function can be a QTest data column, which lets each row carry a step
// to run on the window.
Q_DECLARE_METATYPE(FormTweak)

namespace {

// Plays nothing: records what it was asked and, if told to, reports a failure as the plugin would.
class ScriptedBackend : public SoundBackend
{
public:
    // Records the source and volume in call order. If a failure is set and a handler is installed,
    // the handler is called at once, inside play.
    void play(const QUrl &source, float volume) override
    {
        played << source;
        volumes << volume;
        if (failure && onFailure)
            onFailure(*failure);
    }
    // The player installs its handler here, and only then can a scripted failure reach it.
    void setFailureHandler(FailureHandler handler) override { onFailure = std::move(handler); }
    // No real player object stands behind this backend.
    QObject *currentPlayer() const override { return nullptr; }

    // Empty means that play succeeds.
    std::optional<Failure> failure;
    FailureHandler onFailure;
    QList<QUrl> played;
    QList<float> volumes;
};

// The exact text the window must hand to the fake desktop's confirmation when closing with code in
// the memo.
const QString kCloseQuestion = QStringLiteral(
    "Do you want to save your data? Click \"YES\" and use the Save button to save the data, or click \"NO\" to close "
    "the software.");

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void designValues();
    void accessibleNames_data();
    void accessibleNames();
    void generate_data();
    void generate();
    void generateFillsMemoAndSavesSettings();
    void closeQuestion_data();
    void closeQuestion();
    void closeWhenSettingsCannotBeSaved_data();
    void closeWhenSettingsCannotBeSaved();
    void unreadableSettingsFileIsKept_data();
    void unreadableSettingsFileIsKept();
    void fileMenuOnAnyMouseButton_data();
    void fileMenuOnAnyMouseButton();
    void statusNoteClearsWithItsTimer();
    void showFormCenter();
    void everySettingIsBoundToOneControl();
    void settingsRoundTrip();
    void startsFromAnotherCurrentFolder();
    void defaultsRestoreAndSave();
    void messageLengthAgainstWhatIsKept_data();
    void messageLengthAgainstWhatIsKept();
    void defaultsCanBeUndone_data();
    void defaultsCanBeUndone();
    void openWorkingFolder();
    void copyAndClear();
    void saveToTextFile_data();
    void saveToTextFile();
    void saveAsksBeforeReplacingForcedName_data();
    void saveAsksBeforeReplacingForcedName();
    void saveIntoMissingFolderReportsError();
    void preview();
    void testRedirect_data();
    void testRedirect();
    void headerButtonsOpenTheirPages();
    void soundGate_data();
    void soundGate();
    void playButtons_data();
    void playButtons();
    void staleBarAppears_data();
    void staleBarAppears();
    void staleBarHides_data();
    void staleBarHides();
    void fieldHints_data();
    void fieldHints();
    void fieldHintsFollowTheModel();
    void warningsRevealTheField_data();
    void warningsRevealTheField();
    void noBreakSpaceSurvives_data();
    void noBreakSpaceSurvives();
    void soundNamesKeepTheStoredIndex();
    void soundListOpensWithTenEntries();
    void soundControlsFollowEnableSound();
    void previewFailureReachesStatusLine_data();
    void previewFailureReachesStatusLine();
    void focusAtStart();
    void minimumSizeFitsTheScreen_data();
    void minimumSizeFitsTheScreen();
    void settingsPagesScrollInASmallWindow();
    void headingShortcutsReachTheirFields_data();
    void headingShortcutsReachTheirFields();

private:
    // Builds a window from the current context, desktop and working folder. Tests call it again
    // after changing the context's paths, and their checks expect the new window to use the
    // changed paths.
    std::unique_ptr<MainWindow> newForm();

    // Stands in for the program's install folder; the settings file, the preview page and the
    // default working folder all sit inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    // Built from the settings file and the default working folder; tests compare its path with the
    // folder a save went to.
    std::unique_ptr<WorkingFolder> m_workingFolder;
    std::unique_ptr<MainWindow> m_form;
};

void TestMainWindow::initTestCase()
{
    // As the program's start does.
    installAccessibleControls();
}

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The maker's server is a port on this machine that refuses, so nothing leaves it.
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("https://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    // Built before the window, because the window is given a reference to it.
    m_workingFolder = std::make_unique<WorkingFolder>(m_context.paths.settingsFile, m_context.paths.defaultWorkingDir);
    m_form = newForm();
}

void TestMainWindow::cleanup()
{
    // The window goes first, then the working folder and desktop it refers to, and the temporary
    // folder last.
    m_form.reset();
    m_workingFolder.reset();
    m_desktop.reset();
    m_dir.reset();
}

std::unique_ptr<MainWindow> TestMainWindow::newForm()
{
    return std::make_unique<MainWindow>(m_context, *m_desktop, *m_workingFolder);
}

void TestMainWindow::designValues()
{
    MainWindow &f = *m_form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Quorble - v1.0.0.9"));
    // The 800 x 600 design is fitted to the primary screen's available area, so it stays 800 x 600
    // on a large screen.
    QCOMPARE(f.minimumSize(), fittedMinimumSize(QSize(800, 600), QGuiApplication::primaryScreen()->availableSize()));
    QCOMPARE(findNamed<QLineEdit>(f, "ActivationDelayEdit")->text(), QStringLiteral("3"));
    QVERIFY(!findNamed<QCheckBox>(f, "OnceCBX")->isChecked());
    QVERIFY(findNamed<QCheckBox>(f, "PulsateCBX")->isChecked());
    QCOMPARE(findNamed<QLineEdit>(f, "PulseDelayEdit")->text(), QStringLiteral("1"));
    QVERIFY(findNamed<QLineEdit>(f, "MessageEdit")->text().isEmpty());
    QVERIFY(findNamed<QLineEdit>(f, "RedirectEdit")->text().isEmpty());
    QVERIFY(findNamed<QCheckBox>(f, "EnableSoundCBX")->isChecked());
    QCOMPARE(findNamed<QComboBox>(f, "VolumeCB")->currentText(), QStringLiteral("80%"));
    QCOMPARE(findNamed<QComboBox>(f, "SoundCB")->currentText(), QStringLiteral("Sound 1 - slow spring board"));
    // Twenty sounds, of which the list shows ten at a time; soundListOpensWithTenEntries checks
    // the opened popup.
    QCOMPARE(findNamed<QComboBox>(f, "SoundCB")->count(), 20);
    QCOMPARE(findNamed<QComboBox>(f, "SoundCB")->maxVisibleItems(), 10);
    QCOMPARE(findNamed<QComboBox>(f, "RepeatCB")->currentText(), QStringLiteral("3 times"));
    QCOMPARE(findNamed<QComboBox>(f, "RepeatCB")->count(), 9);
    QCOMPARE(findNamed<QLineEdit>(f, "SoundDelayEdit")->text(), QStringLiteral("30"));
    QVERIFY(findNamed<QLineEdit>(f, "CustomSoundEdit")->text().isEmpty());
    QCOMPARE(findNamed<QTabWidget>(f, "TabControl1")->currentIndex(), 0);
    QCOMPARE(findNamed<QTabWidget>(f, "TabControl1")->tabText(0), QStringLiteral("Step 1 - Main Settings"));
    QCOMPARE(findNamed<QTabWidget>(f, "TabControl1")->tabText(1), QStringLiteral("Step 2 - Sound Settings"));
    QCOMPARE(findNamed<QTabWidget>(f, "MainTabControl")->tabText(0), QStringLiteral("Welcome"));
    QCOMPARE(findNamed<QTabWidget>(f, "MainTabControl")->tabText(1), QStringLiteral("Code Generator"));
    QVERIFY(findNamed<QLabel>(f, "StatusLabel1")->text().isEmpty());
    QCOMPARE(findNamed<QTimer>(f, "HintTimer")->interval(), 3000);
    QVERIFY(!findNamed<QTimer>(f, "HintTimer")->isActive());
    // With no settings file yet, the working folder is the program folder.
    QCOMPARE(m_workingFolder->path(), m_context.paths.programDir);
    QVERIFY(!QFile::exists(m_context.paths.settingsFile)); // nothing is written by merely starting

    QStringList menu;
    // Separators become "-", so the expected list fixes both the order of the items and the places
    // of the separators. Every other item must have an icon.
    for (QAction *a : findNamed<QMenu>(f, "FilePopup")->actions()) {
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (!a->isSeparator())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    }
    QCOMPARE(menu, (QStringList{"Copy to clipboard", "Copy with nonce placeholder", "Save to txt file",
                                "Save as script file...", "-", "Content-Security-Policy...", "-",
                                "Open last working folder", "Open install folder", "-", "Clear"}));
}

void TestMainWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // the text beside it that screen readers get as its label; empty: none checked
    QTest::newRow("activation") << "ActivationDelayEdit"
                                << "Activation delay:"
                                << "Activation delay:";
    QTest::newRow("once") << "OnceCBX"
                          << "Activate only once" << QString();
    QTest::newRow("pulsate") << "PulsateCBX"
                             << "Pulsate page title" << QString();
    QTest::newRow("pulse delay") << "PulseDelayEdit"
                                 << "Pulsating delay:" << QString();
    QTest::newRow("message") << "MessageEdit"
                             << "Page title message:" << QString();
    QTest::newRow("redirect") << "RedirectEdit"
                              << "Redirect URL:" << QString();
    QTest::newRow("enable sound") << "EnableSoundCBX"
                                  << "Enable notification sound" << QString();
    QTest::newRow("volume") << "VolumeCB"
                            << "Notification sound volume:"
                            << "Notification sound volume:";
    // The sound sentence's words label its three controls; their names say what each one holds.
    QTest::newRow("sound") << "SoundCB"
                           << "Sound"
                           << "Play";
    QTest::newRow("repeat") << "RepeatCB"
                            << "Repetitions"
                            << "and repeat";
    QTest::newRow("sound delay") << "SoundDelayEdit"
                                 << "Delay between sounds (seconds)"
                                 << "delayed every";
    QTest::newRow("play sound") << "PlayBtn"
                                << "Play the chosen sound" << QString();
    QTest::newRow("play custom sound") << "PlayCustomSoundBtn"
                                       << "Play the custom sound file" << QString();
    QTest::newRow("custom sound") << "CustomSoundEdit"
                                  << "Custom sound file link:"
                                  << "Custom sound file link:";
    QTest::newRow("stop after time") << "StopAfterCB"
                                     << "Stop after how long" << QString();
    QTest::newRow("embed code") << "EmbedMemo"
                                << "Embed code:"
                                << "Embed code:";
    QTest::newRow("close") << "CloseBtn"
                           << "Close the software" << QString();
    QTest::newRow("about") << "AboutBtn"
                           << "Software information" << QString();
    QTest::newRow("help") << "HelpBtn"
                          << "Help videos & support" << QString();
    QTest::newRow("home") << "FernwickBtn"
                          << "Fernwick Software home page" << QString();
    QTest::newRow("logo") << "BannerImage"
                          << "Quorble - tab title alerts" << QString();
}

void TestMainWindow::accessibleNames()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(QString, label);
    auto *w = m_form->findChild<QWidget *>(objectName);
    QVERIFY(w);
    QCOMPARE(w->accessibleName(), name);
    // The name is checked twice: on the widget, and through the accessibility interface that a
    // screen reader queries.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    // Lists too: the toolkit alone would name a list after its current entry.
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Only rows with a label column check the Label relation, and the first related object must
    // carry the expected text.
    if (!label.isEmpty()) {
        const auto labels = iface->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), label);
    }
}

void TestMainWindow::generate_data()
{
    QTest::addColumn<FormTweak>("tweak");
    QTest::addColumn<QString>("warning"); // empty: code is generated
    // Each check in generate starts on Step 2, so 0 means the window turned back to Step 1.
    QTest::addColumn<int>("pageAfter");   // the page shown, starting from Step 2
    const QString act = QStringLiteral("The activation delay value is invalid. Enter a number value. Example: 3");
    const QString pulse = QStringLiteral("The Pulsating delay value is invalid. Enter a number value. Example: 1");
    const QString sound = QStringLiteral("The sound delay value is invalid. Enter a number value. Example: 30");
    const QString msg = QStringLiteral("You must enter a page title message");
    // A valid form generates and stays on Step 2.
    QTest::newRow("valid") << FormTweak([](MainWindow &) {}) << QString() << 1;
    // 1.5 is not a whole number; activation fails, and the window turns to Step 1, where that
    // field is.
    QTest::newRow("bad activation delay") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "ActivationDelayEdit")->setText(QStringLiteral("1.5"));
    }) << act << 0;
    // A unit after the number makes the pulsating delay invalid.
    QTest::newRow("bad pulsating delay") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "PulseDelayEdit")->setText(QStringLiteral("5s"));
    }) << pulse << 0;
    // An empty sound delay fails; that field is on Step 2, so the page does not change.
    QTest::newRow("bad sound delay stays on step 2")
        << FormTweak([](MainWindow &f) { findNamed<QLineEdit>(f, "SoundDelayEdit")->setText(QString()); }) << sound
        << 1;
    // A message made of blanks counts as no message.
    QTest::newRow("blank message") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("   "));
    }) << msg << 0;
    // A well-formed whole number past the accepted range gets the same warning as malformed text.
    QTest::newRow("delay past the range") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "ActivationDelayEdit")->setText(QStringLiteral("2147484"));
    }) << act << 0;
    // Two fields fail, but only one warning comes, the sound delay's, so that check runs before
    // the message check and the window stays on Step 2.
    QTest::newRow("first failure only") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "SoundDelayEdit")->setText(QStringLiteral("x"));
        findNamed<QLineEdit>(f, "MessageEdit")->clear();
    }) << sound << 1;
}

void TestMainWindow::generate()
{
    QFETCH(FormTweak, tweak);
    QFETCH(QString, warning);
    QFETCH(int, pageAfter);
    MainWindow &f = *m_form;
    // A valid message is set first, so that only the row's tweak can cause a failure.
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come back!"));
    // Known old output, to prove that a failed generation leaves the memo alone.
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("old output"));
    tweak(f);
    findNamed<QTabWidget>(f, "TabControl1")->setCurrentIndex(1);
    QTest::mouseClick(findNamed<QPushButton>(f, "GenerateBtn"), Qt::LeftButton);
    QCOMPARE(findNamed<QTabWidget>(f, "TabControl1")->currentIndex(), pageAfter);
    if (warning.isEmpty()) {
        QVERIFY(m_desktop->warnings.isEmpty());
        QVERIFY(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText().startsWith(QStringLiteral("<script>")));
        // A successful generation also saves the settings file; a failed one writes no file.
        QVERIFY(QFile::exists(m_context.paths.settingsFile));
    } else {
        QCOMPARE(m_desktop->warnings, QStringList{warning});
        QCOMPARE(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText(), QStringLiteral("old output"));
        QVERIFY(!QFile::exists(m_context.paths.settingsFile));
    }
}

void TestMainWindow::generateFillsMemoAndSavesSettings()
{
    MainWindow &f = *m_form;
    // Blanks on both sides: the generated code gets the trimmed text, while the file keeps it as
    // typed.
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("  Don't miss out! "));
    findNamed<QLineEdit>(f, "CustomSoundEdit")->setText(QStringLiteral("/sounds/alert.mp3"));
    findNamed<QComboBox>(f, "RepeatCB")->setCurrentIndex(0);
    findNamed<QPushButton>(f, "GenerateBtn")->click();
    // The expected code comes from the generator's defaults, with only the three changed fields
    // set.
    EmbedSettings s;
    s.message = QStringLiteral("Don't miss out!");
    s.customSound = QStringLiteral("/sounds/alert.mp3");
    s.repeatIndex = 0;
    QCOMPARE(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText(), EmbedGenerator::generate(s).code);
    // Reading through IniFile gives the value without its outer blanks, while the raw bytes below
    // keep them, so both checks are needed.
    const IniFile ini(m_context.paths.settingsFile);
    QCOMPARE(ini.readString(QStringLiteral("SETTINGS"), QStringLiteral("MessageEdit"), QString()),
             QStringLiteral("Don't miss out!"));
    QCOMPARE(ini.readInteger(QStringLiteral("SETTINGS"), QStringLiteral("RepeatCB"), -1), 0);
    // The settings are written as typed, blanks included.
    QVERIFY(readBytes(m_context.paths.settingsFile).contains("MessageEdit=  Don't miss out! \n"));
}

void TestMainWindow::closeQuestion_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QKeySequence>("keys"); // empty: the window manager's close
    const QString code = QStringLiteral("<script></script>");
    // Empty or blank-only output has nothing to lose: no question is asked, and the window closes.
    QTest::newRow("empty output") << QString() << QList<bool>{} << false << true << QKeySequence();
    QTest::newRow("only blanks and breaks")
        << QStringLiteral("  \n\t\n ") << QList<bool>{} << false << true << QKeySequence();
    // Yes means "stay and save by hand", so the window stays open; No closes it.
    QTest::newRow("code, answer yes") << code << QList<bool>{true} << true << false << QKeySequence();
    QTest::newRow("code, answer no") << code << QList<bool>{false} << true << true << QKeySequence();
    // Without a window manager the keyboard closes the window, through the same question.
    QTest::newRow("Ctrl+Q, answer yes") << code << QList<bool>{true} << true << false
                                        << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+Q, answer no") << code << QList<bool>{false} << true << true
                                       << QKeySequence(Qt::CTRL | Qt::Key_Q);
    // Escape goes through the same question as the window manager's close.
    QTest::newRow("Escape, answer yes") << code << QList<bool>{true} << true << false << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Escape, empty output")
        << QString() << QList<bool>{} << false << true << QKeySequence(Qt::Key_Escape);
}

void TestMainWindow::closeQuestion()
{
    QFETCH(QString, memo);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(QKeySequence, keys);
    MainWindow &f = *m_form;
    f.show();
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(memo);
    auto *message = findNamed<QLineEdit>(f, "MessageEdit");
    // A typed message lets the check below see whether a close that goes ahead wrote the settings.
    message->setText(QStringLiteral("typed"));
    // Each question takes the next answer from this queue; an empty queue means no question is
    // expected.
    m_desktop->confirmAnswers = answers;
    if (keys.isEmpty()) {
        // With no keys, close() is called directly, and its result is whether the close went
        // ahead.
        QCOMPARE(f.close(), closed);
    } else {
        // The key goes to a focused field on the Code Generator page with the window active, as a
        // user would press it.
        findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        message->setFocus();
        QTest::keySequence(message, keys);
    }
    // The question is asked exactly once, or not at all for blank output.
    QCOMPARE(m_desktop->confirmations, asked ? QStringList{kCloseQuestion} : QStringList{});
    QCOMPARE(f.isVisible(), !closed);
    // Only a close that goes ahead writes the settings.
    QCOMPARE(QFile::exists(m_context.paths.settingsFile), closed);
    if (closed)
        QVERIFY(readBytes(m_context.paths.settingsFile).contains("MessageEdit=typed\n"));
}

void TestMainWindow::closeWhenSettingsCannotBeSaved_data()
{
    QTest::addColumn<bool>("closeAnyway");
    QTest::newRow("close anyway") << true;
    QTest::newRow("stay open") << false;
}

void TestMainWindow::closeWhenSettingsCannotBeSaved()
{
    QFETCH(bool, closeAnyway);
    // A folder that does not exist, so saving the settings on close fails.
    m_context.paths.settingsFile = m_dir->filePath(QStringLiteral("missing-folder/quorble.ini"));
    m_form = newForm();
    MainWindow &f = *m_form;
    f.show();
    m_desktop->confirmAnswers = {closeAnyway};
    // The failure is reported once, naming the file; the user's answer then decides whether the
    // window closes.
    QCOMPARE(f.close(), closeAnyway);
    QCOMPARE(m_desktop->errors.size(), 1);
    QVERIFY(m_desktop->errors.first().contains(m_context.paths.settingsFile));
    QCOMPARE(m_desktop->confirmations.size(), 1);
}

void TestMainWindow::unreadableSettingsFileIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("too large") << "too large";
}

// A settings file that cannot be read is reported once at start; nothing in the run writes over it,
// and closing asks no question about settings that could not be saved.
void TestMainWindow::unreadableSettingsFileIsKept()
{
    QFETCH(QString, kind);
    const QString path = m_context.paths.settingsFile;
    QByteArray content;
    if (kind == "fifo") {
        // A FIFO in place of the settings file: the path exists, but it is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        // A folder with the settings file's name.
        QVERIFY(QDir(m_dir->path()).mkdir(QFileInfo(path).fileName()));
    } else {
        // Valid settings followed by 16 MiB of comment; the window must reject the whole file, so
        // MessageEdit=mine must not appear in the field.
        content = "[SETTINGS]\nMessageEdit=mine\n[Mine]\n; " + QByteArray(16 * 1024 * 1024, 'x') + "\n";
        writeBytes(path, content);
    }
    m_form = newForm();
    MainWindow &f = *m_form;
    // One error at start, naming the path, and the field is left at its default.
    QCOMPARE(m_desktop->errors.size(), 1);
    QVERIFY2(m_desktop->errors.first().contains(path), qPrintable(m_desktop->errors.first()));
    QVERIFY(findNamed<QLineEdit>(f, "MessageEdit")->text().isEmpty());
    f.show();
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("typed"));
    // Generate would normally save the settings, so it is pressed on purpose.
    QTest::mouseClick(findNamed<QPushButton>(f, "GenerateBtn"), Qt::LeftButton);
    // An empty memo, so closing asks nothing about unsaved code.
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->clear();
    // The close goes ahead with no second error and no question, and the file is left as it was.
    QVERIFY(f.close());
    QCOMPARE(m_desktop->errors.size(), 1);
    QCOMPARE(m_desktop->confirmations, QStringList{});
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), kind == "folder");
    // The large file is compared byte for byte; FIFO and folder rows have no content to compare.
    if (!content.isEmpty())
        QCOMPARE(readBytes(path), content);
}

void TestMainWindow::fileMenuOnAnyMouseButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestMainWindow::fileMenuOnAnyMouseButton()
{
    QFETCH(Qt::MouseButton, button);
    MainWindow &f = *m_form;
    // The File button is on the Code Generator page, which must be shown before it can be clicked.
    findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
    // At the top of the test's screen, so the whole menu has room under the button.
    f.move(f.x(), 0);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(!findNamed<QMenu>(f, "FilePopup")->isVisible());
    QTest::mousePress(findNamed<QPushButton>(f, "FileBtn"), button);
    QVERIFY(!findNamed<QMenu>(f, "FilePopup")->isVisible()); // the press alone does nothing
    QTest::mouseRelease(findNamed<QPushButton>(f, "FileBtn"), button);
    // The menu may open only after the event loop has run, so the check retries.
    QTRY_VERIFY(findNamed<QMenu>(f, "FilePopup")->isVisible());
    // Under the button, left edges aligned unless the screen's edge pushes the menu back.
    const QPoint corner =
        findNamed<QPushButton>(f, "FileBtn")->mapToGlobal(QPoint(0, findNamed<QPushButton>(f, "FileBtn")->height()));
    const int screenRight = f.screen()->geometry().right();
    QCOMPARE(findNamed<QMenu>(f, "FilePopup")->pos().y(), corner.y());
    // Clamped at the screen's right edge. For example, a corner at x 1700 on a screen whose right
    // edge is 1919, with a 250-wide menu, gives min(1700, 1920 - 250) = 1670.
    QCOMPARE(findNamed<QMenu>(f, "FilePopup")->pos().x(),
             std::min(corner.x(), screenRight + 1 - findNamed<QMenu>(f, "FilePopup")->width()));
    findNamed<QMenu>(f, "FilePopup")->hide();
    // The keyboard opens the same menu, at the same place, with its first item highlighted.
    findNamed<QPushButton>(f, "FileBtn")->setFocus();
    // Space on the focused button opens the same menu through the keyboard.
    QTest::keyClick(findNamed<QPushButton>(f, "FileBtn"), Qt::Key_Space);
    QTRY_VERIFY(findNamed<QMenu>(f, "FilePopup")->isVisible());
    QCOMPARE(findNamed<QMenu>(f, "FilePopup")->pos().y(), corner.y());
    // CopyMI is the first item and starts highlighted, so Enter acts on it at once.
    QCOMPARE(findNamed<QMenu>(f, "FilePopup")->activeAction(), findNamed<QAction>(f, "CopyMI"));
    findNamed<QMenu>(f, "FilePopup")->hide();
}

void TestMainWindow::statusNoteClearsWithItsTimer()
{
    MainWindow &f = *m_form;
    // Line breaks and blanks around the code are trimmed from what reaches the clipboard.
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("\n  <script>x</script>  \n"));
    findNamed<QPushButton>(f, "CopyBtn")->click();
    QCOMPARE(findNamed<QLabel>(f, "StatusLabel1")->text(), QStringLiteral("The embed code is copied to the clipboard"));
    QCOMPARE(m_desktop->clipboard, QStringLiteral("<script>x</script>"));
    // The note starts a 3-second timer that will clear it.
    QVERIFY(findNamed<QTimer>(f, "HintTimer")->isActive());
    QCOMPARE(findNamed<QTimer>(f, "HintTimer")->interval(), 3000);
    // A second copy while the note shows does not restart the timer.
    const int timerId = findNamed<QTimer>(f, "HintTimer")->timerId();
    // The menu item goes through the same copy as the button.
    findNamed<QAction>(f, "CopyMI")->trigger();
    QCOMPARE(findNamed<QTimer>(f, "HintTimer")->timerId(), timerId);
    // Two copies mean two clipboard writes, even though the timer kept running.
    QCOMPARE(m_desktop->clipboardWrites, 2);
    // The timer's tick clears the line and stops the timer.
    QVERIFY(QMetaObject::invokeMethod(findNamed<QTimer>(f, "HintTimer"), "timeout"));
    QVERIFY(findNamed<QLabel>(f, "StatusLabel1")->text().isEmpty());
    QVERIFY(!findNamed<QTimer>(f, "HintTimer")->isActive());
}

void TestMainWindow::showFormCenter()
{
    MainWindow &f = *m_form;
    f.setGeometry(100, 50, 800, 600);
    QWidget dialog(nullptr, Qt::Dialog);
    dialog.resize(400, 300);
    centerOver(&dialog, &f);
    // The dialog is centred on the window: 100 + 800/2 - 400/2 = 300 and 50 + 600/2 - 300/2 = 200.
    QCOMPARE(dialog.pos(), QPoint(300, 200));
    f.setGeometry(100, 50, 801, 601);
    centerOver(&dialog, &f);
    QCOMPARE(dialog.pos(), QPoint(300, 200)); // 801 halves to 400
    // A null dialog must be ignored, with no crash.
    centerOver(nullptr, &f);
    QWidget child(&dialog);
    child.move(5, 5);
    // A widget inside another is not moved; it keeps (5, 5).
    centerOver(&child, &f);
    QCOMPARE(child.pos(), QPoint(5, 5));
}

void TestMainWindow::everySettingIsBoundToOneControl()
{
    // Each row of the settings table has exactly one control of its kind, named by the row's key, and
    // what the control takes reaches the settings file.
    MainWindow &f = *m_form;
    f.show();
    EmbedSettings expected;
    // The table is the single list of settings, so a new row is covered here with no new test.
    for (const SettingsModel::Setting &s : SettingsModel::table()) {
        const QList<QWidget *> controls = f.findChildren<QWidget *>(s.key);
        QVERIFY2(controls.size() == 1, qPrintable(s.key));
        QWidget *control = controls.first();
        switch (s.kind()) {
        case SettingsModel::Kind::Text: {
            auto *edit = qobject_cast<QLineEdit *>(control);
            QVERIFY2(edit, qPrintable(s.key));
            // Prefixing the key gives each text field a distinct value that differs from its
            // default.
            edit->setText("4" + s.key);
            s.setIn(expected, "4" + s.key);
            break;
        }
        case SettingsModel::Kind::Flag: {
            auto *box = qobject_cast<QCheckBox *>(control);
            QVERIFY2(box, qPrintable(s.key));
            // The opposite of the default, so a saved value that fell back to the default would be
            // caught.
            box->setChecked(!s.defaultValue.toBool());
            s.setIn(expected, !s.defaultValue.toBool());
            break;
        }
        case SettingsModel::Kind::ListIndex: {
            auto *list = qobject_cast<QComboBox *>(control);
            QVERIFY2(list && list->count() == s.listSize, qPrintable(s.key));
            // Always an index other than the default: a default of 1 gives 2, any other default
            // gives 1.
            const int other = s.defaultValue.toInt() == 1 ? 2 : 1;
            list->setCurrentIndex(other);
            s.setIn(expected, other);
            break;
        }
        // The list is only checked for kind, since its rows are changed through the page's own
        // buttons.
        case SettingsModel::Kind::TextList:
            // Shown here, changed through the page's own buttons.
            QVERIFY2(qobject_cast<QListWidget *>(control), qPrintable(s.key));
            break;
        }
    }
    // The close goes ahead without a question because the memo is empty, and it saves the
    // settings.
    QVERIFY(f.close());
    // Loaded back through the store, so every value is compared after a full round trip through
    // the file.
    const EmbedSettings saved =
        SettingsStore::load(m_context.paths.settingsFile, m_context.paths.programDir).value().settings;
    for (const SettingsModel::Setting &s : SettingsModel::table())
        QVERIFY2(s.valueIn(saved) == s.valueIn(expected), qPrintable(s.key));
}

void TestMainWindow::settingsRoundTrip()
{
    MainWindow &f = *m_form;
    f.show();
    // Invalid text is kept as typed; only generation rejects it.
    findNamed<QLineEdit>(f, "ActivationDelayEdit")->setText(QStringLiteral("abc"));
    findNamed<QCheckBox>(f, "OnceCBX")->setChecked(true);
    findNamed<QCheckBox>(f, "PulsateCBX")->setChecked(false);
    findNamed<QLineEdit>(f, "PulseDelayEdit")->setText(QStringLiteral("7"));
    // Accented letters, a CJK character and an emoji outside the Basic Multilingual Plane must all
    // survive the file.
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("It's \u00e9t\u00e9 \u4e2d \U0001F600"));
    findNamed<QLineEdit>(f, "RedirectEdit")->setText(QStringLiteral("https://shop.example/?a=1&b=2"));
    findNamed<QCheckBox>(f, "EnableSoundCBX")->setChecked(false);
    findNamed<QComboBox>(f, "VolumeCB")->setCurrentIndex(3);
    findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(12);
    findNamed<QComboBox>(f, "RepeatCB")->setCurrentIndex(8);
    // A negative delay is also kept as typed.
    findNamed<QLineEdit>(f, "SoundDelayEdit")->setText(QStringLiteral("-1"));
    findNamed<QLineEdit>(f, "CustomSoundEdit")->setText(QStringLiteral("https://my.example/a.wav"));
    QVERIFY(f.close());
    // The first window is destroyed before the second is built, so only the file carries the
    // values.
    m_form.reset();

    auto again = newForm();
    QCOMPARE(findNamed<QLineEdit>(*again, "ActivationDelayEdit")->text(), QStringLiteral("abc"));
    QVERIFY(findNamed<QCheckBox>(*again, "OnceCBX")->isChecked());
    QVERIFY(!findNamed<QCheckBox>(*again, "PulsateCBX")->isChecked());
    QCOMPARE(findNamed<QLineEdit>(*again, "PulseDelayEdit")->text(), QStringLiteral("7"));
    QCOMPARE(findNamed<QLineEdit>(*again, "MessageEdit")->text(),
             QStringLiteral("It's \u00e9t\u00e9 \u4e2d \U0001F600"));
    QCOMPARE(findNamed<QLineEdit>(*again, "RedirectEdit")->text(), QStringLiteral("https://shop.example/?a=1&b=2"));
    QVERIFY(!findNamed<QCheckBox>(*again, "EnableSoundCBX")->isChecked());
    QCOMPARE(findNamed<QComboBox>(*again, "VolumeCB")->currentIndex(), 3);
    QCOMPARE(findNamed<QComboBox>(*again, "SoundCB")->currentIndex(), 12);
    QCOMPARE(findNamed<QComboBox>(*again, "RepeatCB")->currentIndex(), 8);
    QCOMPARE(findNamed<QLineEdit>(*again, "SoundDelayEdit")->text(), QStringLiteral("-1"));
    QCOMPARE(findNamed<QLineEdit>(*again, "CustomSoundEdit")->text(), QStringLiteral("https://my.example/a.wav"));
    // Restoring the saved sound played nothing.
    QVERIFY(again->soundPlayer()->source().isEmpty());
}

void TestMainWindow::startsFromAnotherCurrentFolder()
{
    // The settings file in the program folder holds the expected message.
    writeBytes(m_context.paths.settingsFile, "[SETTINGS]\nMessageEdit=from the install folder\n");
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // The current folder now holds its own settings file with another message; the window must
    // ignore it.
    QDir::setCurrent(elsewhere.path());
    writeBytes(elsewhere.filePath(QStringLiteral("quorble.ini")), "[SETTINGS]\nMessageEdit=wrong one\n");
    m_form.reset();
    m_form = newForm();
    // Restored before any check, so a failing check cannot leave the current folder changed for
    // later tests.
    QDir::setCurrent(before);
    QCOMPARE(findNamed<QLineEdit>(*m_form, "MessageEdit")->text(), QStringLiteral("from the install folder"));
}

void TestMainWindow::defaultsRestoreAndSave()
{
    // A working folder and two non-default lists, so the test can tell which values Defaults
    // resets.
    writeBytes(m_context.paths.settingsFile, "[SETTINGS]\nWorkingDir=/data/lists/\nSoundCB=5\nVolumeCB=2\n");
    m_form.reset();
    m_form = newForm();
    MainWindow &f = *m_form;
    f.show(); // arms the sound preview
    QCOMPARE(findNamed<QComboBox>(f, "SoundCB")->currentIndex(), 5);
    findNamed<QLineEdit>(f, "ActivationDelayEdit")->setText(QStringLiteral("9"));
    findNamed<QCheckBox>(f, "OnceCBX")->setChecked(true);
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("x"));
    findNamed<QLineEdit>(f, "CustomSoundEdit")->setText(QStringLiteral("y"));
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("<script>kept</script>"));
    findNamed<QTabWidget>(f, "TabControl1")->setCurrentIndex(1);
    // Defaults asks no question and shows no warning.
    findNamed<QPushButton>(f, "DefaultsBtn")->click();

    QCOMPARE(findNamed<QLineEdit>(f, "ActivationDelayEdit")->text(), QStringLiteral("3"));
    QVERIFY(!findNamed<QCheckBox>(f, "OnceCBX")->isChecked());
    QVERIFY(findNamed<QLineEdit>(f, "MessageEdit")->text().isEmpty());
    QVERIFY(findNamed<QLineEdit>(f, "CustomSoundEdit")->text().isEmpty());
    // Defaults are 80% volume at index 8, the first sound and "3 times" at index 3.
    QCOMPARE(findNamed<QComboBox>(f, "VolumeCB")->currentIndex(), 8);
    QCOMPARE(findNamed<QComboBox>(f, "SoundCB")->currentIndex(), 0);
    QCOMPARE(findNamed<QComboBox>(f, "RepeatCB")->currentIndex(), 3);
    // The memo and the current page are left as they were.
    QCOMPARE(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText(), QStringLiteral("<script>kept</script>"));
    QCOMPARE(findNamed<QTabWidget>(f, "TabControl1")->currentIndex(), 1);
    QVERIFY(m_desktop->warnings.isEmpty() && m_desktop->confirmations.isEmpty());
    QVERIFY(f.soundPlayer()->source().isEmpty());           // no preview for the reset
    findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(2); // and the user's next pick still plays
    QCOMPARE(f.soundPlayer()->source(), QUrl(SoundCatalog::fileUrl(2)));
    // Set back to the default before the file is read, so the checks below hold whether or not
    // picking 2 was itself saved.
    findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(0);
    const QByteArray ini = readBytes(m_context.paths.settingsFile);
    // The working folder is not a setting that Defaults resets; it stays in the file.
    QVERIFY(ini.contains("WorkingDir=/data/lists/\n"));
    QVERIFY(ini.contains("SoundCB=0\n"));
    QVERIFY(ini.contains("VolumeCB=8\n"));
    QVERIFY(ini.contains("ActivationDelayEdit=3\n"));
}

void TestMainWindow::messageLengthAgainstWhatIsKept_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("warned");
    QTest::newRow("empty") << 0 << false;
    // 2047 characters are kept whole; one more is the first length that warns.
    QTest::newRow("all of it kept") << 2047 << false;
    QTest::newRow("one over") << 2048 << true;
    QTest::newRow("4000 characters") << 4000 << true;
}

// The settings file keeps 2,047 characters of a message: the field says so while the user types.
void TestMainWindow::messageLengthAgainstWhatIsKept()
{
    QFETCH(int, length);
    QFETCH(bool, warned);
    MainWindow &f = *m_form;
    f.show();
    auto *message = findNamed<QLineEdit>(f, "MessageEdit");
    message->setText(QString(length, QLatin1Char('m')));
    QCOMPARE(message->text().size(), length); // nothing is cut while typing
    // The counter is compared against the kept limit whatever the length, including at 0.
    QCOMPARE(findNamed<QLabel>(f, "MessageEditLength")->text(), QStringLiteral("%1 of 2047 characters").arg(length));
    auto *hint = findNamed<FieldHint>(f, "MessageEditHint");
    // The hint line appears only past 2047 characters.
    QCOMPARE(!hint->isHidden(), warned);
    if (warned) {
        QCOMPARE(hint->level(), FieldHint::Level::Warning);
        QVERIFY2(hint->text().contains("2047"), qPrintable(hint->text()));
    }
}

void TestMainWindow::defaultsCanBeUndone_data()
{
    QTest::addColumn<bool>("changed"); // the settings differ from the defaults before the click
    QTest::addColumn<QString>("then"); // "undo", "edit" (the user's own change) or "" (nothing)
    QTest::newRow("undo brings the values back and saves them") << true << "undo";
    QTest::newRow("the user's next change ends the offer") << true << "edit";
    QTest::newRow("defaults already: nothing to undo") << false << "";
}

void TestMainWindow::defaultsCanBeUndone()
{
    QFETCH(bool, changed);
    QFETCH(QString, then);
    MainWindow &f = *m_form;
    f.show();
    auto *delay = findNamed<QLineEdit>(f, "ActivationDelayEdit");
    auto *message = findNamed<QLineEdit>(f, "MessageEdit");
    if (changed) {
        delay->setText(QStringLiteral("9"));
        message->setText(QStringLiteral("Come back"));
    }
    auto *bar = findNamed<MessageBar>(f, "UndoDefaultsBar");
    QVERIFY(bar->isHidden());
    findNamed<QPushButton>(f, "DefaultsBtn")->click();
    QCOMPARE(delay->text(), QStringLiteral("3"));
    // The undo bar appears only if Defaults actually changed something.
    QCOMPARE(!bar->isHidden(), changed);
    if (then == QLatin1String("undo")) {
        findNamed<QPushButton>(f, "UndoDefaultsBtn")->click();
        QCOMPARE(delay->text(), QStringLiteral("9"));
        QCOMPARE(message->text(), QStringLiteral("Come back"));
        // Undo brings back the earlier values and saves them to the file.
        QVERIFY(readBytes(m_context.paths.settingsFile).contains("MessageEdit=Come back\n"));
    } else if (then == QLatin1String("edit")) {
        message->setText(QStringLiteral("mine"));
        // The user's own edit ends the offer; the file holds the defaults, not the undone values.
        QVERIFY(readBytes(m_context.paths.settingsFile).contains("ActivationDelayEdit=3\n"));
    }
    if (!then.isEmpty())
        QVERIFY(bar->isHidden());
}

void TestMainWindow::openWorkingFolder()
{
    MainWindow &f = *m_form;
    findNamed<QAction>(f, "OpenWorkingMI")->trigger();
    // With no settings file, the working folder is the program folder.
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{QUrl::fromLocalFile(m_context.paths.programDir)});
    // The file is written after the window was built, and the next trigger must open its folder,
    // so the working folder is read from the file at the time of use.
    writeBytes(m_context.paths.settingsFile, "[SETTINGS]\nWorkingDir=/data/lists/\n");
    findNamed<QAction>(f, "OpenWorkingMI")->trigger();
    QCOMPARE(m_desktop->openedUrls.last(), QUrl::fromLocalFile(QStringLiteral("/data/lists/")));
    // The install folder is always the program folder, whatever the settings say.
    findNamed<QAction>(f, "OpenInstallMI")->trigger();
    QCOMPARE(m_desktop->openedUrls.last(), QUrl::fromLocalFile(m_context.paths.programDir));
}

void TestMainWindow::copyAndClear()
{
    MainWindow &f = *m_form;
    // A memo with only blanks and line breaks: Copy writes nothing, shows no note and starts no
    // timer.
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral(" \n "));
    findNamed<QPushButton>(f, "CopyBtn")->click();
    QCOMPARE(m_desktop->clipboardWrites, 0);
    QVERIFY(findNamed<QLabel>(f, "StatusLabel1")->text().isEmpty());
    QVERIFY(!findNamed<QTimer>(f, "HintTimer")->isActive());
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("<script>a</script>"));
    findNamed<QPushButton>(f, "ClearBtn")->click();
    QVERIFY(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText().isEmpty());
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("<script>a</script>"));
    findNamed<QAction>(f, "ClearAll2MI")->trigger();
    QVERIFY(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText().isEmpty());
    QVERIFY(m_desktop->warnings.isEmpty());
    // None of these commands writes the settings file.
    QVERIFY(!QFile::exists(m_context.paths.settingsFile));
}

void TestMainWindow::saveToTextFile_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("chosen"); // relative to a "out" folder; empty: the dialog is cancelled
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("bytes");
    // Everything from the first dot on is replaced by ".txt", so "embed.code.txt" becomes
    // "embed.txt".
    QTest::newRow("first dot counts") << "<script>x</script>"
                                      << "embed.code.txt"
                                      << "embed.txt" << QByteArray("\xEF\xBB\xBF<script>x</script>");
    QTest::newRow("no extension") << "<script>x</script>"
                                  << "code"
                                  << "code.txt" << QByteArray("\xEF\xBB\xBF<script>x</script>");
    // A ".js" name is saved as ".txt", a byte order mark comes first, and every line break becomes
    // CR LF.
    QTest::newRow("js becomes txt") << "a\n\nb\n"
                                    << "code.js"
                                    << "code.txt"
                                    << QByteArray("\xEF\xBB\xBF"
                                                  "a\r\n\r\nb\r\n");
    // Non-Latin characters are written as UTF-8.
    QTest::newRow("non-Latin kept") << "<script>'\u4e2d\u00e9'</script>"
                                    << "t.txt"
                                    << "t.txt" << QByteArray("\xEF\xBB\xBF<script>'\xE4\xB8\xAD\xC3\xA9'</script>");
    // A colon is part of a file's name: the working folder stays the folder the file went to.
    QTest::newRow("colon in the name") << "<script>x</script>"
                                       << "titles 10:30.txt"
                                       << "titles 10:30.txt" << QByteArray("\xEF\xBB\xBF<script>x</script>");
    // No answer is queued, so the fake dialog returns nothing, as a cancel would.
    QTest::newRow("cancelled") << "<script>x</script>"
                               << ""
                               << "" << QByteArray();
    // A blank memo gives a warning before any dialog opens.
    QTest::newRow("nothing to save") << " \n "
                                     << "never.txt"
                                     << "" << QByteArray();
}

void TestMainWindow::saveToTextFile()
{
    QFETCH(QString, memo);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    MainWindow &f = *m_form;
    const QString out = m_dir->filePath(QStringLiteral("out/"));
    QVERIFY(QDir().mkpath(out));
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(memo);
    // Empty chosen leaves the queue empty, so the save dialog is cancelled.
    if (!chosen.isEmpty())
        m_desktop->saveAnswers = {out + chosen};
    findNamed<QAction>(f, "SaveToTextFileMI")->trigger();

    // Blank-only memos stop before the dialog, as the data row states.
    if (controlTrimmed(memo).isEmpty()) {
        QCOMPARE(m_desktop->warnings, QStringList{"Click the \"Generate Code\" button to generate the embed code."});
        QVERIFY(m_desktop->saveRequests.isEmpty());
        return;
    }
    QCOMPARE(m_desktop->saveRequests.size(), 1);
    const FileDialogRequest &r = m_desktop->saveRequests.first();
    // The first dialog starts in the program folder with a suggested name and asks before
    // overwriting.
    QCOMPARE(r.directory, m_context.paths.programDir);
    QCOMPARE(r.fileName, QStringLiteral("embed-code.txt"));
    QVERIFY(r.confirmOverwrite);
    QCOMPARE(r.filters.size(), 2);
    // On cancel nothing is written, the working folder stays put and no settings file appears.
    if (written.isEmpty()) {
        QVERIFY(findNamed<MessageBar>(f, "SavedCodeBar")->isHidden());
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{});
        QCOMPARE(m_workingFolder->path(), m_context.paths.programDir);
        QVERIFY(!QFile::exists(m_context.paths.settingsFile));
        return;
    }
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{written});
    QCOMPARE(readBytes(out + written), bytes);
    // The pane says where the file went, and shows its folder on request.
    auto *saved = findNamed<MessageBar>(f, "SavedCodeBar");
    QVERIFY(!saved->isHidden());
    // The path is shown in native separators.
    QCOMPARE(saved->text(), QStringLiteral("Saved to ") + QDir::toNativeSeparators(out + written));
    findNamed<QPushButton>(f, "ShowSavedBtn")->click();
    QCOMPARE(m_desktop->openedUrls.constLast(), QUrl::fromLocalFile(QDir::cleanPath(out)));
    // A successful save moves the working folder to the file's folder and saves it to the settings
    // file.
    QCOMPARE(m_workingFolder->path(), out);
    QCOMPARE(IniFile(m_context.paths.settingsFile)
                 .readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QString()),
             out);
    // The next dialog starts in that folder.
    m_desktop->saveAnswers.clear();
    findNamed<QAction>(f, "SaveToTextFileMI")->trigger();
    QCOMPARE(m_desktop->saveRequests.last().directory, out);
}

void TestMainWindow::saveAsksBeforeReplacingForcedName_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

void TestMainWindow::saveAsksBeforeReplacingForcedName()
{
    QFETCH(bool, replace);
    MainWindow &f = *m_form;
    const QString existing = m_dir->filePath(QStringLiteral("code.txt"));
    writeBytes(existing, "precious");
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("<script>new</script>"));
    // The user picks code.js, but the file is saved as code.txt, which exists; the dialog's own
    // overwrite check saw only code.js, so the window must ask itself.
    m_desktop->saveAnswers = {m_dir->filePath(QStringLiteral("code.js"))};
    m_desktop->confirmAnswers = {replace};
    findNamed<QAction>(f, "SaveToTextFileMI")->trigger();
    QCOMPARE(m_desktop->confirmations.size(), 1);
    // The question names the file that would be replaced.
    QVERIFY(m_desktop->confirmations.first().contains(existing));
    // Yes replaces the content; No leaves the old bytes untouched.
    QCOMPARE(readBytes(existing), replace ? QByteArray("\xEF\xBB\xBF<script>new</script>") : QByteArray("precious"));
}

void TestMainWindow::saveIntoMissingFolderReportsError()
{
    MainWindow &f = *m_form;
    const QString target = m_dir->filePath(QStringLiteral("gone/code.txt"));
    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("<script>x</script>"));
    m_desktop->saveAnswers = {target};
    findNamed<QAction>(f, "SaveToTextFileMI")->trigger();
    // One error that names the missing folder.
    QCOMPARE(m_desktop->errors.size(), 1);
    QVERIFY2(m_desktop->errors.first().contains(QStringLiteral("gone")), qPrintable(m_desktop->errors.first()));
    // A failed save moves no working folder and saves no settings.
    QCOMPARE(m_workingFolder->path(), m_context.paths.programDir);
    QVERIFY(!QFile::exists(m_context.paths.settingsFile));
}

void TestMainWindow::preview()
{
    MainWindow &f = *m_form;
    // An empty memo gives the generate warning and writes no page.
    findNamed<QPushButton>(f, "PreviewBtn")->click();
    QCOMPARE(m_desktop->warnings, QStringList{"Click the \"Generate Code\" button to generate the embed code."});
    QVERIFY(!QFile::exists(m_context.paths.previewFile));

    findNamed<QPlainTextEdit>(f, "EmbedMemo")->setPlainText(QStringLiteral("\n<script>\nedited()</script>\n\n"));
    findNamed<QPushButton>(f, "PreviewBtn")->click();
    const QByteArray page = readBytes(m_context.paths.previewFile);
    // The memo is trimmed, its line breaks become CR LF, and it is placed between the style block
    // and the end of the head.
    QVERIFY(page.contains("</style>\r\n<script>\r\nedited()</script>\r\n</head>\r\n"));
    QVERIFY(page.endsWith("</html>\r\n\r\n"));
    QCOMPARE(m_desktop->openedUrls, QList<QUrl>{QUrl::fromLocalFile(m_context.paths.previewFile)});

    // A page that cannot be written opens nothing.
    m_context.paths.previewFile = m_dir->filePath(QStringLiteral("gone/previewpage.html"));
    // A new window built after the change of preview path.
    const auto other = newForm();
    findNamed<QPlainTextEdit>(*other, "EmbedMemo")->setPlainText(QStringLiteral("<script>edited()</script>"));
    findNamed<QPushButton>(*other, "PreviewBtn")->click();
    QCOMPARE(m_desktop->errors.size(), 1);
    // Still only the one address from the first preview.
    QCOMPARE(m_desktop->openedUrls.size(), 1);
}

void TestMainWindow::testRedirect_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QUrl>("opened");
    QTest::newRow("empty") << "" << QUrl();
    // Blanks alone count as an empty field.
    QTest::newRow("blanks") << "  \t " << QUrl();
    // The address is trimmed before it is opened.
    QTest::newRow("address trimmed") << "  https://shop.example/order  " << QUrl("https://shop.example/order");
}

void TestMainWindow::testRedirect()
{
    QFETCH(QString, field);
    QFETCH(QUrl, opened);
    findNamed<QLineEdit>(*m_form, "RedirectEdit")->setText(field);
    findNamed<QPushButton>(*m_form, "TestRedirectBtn")->click();
    if (opened.isEmpty()) {
        QCOMPARE(m_desktop->warnings,
                 QStringList{"The redirect link field is empty. Enter your redirect link and try again."});
        QVERIFY(m_desktop->openedUrls.isEmpty());
    } else {
        QVERIFY(m_desktop->warnings.isEmpty());
        QCOMPARE(m_desktop->openedUrls, QList<QUrl>{opened});
    }
}

void TestMainWindow::headerButtonsOpenTheirPages()
{
    MainWindow &f = *m_form;
    findNamed<QToolButton>(f, "HelpBtn")->click();
    findNamed<QPushButton>(f, "HelpBtn2")->click();
    findNamed<QToolButton>(f, "FernwickBtn")->click();
    findNamed<QPushButton>(f, "FreeSoundsBtn")->click();
    // Both help buttons open the same help page, and the home and free-sounds buttons open theirs,
    // in click order.
    QCOMPARE(m_desktop->openedUrls,
             (QList<QUrl>{QUrl(m_context.maker.help()), QUrl(m_context.maker.help()), QUrl(m_context.maker.home()),
                          QUrl(QStringLiteral("https://notificationsounds.com/notification-sounds"))}));
    // The help and home addresses are built from the server address set in init.
    QVERIFY(m_context.maker.help().endsWith(QStringLiteral("/apps/quorble/help.php")));
    QVERIFY(m_context.maker.home().endsWith(QStringLiteral("/")));
}

void TestMainWindow::soundGate_data()
{
    QTest::addColumn<FormTweak>("action");
    QTest::addColumn<QString>("played"); // empty: nothing
    // A different pick plays that sound.
    QTest::newRow("user picks another sound")
        << FormTweak([](MainWindow &f) { findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(4); })
        << SoundCatalog::fileUrl(4);
    // The Down arrow on the focused list moves from the first sound to the second, which plays.
    QTest::newRow("arrow key steps to the next") << FormTweak([](MainWindow &f) {
        findNamed<QComboBox>(f, "SoundCB")->setFocus();
        QTest::keyClick(findNamed<QComboBox>(f, "SoundCB"), Qt::Key_Down);
    }) << SoundCatalog::fileUrl(1);
    // Choosing the current entry changes nothing, so nothing plays.
    QTest::newRow("same entry again") << FormTweak([](MainWindow &f) {
        findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(0);
    }) << QString();
    // Signals are blocked while the list moves to 7, so that move plays nothing; Defaults then
    // returns it to the first sound, which must not play either.
    QTest::newRow("defaults") << FormTweak([](MainWindow &f) {
        {
            const QSignalBlocker quiet(findNamed<QComboBox>(f, "SoundCB"));
            findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(7);
        }
        findNamed<QPushButton>(f, "DefaultsBtn")->click();
    }) << QString();
}

void TestMainWindow::soundGate()
{
    QFETCH(FormTweak, action);
    QFETCH(QString, played);
    MainWindow &f = *m_form;
    findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
    findNamed<QTabWidget>(f, "TabControl1")->setCurrentIndex(1);
    // Shown and exposed with the sound page open, so the preview is armed before the action.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    action(f);
    // An empty row expects no source at all.
    QCOMPARE(f.soundPlayer()->source(), played.isEmpty() ? QUrl() : QUrl(played));
}

void TestMainWindow::playButtons_data()
{
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("customPlays"); // empty: the warning
    // The scheme check ignores case.
    QTest::newRow("capital scheme") << "HTTPS://SITE.EXAMPLE/A.MP3"
                                    << "HTTPS://SITE.EXAMPLE/A.MP3";
    // Plays although no scheme leads: in this row, "http" anywhere in the text is enough.
    QTest::newRow("http in the middle") << "site.example/http/a.mp3"
                                        << "site.example/http/a.mp3";
    // Blanks are trimmed before playing.
    QTest::newRow("blanks around") << "  https://site.example/a.wav \t"
                                   << "https://site.example/a.wav";
    // Without "http" the warning comes and nothing new plays.
    QTest::newRow("no http") << "site.example/a.mp3"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMainWindow::playButtons()
{
    QFETCH(QString, custom);
    QFETCH(QString, customPlays);
    MainWindow &f = *m_form;
    // The built-in sound at index 2, so Play has a known source.
    findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(2);
    findNamed<QLineEdit>(f, "CustomSoundEdit")->setText(custom);
    // The button under the list plays the built-in sound whatever else is set.
    findNamed<QPushButton>(f, "PlayBtn")->click();
    QCOMPARE(f.soundPlayer()->source(), QUrl(SoundCatalog::fileUrl(2)));
    findNamed<QPushButton>(f, "PlayCustomSoundBtn")->click();
    if (customPlays.isEmpty()) {
        QCOMPARE(m_desktop->warnings.size(), 1);
        QVERIFY(m_desktop->warnings.first().startsWith(
            QStringLiteral("You must enter the web link of your custom sound file. Example: ")));
        QVERIFY(m_desktop->warnings.first().endsWith(QStringLiteral("my-sound-file.mp3")));
        // After the warning the player still holds the built-in sound from before.
        QCOMPARE(f.soundPlayer()->source(), QUrl(SoundCatalog::fileUrl(2)));
    } else {
        QVERIFY(m_desktop->warnings.isEmpty());
        // Compared as a tolerant-mode URL of the trimmed text.
        QCOMPARE(f.soundPlayer()->source(), QUrl(customPlays, QUrl::TolerantMode));
    }
}

// ---- stale code ----

namespace {

const QString kCopied = QStringLiteral("The embed code is copied to the clipboard");
// The copy note used while the stale bar shows.
const QString kCopiedStale =
    QStringLiteral("The embed code is copied to the clipboard. It predates your latest settings.");

// isHidden rather than isVisible, so the check works in tests that never show the window.
bool staleBarShown(const MainWindow &f)
{
    return !findNamed<MessageBar>(f, "StaleCodeBar")->isHidden();
}

} // namespace

void TestMainWindow::staleBarAppears_data()
{
    QTest::addColumn<FormTweak>("change");
    QTest::addColumn<bool>("stale");
    // Typed key by key, so each keystroke passes through the change tracking.
    QTest::newRow("redirect typed") << FormTweak([](MainWindow &f) {
        QTest::keyClicks(findNamed<QLineEdit>(f, "RedirectEdit"), QStringLiteral("https://a.example/"));
    }) << true;
    QTest::newRow("message") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Other"));
    }) << true;
    QTest::newRow("check box") << FormTweak([](MainWindow &f) { findNamed<QCheckBox>(f, "OnceCBX")->click(); }) << true;
    QTest::newRow("list") << FormTweak([](MainWindow &f) { findNamed<QComboBox>(f, "VolumeCB")->setCurrentIndex(2); })
                          << true;
    // A change that makes a field invalid still makes the code stale.
    QTest::newRow("delay made invalid") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "ActivationDelayEdit")->setText(QStringLiteral("1.5"));
    }) << true;
    // Defaults after generation also counts as a change.
    QTest::newRow("defaults") << FormTweak([](MainWindow &f) { findNamed<QPushButton>(f, "DefaultsBtn")->click(); })
                              << true;
    // Changes that leave the code as it would be generated are no change.
    QTest::newRow("changed and changed back") << FormTweak([](MainWindow &f) {
        // 7 and then back to 2, the value generation used, so the code would come out the same.
        findNamed<QLineEdit>(f, "PulseDelayEdit")->setText(QStringLiteral("7"));
        findNamed<QLineEdit>(f, "PulseDelayEdit")->setText(QStringLiteral("2"));
    }) << false;
    // Generation trims the message, so a trailing blank gives the same code.
    QTest::newRow("blank after the message") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come back! "));
    }) << false;
}

void TestMainWindow::staleBarAppears()
{
    QFETCH(FormTweak, change);
    QFETCH(bool, stale);
    MainWindow &f = *m_form;
    QVERIFY(!staleBarShown(f));
    // A message makes generation succeed, and a pulse delay of 2 is the value the changed-back row
    // returns to.
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come back!"));
    findNamed<QLineEdit>(f, "PulseDelayEdit")->setText(QStringLiteral("2"));
    QVERIFY(!staleBarShown(f)); // nothing generated yet
    findNamed<QPushButton>(f, "GenerateBtn")->click();
    const QString generated = findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText();
    QVERIFY(generated.startsWith(QStringLiteral("<script>")));
    QVERIFY(!staleBarShown(f));

    change(f);
    QCOMPARE(staleBarShown(f), stale);
    QCOMPARE(findNamed<MessageBar>(f, "StaleCodeBar")->text(),
             QStringLiteral("Settings changed since this code was generated"));
    // The memo is never touched by a change; the commands work on it as it stands.
    QCOMPARE(findNamed<QPlainTextEdit>(f, "EmbedMemo")->toPlainText(), generated);
    QVERIFY(!findNamed<QPlainTextEdit>(f, "EmbedMemo")->isReadOnly());
    // Copy works on stale code as it stands, and its note mentions the staleness.
    findNamed<QPushButton>(f, "CopyBtn")->click();
    QCOMPARE(m_desktop->clipboard, generated);
    QCOMPARE(findNamed<QLabel>(f, "StatusLabel1")->text(), stale ? kCopiedStale : kCopied);
    QVERIFY(m_desktop->warnings.isEmpty());
}

void TestMainWindow::staleBarHides_data()
{
    QTest::addColumn<FormTweak>("action");
    QTest::addColumn<bool>("regenerated");
    // Regenerate and Generate Code both replace the memo with new code.
    QTest::newRow("Regenerate") << FormTweak([](MainWindow &f) { findNamed<QPushButton>(f, "RegenerateBtn")->click(); })
                                << true;
    QTest::newRow("Generate Code") << FormTweak([](MainWindow &f) {
        findNamed<QPushButton>(f, "GenerateBtn")->click();
    }) << true;
    QTest::newRow("Clear") << FormTweak([](MainWindow &f) { findNamed<QPushButton>(f, "ClearBtn")->click(); }) << false;
    QTest::newRow("Clear in the File menu")
        << FormTweak([](MainWindow &f) { findNamed<QAction>(f, "ClearAll2MI")->trigger(); }) << false;
    // Select all, then Delete, as the user would.
    QTest::newRow("emptied by hand") << FormTweak([](MainWindow &f) {
        auto *memo = findNamed<QPlainTextEdit>(f, "EmbedMemo");
        memo->setFocus();
        memo->selectAll();
        QTest::keyClick(memo, Qt::Key_Delete);
    }) << false;
}

void TestMainWindow::staleBarHides()
{
    QFETCH(FormTweak, action);
    QFETCH(bool, regenerated);
    MainWindow &f = *m_form;
    auto *memo = findNamed<QPlainTextEdit>(f, "EmbedMemo");
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come back!"));
    findNamed<QPushButton>(f, "GenerateBtn")->click();
    // Changed after generation, so the code is stale before the action.
    findNamed<QLineEdit>(f, "RedirectEdit")->setText(QStringLiteral("https://shop.example/"));
    // A hand edit stays until the user asks for new code.
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(QStringLiteral("<!-- mine -->"));
    QVERIFY(staleBarShown(f));
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral("<!-- mine -->")));

    action(f);
    QVERIFY(!staleBarShown(f));
    if (regenerated) {
        // The new code carries the redirect typed after the first generation.
        QVERIFY(memo->toPlainText().contains(QStringLiteral("var qb_RedirectUrl = 'https://shop.example/';")));
        findNamed<QPushButton>(f, "CopyBtn")->click();
        // Fresh code gets the plain copy note.
        QCOMPARE(findNamed<QLabel>(f, "StatusLabel1")->text(), kCopied);
    } else {
        QVERIFY(memo->toPlainText().isEmpty());
        // With no generated code in the memo, later changes show nothing either.
        findNamed<QLineEdit>(f, "RedirectEdit")->setText(QStringLiteral("https://other.example/"));
        QVERIFY(!staleBarShown(f));
        // Pasted text is not generated code, so changes after it do not show the bar either.
        memo->setPlainText(QStringLiteral("<script>pasted</script>"));
        findNamed<QLineEdit>(f, "RedirectEdit")->clear();
        QVERIFY(!staleBarShown(f));
    }
}

// ---- checks while typing ----

void TestMainWindow::fieldHints_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QString>("level"); // the field's "fieldHint" property: "", "warning" or "error"
    QTest::addColumn<QString>("hint");  // a part of the hint line; empty: no line

    QTest::newRow("activation fine") << "ActivationDelayEdit"
                                     << "3" << true << ""
                                     << "";
    // Zero and negative delays are accepted with a warning that the effect starts at once.
    QTest::newRow("activation zero") << "ActivationDelayEdit"
                                     << "0" << true << "warning"
                                     << "starts at once";
    QTest::newRow("activation negative") << "ActivationDelayEdit"
                                         << "-5" << true << "warning"
                                         << "starts at once";
    // Decimals and empty text are errors.
    QTest::newRow("activation decimal") << "ActivationDelayEdit"
                                        << "1.5" << true << "error"
                                        << "Whole seconds";
    QTest::newRow("activation empty") << "ActivationDelayEdit"
                                      << "" << true << "error"
                                      << "number of seconds";
    QTest::newRow("pulse word") << "PulseDelayEdit"
                                << "5s" << true << "error"
                                << "Not a number";
    QTest::newRow("pulse zero") << "PulseDelayEdit"
                                << "0" << true << "warning"
                                << "at once";
    // A whole number past the range is an error that names the highest allowed value.
    QTest::newRow("pulse past the range") << "PulseDelayEdit"
                                          << "2147484" << true << "error"
                                          << "at most";
    QTest::newRow("sound delay decimal") << "SoundDelayEdit"
                                         << "2.5" << true << "error"
                                         << "Whole seconds";
    // With sound off, a bad sound delay is only a warning, since the value is not used.
    QTest::newRow("sound delay bad, sound off") << "SoundDelayEdit"
                                                << "x" << false << "warning"
                                                << "not used while the sound is off";
    QTest::newRow("redirect fine") << "RedirectEdit"
                                   << "https://shop.example/" << true << ""
                                   << "";
    // An address without a scheme warns that it would be taken relative to the visitor's page.
    QTest::newRow("redirect without scheme") << "RedirectEdit"
                                             << "example.com/pricing" << true << "warning"
                                             << "visitors would be sent to <their page>/example.com/pricing";
    // A tab inside the scheme does not hide it; the row still expects the javascript warning.
    QTest::newRow("redirect javascript split by a tab") << "RedirectEdit"
                                                        << "java\tscript:alert(1)" << true << "warning"
                                                        << "\"javascript:\" is no web address";
    QTest::newRow("custom sound without scheme") << "CustomSoundEdit"
                                                 << "site.example/a.mp3" << true << "warning"
                                                 << "<their page>/site.example/a.mp3";
    QTest::newRow("custom sound javascript") << "CustomSoundEdit"
                                             << "javascript:alert(1)" << true << "warning"
                                             << "\"javascript:\"";
    QTest::newRow("custom sound fine") << "CustomSoundEdit"
                                       << "https://site.example/a.mp3" << true << ""
                                       << "";
}

void TestMainWindow::fieldHints()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, soundOn);
    QFETCH(QString, level);
    QFETCH(QString, hint);
    MainWindow &f = *m_form;
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come back!"));
    // Typed with sound on: the sound controls take no input while sound is off.
    findNamed<QCheckBox>(f, "EnableSoundCBX")->setChecked(true);
    auto *edit = f.findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->clear();
    if (text.contains(QLatin1Char('\t')))
        edit->setText(text); // pasted: the Tab key would move on instead
    else
        QTest::keyClicks(edit, text); // as the user types
    QCOMPARE(edit->text(), text);
    // Sound is set to the row's state only after typing, as the existing comment requires.
    findNamed<QCheckBox>(f, "EnableSoundCBX")->setChecked(soundOn);
    auto *line = f.findChild<FieldHint *>(field + QStringLiteral("Hint"));
    QVERIFY(line);
    // The property drives the field's style, so it carries the level as text.
    QCOMPARE(edit->property("fieldHint").toString(), level);
    // The hint line is hidden exactly when the row expects no hint.
    QCOMPARE(line->isHidden(), hint.isEmpty());
    QVERIFY2(line->text().contains(hint), qPrintable(line->text()));
    // Screen readers get the same text as the hint line.
    QCOMPARE(edit->accessibleDescription(), line->text());

    // "Generate Code" stops exactly when the hint is an error, and takes a warned value as typed.
    findNamed<QPushButton>(f, "GenerateBtn")->click();
    QCOMPARE(m_desktop->warnings.isEmpty(), level != QStringLiteral("error"));
    // A warned redirect goes into the code as typed, escaped for a script string.
    if (level == QStringLiteral("warning") && field == QStringLiteral("RedirectEdit"))
        QVERIFY(findNamed<QPlainTextEdit>(f, "EmbedMemo")
                    ->toPlainText()
                    .contains(EmbedGenerator::escapeScriptString(text)));
}

void TestMainWindow::fieldHintsFollowTheModel()
{
    MainWindow &f = *m_form;
    auto *sound = findNamed<QLineEdit>(f, "SoundDelayEdit");
    // Sound is on by default, so a bad delay is an error.
    sound->setText(QStringLiteral("x"));
    QCOMPARE(sound->property("fieldHint").toString(), QStringLiteral("error"));
    // Turning sound off makes the unused delay a warning, not an error.
    findNamed<QCheckBox>(f, "EnableSoundCBX")->setChecked(false);
    QCOMPARE(sound->property("fieldHint").toString(), QStringLiteral("warning"));
    // "Defaults" sets the fields with their signals blocked; the hints follow all the same.
    findNamed<QPushButton>(f, "DefaultsBtn")->click();
    QCOMPARE(sound->property("fieldHint").toString(), QString());
    QVERIFY(findNamed<FieldHint>(f, "SoundDelayEditHint")->isHidden());
}

void TestMainWindow::warningsRevealTheField_data()
{
    QTest::addColumn<FormTweak>("tweak");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("warning"); // a part of it
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("page");

    // Each row starts on one step, and the failing field may be on the other; the window must turn
    // to that field's step and focus it.
    QTest::newRow("activation delay from step 2") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "ActivationDelayEdit")->setText(QStringLiteral("1.5"));
    }) << "GenerateBtn" << 1 << "The activation delay value is invalid"
                                                  << "ActivationDelayEdit" << 0;
    QTest::newRow("pulsating delay") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "PulseDelayEdit")->setText(QStringLiteral("x"));
    }) << "GenerateBtn" << 0 << "The Pulsating delay value is invalid"
                                     << "PulseDelayEdit" << 0;
    QTest::newRow("sound delay from step 1")
        << FormTweak([](MainWindow &f) { findNamed<QLineEdit>(f, "SoundDelayEdit")->setText(QStringLiteral("x")); })
        << "GenerateBtn" << 0 << "The sound delay value is invalid"
        << "SoundDelayEdit" << 1;
    QTest::newRow("message from step 2") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "MessageEdit")->clear();
    }) << "GenerateBtn" << 1 << "You must enter a page title message"
                                         << "MessageEdit" << 0;
    // Testing with an empty redirect fails before anything is opened.
    QTest::newRow("Test with an empty redirect")
        << FormTweak([](MainWindow &) {}) << "TestRedirectBtn" << 0 << "The redirect link field is empty"
        << "RedirectEdit" << 0;
    QTest::newRow("Test without scheme") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "RedirectEdit")->setText(QStringLiteral("example.com/pricing"));
    }) << "TestRedirectBtn" << 0 << "Only addresses that start with http:// or https:// can be tested"
                                         << "RedirectEdit" << 0;
    QTest::newRow("Test with a script") << FormTweak([](MainWindow &f) {
        findNamed<QLineEdit>(f, "RedirectEdit")->setText(QStringLiteral("javascript:alert(1)"));
    }) << "TestRedirectBtn" << 0 << "\"javascript:\" is no web address"
                                        << "RedirectEdit" << 0;
    // Play Sound checks the custom link field and focuses it on Step 2.
    QTest::newRow("Play Sound without a link") << FormTweak([](MainWindow &) {}) << "PlayCustomSoundBtn" << 1
                                               << "You must enter the web link of your custom sound file"
                                               << "CustomSoundEdit" << 1;
}

void TestMainWindow::warningsRevealTheField()
{
    QFETCH(FormTweak, tweak);
    QFETCH(QString, button);
    QFETCH(int, startPage);
    QFETCH(QString, warning);
    QFETCH(QString, focused);
    QFETCH(int, page);
    MainWindow &f = *m_form;
    // A valid message, so that only the row's tweak can fail.
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come back!"));
    tweak(f);
    findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
    findNamed<QTabWidget>(f, "TabControl1")->setCurrentIndex(startPage);
    f.show();
    // The window must be active for the focus checks below.
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *b = f.findChild<QPushButton *>(button);
    QVERIFY(b);
    b->setFocus();
    // Pressed with Space, as a keyboard user would.
    QTest::keyClick(b, Qt::Key_Space);
    QCOMPARE(m_desktop->warnings.size(), 1);
    QVERIFY2(m_desktop->warnings.first().contains(warning), qPrintable(m_desktop->warnings.first()));
    // A warning means nothing was opened.
    QVERIFY(m_desktop->openedUrls.isEmpty());
    QCOMPARE(findNamed<QTabWidget>(f, "TabControl1")->currentIndex(), page);
    // Focus may move only after the event loop has run, so the check retries.
    QTRY_COMPARE(QApplication::focusWidget(), f.findChild<QWidget *>(focused));
}

// ---- the memo's text as it stands ----

void TestMainWindow::noBreakSpaceSurvives_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("copy") << "copy";
    QTest::newRow("save") << "save";
    QTest::newRow("preview") << "preview";
}

void TestMainWindow::noBreakSpaceSurvives()
{
    QFETCH(QString, command);
    MainWindow &f = *m_form;
    // A no-break space, which must not turn into an ordinary space anywhere.
    const QString nbsp(QChar(0x00A0));
    findNamed<QLineEdit>(f, "MessageEdit")->setText(QStringLiteral("Come") + nbsp + QStringLiteral("back!"));
    findNamed<QPushButton>(f, "GenerateBtn")->click();
    // And one typed into the memo by hand, on a line of its own.
    auto *memo = findNamed<QPlainTextEdit>(f, "EmbedMemo");
    memo->moveCursor(QTextCursor::End);
    // A second no-break space, typed by hand on a new line after the generated code.
    memo->insertPlainText(QStringLiteral("\n<!--") + nbsp + QStringLiteral("-->"));
    // U+00A0 in UTF-8 is C2 A0.
    const QByteArray generatedLine = "var qb_Message = 'Come\xC2\xA0"
                                     "back!';";
    const QByteArray handLine = "\n<!--\xC2\xA0-->";
    QByteArray out;
    if (command == QStringLiteral("copy")) {
        findNamed<QPushButton>(f, "CopyBtn")->click();
        out = m_desktop->clipboard.toUtf8();
        QVERIFY(out.contains(handLine));
    } else if (command == QStringLiteral("save")) {
        const QString target = m_dir->filePath(QStringLiteral("code.txt"));
        m_desktop->saveAnswers = {target};
        findNamed<QAction>(f, "SaveToTextFileMI")->trigger();
        out = readBytes(target);
        // Save and preview write CR LF, so the hand line is preceded by CR; the clipboard keeps
        // the bare line break.
        QVERIFY(out.contains("\r" + handLine));
    } else {
        findNamed<QPushButton>(f, "PreviewBtn")->click();
        out = readBytes(m_context.paths.previewFile);
        QVERIFY(out.contains("\r" + handLine));
    }
    QVERIFY(out.contains(generatedLine));
    // Checks that the no-break space was not replaced by an ordinary space.
    QVERIFY(!out.contains("Come back!"));
}

void TestMainWindow::soundNamesKeepTheStoredIndex()
{
    auto *list = findNamed<QComboBox>(*m_form, "SoundCB");
    QCOMPARE(list->itemText(2), QStringLiteral("Sound 3 - to the point"));
    QCOMPARE(list->itemText(19), QStringLiteral("Sound 20 - just like magic"));
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(list->itemText(i).startsWith(QStringLiteral("Sound %1 - ").arg(i + 1)), qPrintable(list->itemText(i)));
    list->setCurrentIndex(2);
    QVERIFY(m_form->saveSettings());
    // The file stores the index as a number, not the sound's name.
    QCOMPARE(
        IniFile(m_context.paths.settingsFile).readString(QStringLiteral("SETTINGS"), QStringLiteral("SoundCB"), {}),
        QStringLiteral("2"));
    m_form.reset();
    m_form = newForm();
    QCOMPARE(findNamed<QComboBox>(*m_form, "SoundCB")->currentIndex(), 2);
}

void TestMainWindow::soundListOpensWithTenEntries()
{
    MainWindow &f = *m_form;
    findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
    findNamed<QTabWidget>(f, "TabControl1")->setCurrentIndex(1);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *list = findNamed<QComboBox>(f, "SoundCB");
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    // The style's own popup would show all 20 whatever the maximum says.
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    QCOMPARE(rows, 10);
    list->hidePopup();
}

void TestMainWindow::soundControlsFollowEnableSound()
{
    MainWindow &f = *m_form;
    const QStringList controls{"VolumeCB", "SoundCB",         "RepeatCB",          "SoundDelayEdit",
                               "PlayBtn",  "CustomSoundEdit", "PlayCustomSoundBtn"};
    // Returns the names of the enabled controls in list order, so a failure shows which controls
    // are out of step.
    const auto enabledControls = [&] {
        QStringList on;
        for (const QString &name : controls) {
            if (findNamed<QWidget>(f, qPrintable(name))->isEnabled())
                on << name;
        }
        return on;
    };
    QCOMPARE(enabledControls(), controls);
    findNamed<QCheckBox>(f, "EnableSoundCBX")->setChecked(false);
    QCOMPARE(enabledControls(), QStringList());
    // The box itself and the free-sounds button stay enabled.
    QVERIFY(findNamed<QCheckBox>(f, "EnableSoundCBX")->isEnabled());
    QVERIFY(findNamed<QPushButton>(f, "FreeSoundsBtn")->isEnabled());
    // "Defaults" turns sound back on through the settings, not the box: the controls follow.
    findNamed<QPushButton>(f, "DefaultsBtn")->click();
    QCOMPARE(enabledControls(), controls);
    // A settings file with sound off starts with the controls disabled.
    findNamed<QCheckBox>(f, "EnableSoundCBX")->setChecked(false);
    // Saved straight away, with no need to close, before a new window is built from the file.
    QVERIFY(f.saveSettings());
    m_form.reset();
    m_form = newForm();
    MainWindow &again = *m_form;
    QVERIFY(!findNamed<QCheckBox>(again, "EnableSoundCBX")->isChecked());
    QVERIFY(!findNamed<QComboBox>(again, "SoundCB")->isEnabled());
    QVERIFY(!findNamed<QPushButton>(again, "PlayBtn")->isEnabled());
}

void TestMainWindow::previewFailureReachesStatusLine_data()
{
    // An empty optional means the sound plays without a failure.
    QTest::addColumn<std::optional<SoundBackend::Failure>>("failure");
    QTest::addColumn<QString>("status");
    QTest::newRow("plays") << std::optional<SoundBackend::Failure>() << "";
    QTest::newRow("unreachable") << std::optional(SoundBackend::Failure::Unreachable)
                                 << "The sound could not be played: its address could not be reached (offline, or "
                                    "the server refused).";
    QTest::newRow("no audio device") << std::optional(SoundBackend::Failure::NoAudioDevice)
                                     << "The sound could not be played: no audio device was found.";
    QTest::newRow("not a sound") << std::optional(SoundBackend::Failure::CannotDecode)
                                 << "The sound could not be played: the file is not a sound this program can play.";
}

void TestMainWindow::previewFailureReachesStatusLine()
{
    QFETCH(std::optional<SoundBackend::Failure>, failure);
    QFETCH(QString, status);
    MainWindow &f = *m_form;
    ScriptedBackend backend;
    backend.failure = failure;
    // The scripted backend replaces the real one, so nothing is played and failures are reported
    // when the row asks for them.
    f.soundPlayer()->setBackend(&backend);
    // Volume index i means i × 10%: index 3 gives 0.3, and index 10 below gives 1.0.
    findNamed<QComboBox>(f, "VolumeCB")->setCurrentIndex(3);
    findNamed<QComboBox>(f, "SoundCB")->setCurrentIndex(2);
    findNamed<QPushButton>(f, "PlayBtn")->click();
    QCOMPARE(backend.played, QList<QUrl>{QUrl(SoundCatalog::fileUrl(2))});
    QCOMPARE(backend.volumes, QList<float>{0.3f}); // "30%"
    auto *label = findNamed<QLabel>(f, "StatusLabel1");
    if (status.isEmpty()) {
        // Pending events are processed first, so a queued report would show before the check that
        // the line is empty.
        QCoreApplication::processEvents();
        QVERIFY(label->text().isEmpty());
    } else {
        // The report may arrive through the event loop, so the check retries.
        QTRY_COMPARE(label->text(), status);
        // A failure note is cleared by the same timer as the other notes.
        QVERIFY(findNamed<QTimer>(f, "HintTimer")->isActive());
    }
    QVERIFY(m_desktop->warnings.isEmpty() && m_desktop->errors.isEmpty());

    // The own sound plays at the chosen volume too.
    findNamed<QComboBox>(f, "VolumeCB")->setCurrentIndex(10);
    findNamed<QLineEdit>(f, "CustomSoundEdit")->setText(QStringLiteral("https://site.example/a.mp3"));
    findNamed<QPushButton>(f, "PlayCustomSoundBtn")->click();
    QCOMPARE(backend.volumes.last(), 1.0f);
}

void TestMainWindow::focusAtStart()
{
    MainWindow &f = *m_form;
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    auto *tabs = findNamed<QTabWidget>(f, "MainTabControl");
    QCOMPARE(tabs->currentIndex(), 0);
    // At start the focus is on the tab bar of the first page.
    QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
    // Space on the focused tabs does not quit, as it did with the focus on Close.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f.isVisible());
    QVERIFY(m_desktop->confirmations.isEmpty());
}

void TestMainWindow::minimumSizeFitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("minimum");
    // A large screen keeps the 800 x 600 design.
    QTest::newRow("full HD at 100 %") << QSize(1920, 1040) << QSize(800, 600);
    // The available sizes are screens of 1400 x 1000 at 150% and 200%, given in logical pixels.
    QTest::newRow("1400 x 1000 at 150 %") << QSize(933, 640) << QSize(800, 592);
    QTest::newRow("1400 x 1000 at 200 %") << QSize(700, 476) << QSize(684, 428);
    // Just enough room, so the design size is kept.
    QTest::newRow("just the design size") << QSize(816, 648) << QSize(800, 600);
    // An unknown screen size falls back to the design size.
    QTest::newRow("no screen known") << QSize() << QSize(800, 600);
}

void TestMainWindow::minimumSizeFitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(QSize, minimum);
    // The function is checked on its own, with no window involved.
    QCOMPARE(fittedMinimumSize(QSize(800, 600), available), minimum);
    // The window itself starts no larger than its screen allows.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    QVERIFY(m_form->minimumWidth() <= screen.width() && m_form->minimumHeight() <= screen.height());
    // The window starts at its minimum size, so it starts no larger than that.
    QCOMPARE(m_form->size(), m_form->minimumSize());
}

void TestMainWindow::settingsPagesScrollInASmallWindow()
{
    MainWindow &f = *m_form;
    // The minimum is fitted to a 700 x 476 screen, with the window sized to it.
    f.setMinimumSize(fittedMinimumSize(QSize(800, 600), QSize(700, 476)));
    f.resize(f.minimumSize());
    findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto *settingsTabs = findNamed<QTabWidget>(f, "TabControl1");
    for (const char *name : {"MainSettingsPageScroll", "SoundSettingsPageScroll"}) {
        auto *area = findNamed<QScrollArea>(f, name);
        settingsTabs->setCurrentWidget(area->parentWidget()); // the step that holds the page
        // The layout settles only after the event loop has run, so the check retries.
        QTRY_VERIFY2(area->verticalScrollBar()->maximum() > 0, name);
        // Only downwards: the page fits its width, so nothing of it is cut off at the side.
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The page's minimum width fits the viewport, so no control is cut off at the side.
        QVERIFY2(area->widget()->minimumSizeHint().width() <= area->viewport()->width(),
                 qPrintable(QStringLiteral("%1: %2 > %3")
                                .arg(QLatin1String(name))
                                .arg(area->widget()->minimumSizeHint().width())
                                .arg(area->viewport()->width())));
        // Scrolling brings the last control into view.
        QWidget *last = name == QByteArrayView("MainSettingsPageScroll")
                            ? static_cast<QWidget *>(findNamed<QLineEdit>(f, "RedirectEdit"))
                            : findNamed<QPushButton>(f, "FreeSoundsBtn");
        area->ensureWidgetVisible(last);
        const QRect shown = area->viewport()->rect();
        QVERIFY2(shown.contains(QRect(last->mapTo(area->viewport(), QPoint()), last->size())), name);
    }
    // The window stays inside the small screen.
    QVERIFY(f.height() <= 476 && f.width() <= 700);
}

void TestMainWindow::headingShortcutsReachTheirFields_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("field");
    // Letters repeat across the two steps, such as 'a', 'i' and 'u', so only the shown page's
    // shortcut may act.
    QTest::newRow("activation delay") << 0 << QChar('a') << "ActivationDelayEdit";
    QTest::newRow("once") << 0 << QChar('o') << "OnceCBX";
    QTest::newRow("pulsate") << 0 << QChar('s') << "PulsateCBX";
    QTest::newRow("pulsating delay") << 0 << QChar('i') << "PulseDelayEdit";
    QTest::newRow("message") << 0 << QChar('m') << "MessageEdit";
    QTest::newRow("redirect") << 0 << QChar('u') << "RedirectEdit";
    QTest::newRow("embed code") << 0 << QChar('b') << "EmbedMemo";
    QTest::newRow("enable sound") << 1 << QChar('i') << "EnableSoundCBX";
    QTest::newRow("volume") << 1 << QChar('v') << "VolumeCB";
    QTest::newRow("sound") << 1 << QChar('a') << "SoundCB";
    QTest::newRow("repeat") << 1 << QChar('t') << "RepeatCB";
    QTest::newRow("sound delay") << 1 << QChar('e') << "SoundDelayEdit";
    QTest::newRow("custom sound") << 1 << QChar('u') << "CustomSoundEdit";
}

void TestMainWindow::headingShortcutsReachTheirFields()
{
    QFETCH(int, page);
    QFETCH(QChar, letter);
    QFETCH(QString, field);
    MainWindow &f = *m_form;
    findNamed<QTabWidget>(f, "MainTabControl")->setCurrentIndex(1);
    findNamed<QTabWidget>(f, "TabControl1")->setCurrentIndex(page);
    f.show();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Alt with the upper-case letter's key, as the heading's mnemonic expects.
    QTest::keyClick(&f, Qt::Key(letter.toUpper().unicode()), Qt::AltModifier);
    // An empty name when nothing has focus, so the comparison fails instead of crashing.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), field);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
