#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/MessageGrid.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/about/AboutDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "gui/online/UpdateNotice.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QStringList dataFileMessages(const QString &dataFile)
{
    const Result<MessageGrid> decoded = DataFileCodec::decode(readBytes(dataFile), dataFile);
    if (!decoded)
        return {decoded.errorText()};
    return decoded.value().messages();
}

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("<none>");
    // A tab widget's own tab bar has Qt's name: call it after its tab widget.
    if (w->objectName() == QLatin1String("qt_tabwidget_tabbar") && w->parentWidget())
        return w->parentWidget()->objectName() + QStringLiteral(".tabs");
    return w->objectName();
}

} // namespace

// Keyboard use: tab order, Enter and Escape, and the File menus without a mouse.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabOrder_data();
    void tabOrder();
    void fileMenuFromKeyboard_data();
    void fileMenuFromKeyboard();
    void welcomeTextShowsFocus();
    void wholeJobByKeyboard();
    void linkFromKeyboard_data();
    void linkFromKeyboard();
    void escapeClosesDialogs_data();
    void escapeClosesDialogs();
    void enterInSavedMessagesField_data();
    void enterInSavedMessagesField();
    void enterInSavedMessagesListChoosesRow();

private:
    QWidget *window(const QString &which);
    void showActive(QWidget *w);
    // Presses Tab (or Shift+Tab) `count` times from the focused widget and names each one reached.
    QStringList walk(int count, bool backwards = false);

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
    MainWindow *m_main = nullptr;
    SavedMessagesDialog *m_titles = nullptr;
    AboutDialog *m_about = nullptr;
    UpdateNotice *m_version = nullptr;
};

void TestKeyboard::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Nothing in a test reaches the network.
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop);
    m_main = &m_windows->mainWindow();
    m_titles = &m_windows->savedMessages();
    m_about = &m_windows->about();
    m_version = &m_windows->versionNotice();
    m_version->quitApplication = nullptr;
}

void TestKeyboard::cleanup()
{
    m_windows.reset();
    m_desktop.reset();
    m_dir.reset();
}

QWidget *TestKeyboard::window(const QString &which)
{
    if (which == QLatin1String("titles"))
        return m_titles;
    if (which == QLatin1String("about"))
        return m_about;
    if (which == QLatin1String("version"))
        return m_version;
    return m_main;
}

void TestKeyboard::showActive(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QStringList TestKeyboard::walk(int count, bool backwards)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names << nameOf(QApplication::focusWidget());
    }
    return names;
}

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("page");      // the settings page to show, empty for dialogs
    QTest::addColumn<QStringList>("order"); // from the first control on, as Tab visits them
    // The main window's ring: the header, the page tabs, the step tabs and "Defaults" beside them,
    // the step's settings, then the output pane, and from its last control back to the header.
    const QStringList top{"CloseBtn",         "AboutBtn",   "HelpBtn", "FernwickBtn", "HelpBtn2", "MainTabControl.tabs",
                          "TabControl1.tabs", "DefaultsBtn"};
    // The tab preview's Play and Return wait for a message and a hidden tab, so Tab passes them by.
    const QStringList outputPane{"PreviewBtn", "TabPreviewTitleEdit", "EmbedMemo", "PasteGuideLink",
                                 "CspLink",    "GenerateBtn",         "FileBtn",   "CopyBtn",
                                 "ClearBtn"};
    QTest::newRow("Step 1 - Main Settings")
        << "main"
        << "MainSettingsPage"
        << (top +
            QStringList{"ActivationDelayEdit", "OnceCBX", "PulsateCBX", "PulseDelayEdit", "MessageEdit", "TitlesBtn",
                        "RedirectEdit", "TestRedirectBtn"} +
            outputPane);
    QTest::newRow("Step 2 - Sound Settings")
        << "main"
        << "SoundSettingsPage"
        << (top +
            QStringList{"EnableSoundCBX", "VolumeCB", "SoundCB", "RepeatCB", "SoundDelayEdit", "PlayBtn",
                        "CustomSoundEdit", "PlayCustomSoundBtn", "FreeSoundsBtn"} +
            outputPane);
    // The controls of an option that is off are skipped.
    QTest::newRow("Step 3 - Visitor Options")
        << "main"
        << "VisitorOptionsPage"
        << (top +
            QStringList{"ReducedMotionCBX", "StopAfterCBX", "AlertedRedirectCBX", "RotateCBX", "FaviconBadgeCBX",
                        "ClockTimingCBX", "AnalyticsCBX", "TitlePlaceholderCBX", "WelcomeBackCBX", "LanguagesCBX",
                        "SoundAfterClickCBX"} +
            outputPane);
    QTest::newRow("Saved Messages") << "titles"
                                    << "" << QStringList{"WordEdit", "AddWordBtn", "DataGrid",
                                                         "FileBtn",  "OkBtn",      "CloseBtn"};
    QTest::newRow("About") << "about"
                           << ""
                           << QStringList{"TMSFMXHTMLText2", "TMSFMXHTMLText3", "TMSFMXHTMLText4", "TMSFMXHTMLText8",
                                          "TMSFMXHTMLText7", "Button1",         "TMSFMXHTMLText5", "Button2"};
    QTest::newRow("Software Version") << "version"
                                      << "" << QStringList{"LinkLabel", "Button1"};
}

void TestKeyboard::tabOrder()
{
    QFETCH(QString, which);
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    QWidget *w = window(which);
    QWidget *area = w;
    if (!page.isEmpty()) {
        findNamed<QTabWidget>(*m_main, "MainTabControl")
            ->setCurrentWidget(findNamed<QWidget>(*m_main, "CodeGeneratorTabItem"));
        area = m_main->findChild<QWidget *>(page);
        QVERIFY(area);
        // The pages sit in scroll areas: show the tab that holds this one.
        auto *settingsTabs = findNamed<QTabWidget>(*m_main, "TabControl1");
        for (int i = 0; i < settingsTabs->count(); ++i) {
            if (settingsTabs->widget(i)->isAncestorOf(area))
                settingsTabs->setCurrentIndex(i);
        }
        QVERIFY(settingsTabs->currentWidget()->isAncestorOf(area));
    }
    showActive(w);
    auto *first = w->findChild<QWidget *>(order.first());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), order.first());

    // Forwards through the list, and back again with Shift+Tab.
    QCOMPARE(walk(int(order.size()) - 1), order.mid(1));
    QStringList back = order;
    std::reverse(back.begin(), back.end());
    QCOMPARE(walk(int(order.size()) - 1, true), back.mid(1));

    // Every control of the page or dialog that takes the keyboard lies on the way round the window.
    QStringList cycle;
    for (int i = 0; i < 60 && (cycle.isEmpty() || cycle.constLast() != order.first()); ++i)
        cycle << walk(1);
    QCOMPARE(cycle.constLast(), order.first());
    for (QWidget *c : area->findChildren<QWidget *>()) {
        if (c->isVisibleTo(w) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy())
            QVERIFY2(cycle.contains(c->objectName()) && !c->objectName().isEmpty(),
                     qPrintable(QStringLiteral("not reached by Tab: ") + nameOf(c) + QLatin1Char(' ') +
                                QString::fromLatin1(c->metaObject()->className())));
    }
}

// The Welcome text takes the keyboard focus; its frame is the mark that shows it.
void TestKeyboard::welcomeTextShowsFocus()
{
    showActive(m_main);
    auto *panel = findNamed<QWidget>(*m_main, "WelcomePanel");
    findNamed<QWidget>(*m_main, "WelcomeText")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(panel->property("textFocused").toBool());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(!panel->property("textFocused").toBool());
}

// A first script without a mouse: to the Code Generator, a message, Generate, Copy, Save, close.
void TestKeyboard::wholeJobByKeyboard()
{
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    m_main->move(m_main->x(), 0); // room for the File menu under its button
    showActive(m_main);
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("MainTabControl.tabs"));
    key(Qt::Key_Right);
    QTRY_COMPARE(findNamed<QTabWidget>(*m_main, "MainTabControl")->currentIndex(), 1);
    key(Qt::Key_M, Qt::AltModifier); // "Page title &message:"
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("MessageEdit"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Come back!"));
    key(Qt::Key_G, Qt::AltModifier);
    // A button's shortcut clicks it a moment later, as a mouse click would show.
    QTRY_VERIFY(!findNamed<QPlainTextEdit>(*m_main, "EmbedMemo")->toPlainText().isEmpty());
    const QString code = findNamed<QPlainTextEdit>(*m_main, "EmbedMemo")->toPlainText();
    QVERIFY2(code.contains(QStringLiteral("Come back!")), qPrintable(code));
    key(Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(m_desktop->clipboard, code);

    const QString saved = m_dir->filePath(QStringLiteral("code.txt"));
    m_desktop->saveAnswers = {saved};
    key(Qt::Key_F, Qt::AltModifier);
    auto *menu = findNamed<QMenu>(*m_main, "FilePopup");
    QTRY_VERIFY(menu->isVisible());
    // From "Copy to clipboard" past "Copy with nonce placeholder" to "Save to txt file".
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(QFile::exists(saved));
    QVERIFY(readBytes(saved).contains("Come back!"));

    m_desktop->confirmAnswers = {false}; // "NO": close without going back to save
    key(Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!m_main->isVisible());
    QCOMPARE(m_desktop->confirmations.size(), 1);
}

void TestKeyboard::fileMenuFromKeyboard_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("main window, Enter on the button") << "main" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("main window, Alt+F") << "main" << int(Qt::Key_F) << int(Qt::AltModifier);
    QTest::newRow("Saved Messages, Space on the button") << "titles" << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Saved Messages, Enter on the button") << "titles" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Saved Messages, Alt+F") << "titles" << int(Qt::Key_F) << int(Qt::AltModifier);
}

void TestKeyboard::fileMenuFromKeyboard()
{
    QFETCH(QString, which);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QPushButton *button = nullptr;
    QMenu *menu = nullptr;
    if (which == QLatin1String("main")) {
        findNamed<QTabWidget>(*m_main, "MainTabControl")
            ->setCurrentWidget(findNamed<QWidget>(*m_main, "CodeGeneratorTabItem"));
        button = findNamed<QPushButton>(*m_main, "FileBtn");
        menu = findNamed<QMenu>(*m_main, "FilePopup");
        // At the top of the test's screen, so the whole menu has room under the button.
        m_main->move(m_main->x(), 0);
    } else {
        button = m_titles->findChild<QPushButton *>(QStringLiteral("FileBtn"));
        menu = m_titles->findChild<QMenu *>(QStringLiteral("FilePopup"));
    }
    QWidget *w = window(which);
    showActive(w);
    // The mnemonic works from anywhere in the window, the other keys on the focused button.
    QWidget *target = modifiers & Qt::AltModifier ? w->focusWidget() : button;
    if (target == button) {
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
    }
    QTest::keyClick(target ? target : w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    // Under the button, left edges aligned unless the screen's edge pushes the menu back.
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    QCOMPARE(menu->pos().y(), corner.y());
    QCOMPARE(menu->pos().x(), std::min(corner.x(), w->screen()->geometry().right() + 1 - menu->width()));
    // Highlighted first item: Enter runs it straight away, the arrows walk on from it.
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    menu->hide();
    QVERIFY(m_desktop->warnings.isEmpty()); // nothing ran by itself
}

void TestKeyboard::linkFromKeyboard_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened"); // the start of the address opened
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("About, product link, Enter")
        << "about"
        << "TMSFMXHTMLText2" << int(Qt::Key_Return) << "https://tabwink." << true;
    QTest::newRow("About, link sharing a handler, Space")
        << "about"
        << "TMSFMXHTMLText8" << int(Qt::Key_Space) << "https://snipharbor." << true;
    QTest::newRow("update notice, download link, Enter")
        << "version"
        << "LinkLabel" << int(Qt::Key_Return) << "<maker>/apps/quorble/download.php?aid=" << false;
}

void TestKeyboard::linkFromKeyboard()
{
    QFETCH(QString, which);
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(QString, opened);
    opened.replace(QStringLiteral("<maker>"), m_context.maker.base);
    QFETCH(bool, staysOpen);
    auto *dialog = qobject_cast<QDialog *>(window(which));
    dialog->open();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *link = dialog->findChild<QWidget *>(label);
    QVERIFY(link);
    link->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(m_desktop->openedUrls.size(), 1);
    QVERIFY2(m_desktop->openedUrls.first().toString().startsWith(opened),
             qPrintable(m_desktop->openedUrls.first().toString()));
    QCOMPARE(dialog->isVisible(), staysOpen);
}

void TestKeyboard::escapeClosesDialogs_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("Saved Messages") << "titles";
    QTest::newRow("About") << "about";
    QTest::newRow("Software Version") << "version";
}

void TestKeyboard::escapeClosesDialogs()
{
    QFETCH(QString, which);
    auto *dialog = qobject_cast<QDialog *>(window(which));
    QVERIFY(dialog);
    findNamed<QLineEdit>(*m_main, "MessageEdit")->setText(QStringLiteral("before"));
    m_titles->findChild<QLineEdit *>(QStringLiteral("WordEdit"))->setText(QStringLiteral("typed, never added"));
    const QByteArray dataFile = readBytes(m_context.paths.messagesFile);
    dialog->open();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    // Escape is Cancel/Close: nothing chosen, nothing written, nothing opened.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(findNamed<QLineEdit>(*m_main, "MessageEdit")->text(), QStringLiteral("before"));
    QCOMPARE(readBytes(m_context.paths.messagesFile), dataFile);
    QVERIFY(m_desktop->openedUrls.isEmpty());
}

void TestKeyboard::enterInSavedMessagesField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added");  // the message the list gains, empty for none
    QTest::addColumn<QString>("chosen"); // what reaches the main window, empty when the dialog stays open
    QTest::addColumn<QString>("warning");
    QTest::newRow("new message is added") << "  Come back soon  "
                                          << "Come back soon"
                                          << ""
                                          << "";
    QTest::newRow("message from the list is chosen") << "MUST See!"
                                                     << ""
                                                     << "MUST See!"
                                                     << "";
    QTest::newRow("blanks around a listed message") << "  MUST See! "
                                                    << ""
                                                    << "MUST See!"
                                                    << "";
    QTest::newRow("case makes a new message") << "must see!"
                                              << "must see!"
                                              << ""
                                              << "";
    QTest::newRow("empty field") << "   "
                                 << ""
                                 << ""
                                 << "Enter a page title message";
}

void TestKeyboard::enterInSavedMessagesField()
{
    QFETCH(QString, typed);
    QFETCH(QString, added);
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    const QStringList before = m_titles->grid().messages();
    findNamed<QLineEdit>(*m_main, "MessageEdit")->setText(QStringLiteral("before"));
    m_titles->open();
    QVERIFY(QTest::qWaitForWindowActive(m_titles));
    auto *wordEdit = m_titles->findChild<QLineEdit *>(QStringLiteral("WordEdit"));
    wordEdit->setFocus();
    wordEdit->setText(typed);
    QTest::keyClick(wordEdit, Qt::Key_Return);

    QCOMPARE(m_titles->grid().messages(), added.isEmpty() ? before : before + QStringList{added});
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    if (chosen.isEmpty()) {
        QVERIFY(m_titles->isVisible());
        QCOMPARE(findNamed<QLineEdit>(*m_main, "MessageEdit")->text(), QStringLiteral("before"));
    } else {
        QTRY_VERIFY(!m_titles->isVisible());
        QCOMPARE(m_titles->result(), int(QDialog::Accepted));
        QCOMPARE(findNamed<QLineEdit>(*m_main, "MessageEdit")->text(), chosen);
    }
    if (!added.isEmpty())
        QCOMPARE(dataFileMessages(m_context.paths.messagesFile),
                 before + QStringList{added}); // added as the Add button does: saved
}

void TestKeyboard::enterInSavedMessagesListChoosesRow()
{
    findNamed<QLineEdit>(*m_main, "MessageEdit")->setText(QStringLiteral("before"));
    m_titles->open();
    QVERIFY(QTest::qWaitForWindowActive(m_titles));
    auto *grid = m_titles->findChild<QTableView *>(QStringLiteral("DataGrid"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(3, 0)); // the fourth message
    QTest::keyClick(grid, Qt::Key_Return);
    QTRY_VERIFY(!m_titles->isVisible());
    QCOMPARE(findNamed<QLineEdit>(*m_main, "MessageEdit")->text(), m_titles->grid().message(3));
    QVERIFY(m_desktop->warnings.isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
