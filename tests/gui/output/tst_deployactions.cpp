/*
 * Drives the output pane's ways onto a strict site through a real MainWindow, with a FakeDesktop
 * that records clipboard writes, warnings, errors, file and text questions, confirmations and
 * opened URLs. init gives each test a fresh temporary folder, a context whose server address is a
 * local port that refuses, and a window moved to its second tab; cleanup destroys the window
 * before the folder, the desktop and the directory it uses. Tests fill EmbedMemo, trigger menu
 * items or links by object name, and find the dialogs these open as children of the window.
 * Keyboard tests first make the window active through showActive.
 */
#include "ClosedPort.h"
#include "core/embed/EmbedGenerator.h"
#include "core/embed/InlineScript.h"
#include "core/program/ProgramContext.h"
#include "core/settings/IniFile.h"
#include "core/settings/WorkingFolder.h"
#include "core/text/TextRules.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/desktop/WidgetDesktop.h"
#include "gui/mainwindow/MainWindow.h"
#include "TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// Exact texts, compared with warnings and problem labels, for blank code and for code that is not
// a single script element.
const QString kGenerateFirst = QStringLiteral("Click the \"Generate Code\" button to generate the embed code.");
const QString kNotOneScript = QStringLiteral("The embed code must be one <script>…</script> element with nothing else "
                                             "around it. Click \"Generate Code\" to get it back.");
// Worked out apart from Qt (Python's hashlib) for "alert(1)".
const QString kAlertHash = QStringLiteral("'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='");
// The sha384 integrity value that every script tag must carry when the file's body is alert(1).
const QString kAlertIntegrity =
    QStringLiteral("sha384-HT2E9NfWiuQ/w1PRai+hTyqW16NIoCGA/m8VQDUopfAtcz6YQjtsMmQd5uRbVDpW");

QString nameOf(const QWidget *w)
{
    // A missing widget gives a readable name, so a focus comparison fails with a clear message.
    return w ? w->objectName() : QStringLiteral("<none>");
}

} // namespace

// The output pane's ways onto a strict site: the CSP kit, the nonce copy, the script-file export and
// the paste guides, driven through the main window as the user reaches them.
class TestDeployActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entriesOpenTheirDialogs_data();
    void entriesOpenTheirDialogs();
    void cspKit_data();
    void cspKit();
    void cspKitFromKeyboard();
    void pasteGuideFromKeyboard();
    void copyWithNonce_data();
    void copyWithNonce();
    void saveAsScriptFile_data();
    void saveAsScriptFile();
    void scriptFileThatCannotBeWritten_data();
    void scriptFileThatCannotBeWritten();
    void widgetDesktopAsksForText_data();
    void widgetDesktopAsksForText();

private:
    void setMemo(const QString &code);
    QString memo() const;
    void showActive();
    QDialog *dialog(const char *objectName) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<WorkingFolder> m_workingFolder;
    std::unique_ptr<MainWindow> m_form;
};

void TestDeployActions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The maker's server is a port on this machine that refuses, so nothing leaves it.
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("https://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    m_workingFolder = std::make_unique<WorkingFolder>(m_context.paths.settingsFile, m_context.paths.defaultWorkingDir);
    m_form = std::make_unique<MainWindow>(m_context, *m_desktop, *m_workingFolder);
    // Moves off the welcome tab at index 0 to the tab at index 1 before any test shows the window.
    findNamed<QTabWidget>(*m_form, "MainTabControl")->setCurrentIndex(1);
}

void TestDeployActions::cleanup()
{
    m_form.reset();
    m_workingFolder.reset();
    m_desktop.reset();
    // The folder goes last, after the window and the settings that point into it.
    m_dir.reset();
}

void TestDeployActions::setMemo(const QString &code)
{
    findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->setPlainText(code);
}

QString TestDeployActions::memo() const
{
    return findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->toPlainText();
}

void TestDeployActions::showActive()
{
    m_form->show();
    // Key clicks go to the active window, so every test that types waits here first.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

QDialog *TestDeployActions::dialog(const char *objectName) const
{
    // findChild searches the whole tree below the window and returns null once a dialog has been
    // deleted, which tells a closed dialog from a hidden one.
    return m_form->findChild<QDialog *>(QString::fromLatin1(objectName));
}

void TestDeployActions::entriesOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("entry");  // object name of the menu item or link
    QTest::addColumn<QString>("dialog"); // object name of the dialog it opens
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus"); // where the keyboard starts
    QTest::newRow("File menu item") << "CspMI"
                                    << "CspForm"
                                    << "Content-Security-Policy"
                                    << "CspCopyBtn";
    QTest::newRow("link in the pane") << "CspLink"
                                      << "CspForm"
                                      << "Content-Security-Policy"
                                      << "CspCopyBtn";
    QTest::newRow("paste guide link") << "PasteGuideLink"
                                      << "PasteGuideForm"
                                      << "Where to paste"
                                      << "PasteGuideList";
}

void TestDeployActions::entriesOpenTheirDialogs()
{
    QFETCH(QString, entry);
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    QFETCH(QString, focus);
    setMemo(QStringLiteral("<script>alert(1)</script>"));
    showActive();
    // Menu items are actions and are triggered; links are labels and are reached through the
    // keyboard below.
    if (auto *action = m_form->findChild<QAction *>(entry)) {
        action->trigger();
    } else {
        // A link is a Tab stop that Enter follows.
        auto *link = m_form->findChild<QLabel *>(entry);
        QVERIFY(link);
        link->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(link->hasFocus());
        QTest::keyClick(link, Qt::Key_Return);
    }
    QDialog *d = m_form->findChild<QDialog *>(dialog);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), title);
    QVERIFY(d->isModal());
    QVERIFY(QTest::qWaitForWindowActive(d));
    // The kit puts the keyboard on its Copy button, the paste guide on its list.
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), focus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_form->findChild<QDialog *>(dialog)); // gone, not just hidden
    // Opening and closing a dialog leaves the code, the warnings and the clipboard untouched.
    QCOMPARE(memo(), QStringLiteral("<script>alert(1)</script>"));
    QVERIFY(m_desktop->warnings.isEmpty());
    QCOMPARE(m_desktop->clipboardWrites, 0);
}

void TestDeployActions::cspKit_data()
{
    QTest::addColumn<QString>("code"); // "generate": what Generate Code makes of the defaults
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QString>("directives");
    QTest::addColumn<QString>("problem"); // empty when the kit shows
    // The code that Generate Code makes from the defaults needs one media-src directive beside the
    // hash; its hash depends on that code, so only its form is checked.
    QTest::newRow("generated code") << "generate"
                                    << ""
                                    << "media-src https://notificationsounds.com"
                                    << "";
    // The blank lines around the element give the same hash as bare alert(1), so only the script's
    // content is hashed.
    QTest::newRow("hand-edited code, nothing else needed") << "\n<script>alert(1)</script>\n"
                                                           << kAlertHash << ""
                                                           << "";
    // A sound on the site itself adds media-src 'self', and the badge adds img-src data:, one
    // directive per line.
    QTest::newRow("badge and a sound on the site itself")
        << "<script>var qb_Badge;var qb_DoSound = 1;var qb_SoundFile = '/ding.mp3';</script>"
        << ""
        << "media-src 'self'\nimg-src data:"
        << "";
    // Code that is only blanks counts as empty and asks for Generate Code.
    QTest::newRow("empty") << "  \n"
                           << ""
                           << "" << kGenerateFirst;
    QTest::newRow("two scripts") << "<script>a()</script>\n<script>b()</script>"
                                 << ""
                                 << "" << kNotOneScript;
}

void TestDeployActions::cspKit()
{
    QFETCH(QString, code);
    QFETCH(QString, hash);
    QFETCH(QString, directives);
    QFETCH(QString, problem);
    // "generate" is a marker in the data, not code: the real code is made by the button and read
    // back from the memo.
    if (code == QLatin1String("generate")) {
        findNamed<QLineEdit>(*m_form, "MessageEdit")->setText(QStringLiteral("Come back"));
        findNamed<QPushButton>(*m_form, "GenerateBtn")->click();
        code = memo();
        QVERIFY(code.startsWith(QStringLiteral("<script>")));
    } else {
        setMemo(code);
    }
    findNamed<QAction>(*m_form, "CspMI")->trigger();
    QDialog *d = dialog("CspForm");
    QVERIFY(d);
    auto *problemLabel = findNamed<QLabel>(*d, "CspProblemLabel");
    auto *copy = findNamed<QPushButton>(*d, "CspCopyBtn");
    auto *copyAll = findNamed<QPushButton>(*d, "CspCopyAllBtn");
    // On a problem the dialog shows only the problem and Close, and Close is the default so Enter
    // closes it.
    if (!problem.isEmpty()) {
        QCOMPARE(problemLabel->text(), problem);
        QVERIFY(problemLabel->isVisibleTo(d));
        QVERIFY(!copy->isVisibleTo(d));
        QVERIFY(!copyAll->isVisibleTo(d));
        QVERIFY(!findNamed<QLineEdit>(*d, "CspHashEdit")->isVisibleTo(d));
        QVERIFY(findNamed<QPushButton>(*d, "CspCloseBtn")->isDefault());
        return;
    }
    QVERIFY(!problemLabel->isVisibleTo(d));
    const QString shownHash = findNamed<QLineEdit>(*d, "CspHashEdit")->text();
    QVERIFY(shownHash.startsWith(QStringLiteral("'sha256-")));
    // An empty hash column means the expected value is not fixed, as for generated code.
    if (!hash.isEmpty())
        QCOMPARE(shownHash, hash);
    QCOMPARE(findNamed<QPlainTextEdit>(*d, "CspDirectivesEdit")->toPlainText(), directives);
    QVERIFY(findNamed<QLabel>(*d, "CspHashWarning")->text().contains(QStringLiteral("breaks the hash")));
    QVERIFY(copy->isDefault());

    copy->click();
    // Copy puts only the script-src directive on the clipboard, and the status label shows what
    // was copied.
    QCOMPARE(m_desktop->clipboard, "script-src " + shownHash);
    QVERIFY(findNamed<QLabel>(*d, "CspStatusLabel")->text().contains(m_desktop->clipboard));
    copyAll->click();
    // Copy All joins script-src and each directive line with "; ", for the badge row "script-src
    // <hash>; media-src 'self'; img-src data:".
    QStringList lines{"script-src " + shownHash};
    if (!directives.isEmpty())
        lines += directives.split('\n');
    QCOMPARE(m_desktop->clipboard, lines.join("; "));
    // One write for Copy and one for Copy All.
    QCOMPARE(m_desktop->clipboardWrites, 2);
}

void TestDeployActions::cspKitFromKeyboard()
{
    setMemo(QStringLiteral("<script>alert(1)</script>"));
    showActive();
    // Alt+F opens the File menu; the arrows reach the kit's item and Enter opens it.
    QTest::keyClick(m_form.get(), Qt::Key_F, Qt::AltModifier);
    auto *menu = findNamed<QMenu>(*m_form, "FilePopup");
    QTRY_VERIFY(menu->isVisible());
    // Each press must move the highlight, so an item the arrows cannot reach fails at once instead
    // of repeating the same press.
    while (menu->activeAction() != findNamed<QAction>(*m_form, "CspMI")) {
        QAction *before = menu->activeAction();
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction() != before);
    }
    // Enter opens the highlighted item, and the dialog appears asynchronously, hence the wait.
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(dialog("CspForm"));
    QDialog *d = dialog("CspForm");
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTRY_COMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("CspCopyBtn"));

    // Space on the focused button copies.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_desktop->clipboard, "script-src " + kAlertHash);
    // Tab goes round the dialog's controls.
    QStringList round;
    // Five Tab presses from Copy visit every control and come back to Copy.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        round << nameOf(QApplication::focusWidget());
    }
    QCOMPARE(round, (QStringList{"CspCopyAllBtn", "CspCloseBtn", "CspHashEdit", "CspDirectivesEdit", "CspCopyBtn"}));
    // The labels' letters reach their fields, the buttons' letters press them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("CspDirectivesEdit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("CspHashEdit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The wait is needed because a mnemonic presses the button as a short animation.
    QTRY_COMPARE(m_desktop->clipboardWrites, 2);                // a mnemonic presses the button as a short animation
    QCOMPARE(m_desktop->clipboard, "script-src " + kAlertHash); // nothing but script-src is needed here
    // Enter in a field presses the default button: the copy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The third write shows Enter pressed Copy, and the dialog stays open afterwards.
    QCOMPARE(m_desktop->clipboardWrites, 3);
    QVERIFY(d->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape closes the dialog and deletes it, so the search finds nothing.
    QTRY_VERIFY(!dialog("CspForm"));
    QCOMPARE(memo(), QStringLiteral("<script>alert(1)</script>"));
}

void TestDeployActions::pasteGuideFromKeyboard()
{
    showActive();
    auto *link = findNamed<QLabel>(*m_form, "PasteGuideLink");
    link->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasFocus());
    // Space on the focused link opens the guide, like Enter on the kit's link.
    QTest::keyClick(link, Qt::Key_Space);
    QTRY_VERIFY(dialog("PasteGuideForm"));
    QDialog *d = dialog("PasteGuideForm");
    QVERIFY(QTest::qWaitForWindowActive(d));
    auto *list = findNamed<QListWidget>(*d, "PasteGuideList");
    auto *text = findNamed<QTextBrowser>(*d, "PasteGuideText");
    QTRY_COMPARE(QApplication::focusWidget(), list);

    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    // The list holds five platforms in this order, and the guide texts below follow it.
    QCOMPARE(names,
             (QStringList{"Plain HTML page", "WordPress", "Shopify", "Wix or Squarespace", "Google Tag Manager"}));
    // The arrows choose the platform, and the steps follow; each guide ends with what it means for CSP.
    const QStringList mustMention{"</head>", "header", "theme.liquid", "Head", "Custom HTML"};
    for (int i = 0; i < list->count(); ++i) {
        // Checks the row before each Down press, so row i's text is the one read.
        QCOMPARE(list->currentRow(), i);
        const QString shown = text->toPlainText();
        QVERIFY2(shown.startsWith(names.at(i)), qPrintable(shown));
        QVERIFY2(shown.contains(mustMention.at(i)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Content-Security-Policy:")), qPrintable(shown));
        QTest::keyClick(list, Qt::Key_Down);
    }
    // Tab reaches the steps, which scroll from the keyboard, then Close; Alt+S returns to the list.
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // The steps are one Tab stop, so the next Tab lands on Close.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("PasteGuideCloseBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!dialog("PasteGuideForm"));
    // The guide only shows text and opens no address.
    QVERIFY(m_desktop->openedUrls.isEmpty());
}

void TestDeployActions::copyWithNonce_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<QString>("copied"); // empty: nothing is copied
    QTest::addColumn<QString>("warning");
    // The code is trimmed as Copy does, and the opening tag gets the {{NONCE}} placeholder.
    QTest::newRow("trimmed like Copy") << "\n  <script>alert(1)</script> \n"
                                       << false << "<script nonce=\"{{NONCE}}\">alert(1)</script>"
                                       << "";
    // The memo holds generated code while the message has changed since, so the copy's note must
    // say it is stale.
    QTest::newRow("stale code says so") << "<script>alert(1)</script>" << true
                                        << "<script nonce=\"{{NONCE}}\">alert(1)</script>"
                                        << "";
    QTest::newRow("empty") << " \n " << false << "" << kGenerateFirst;
    QTest::newRow("not one script") << "alert(1)" << false << "" << kNotOneScript;
}

void TestDeployActions::copyWithNonce()
{
    QFETCH(QString, code);
    QFETCH(bool, stale);
    QFETCH(QString, copied);
    QFETCH(QString, warning);
    if (stale) {
        findNamed<QLineEdit>(*m_form, "MessageEdit")->setText(QStringLiteral("Come back"));
        findNamed<QPushButton>(*m_form, "GenerateBtn")->click();
        findNamed<QLineEdit>(*m_form, "MessageEdit")->setText(QStringLiteral("Come back later"));
        // The stale bar stays while the field holds generated code; a hand edit keeps it.
        findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->selectAll();
        findNamed<QPlainTextEdit>(*m_form, "EmbedMemo")->insertPlainText(code);
    } else {
        setMemo(code);
    }
    findNamed<QAction>(*m_form, "CopyNonceMI")->trigger();
    QCOMPARE(m_desktop->clipboard, copied);
    // A failed check shows exactly one warning with the matching problem text.
    QCOMPARE(m_desktop->warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    const QString note = findNamed<QLabel>(*m_form, "StatusLabel1")->text();
    if (copied.isEmpty()) {
        // Nothing copied leaves the status label empty.
        QVERIFY(note.isEmpty());
        return;
    }
    QVERIFY2(note.contains(QStringLiteral("{{NONCE}}")), qPrintable(note));
    QCOMPARE(note.contains(QStringLiteral("predates your latest settings")), stale);
}

void TestDeployActions::saveAsScriptFile_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chosen");  // in the "out" folder; empty: the file dialog is cancelled
    QTest::addColumn<QString>("written"); // empty: no file
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("address"); // the answer to the address question; "<cancel>" cancels it
    QTest::addColumn<QString>("tag");     // on the clipboard; empty: nothing is copied
    const QString plain = QStringLiteral("<script>alert(1)</script>");
    const QString tagStart = QStringLiteral("<script src=\"");
    const QString tagEnd =
        QStringLiteral("\" integrity=\"%1\" crossorigin=\"anonymous\"></script>").arg(kAlertIntegrity);
    // The address question offers the file name, and the tag is built from the answer and the
    // body's integrity value.
    QTest::newRow("the file name as the address")
        << plain << "site.js"
        << "site.js" << QByteArray("alert(1)") << "site.js" << tagStart + "site.js" + tagEnd;
    // The answer is trimmed, and & and " are written as &amp; and &quot; inside the attribute.
    QTest::newRow("an address an attribute must escape")
        << plain << "q.js"
        << "q.js" << QByteArray("alert(1)") << "  https://cdn.example/q.js?v=1&x=\"2\"  "
        << tagStart + "https://cdn.example/q.js?v=1&amp;x=&quot;2&quot;" + tagEnd;
    // Any other extension is replaced by .js, and a name without one gets .js added.
    QTest::newRow("another extension becomes .js")
        << plain << "code.txt"
        << "code.js" << QByteArray("alert(1)") << "code.js" << tagStart + "code.js" + tagEnd;
    QTest::newRow("no extension gets .js")
        << plain << "code"
        << "code.js" << QByteArray("alert(1)") << "code.js" << tagStart + "code.js" + tagEnd;
    // A name that already ends in .js keeps its case and its inner dots, so the check ignores
    // case.
    QTest::newRow("a dotted .js name stays")
        << plain << "q.min.JS"
        << "q.min.JS" << QByteArray("alert(1)") << "q.min.JS" << tagStart + "q.min.JS" + tagEnd;
    // Only the script's body is written, blank lines included, as UTF-8 without a byte-order mark:
    // the é becomes the two bytes C3 A9.
    QTest::newRow("body as UTF-8 without byte-order mark, its blanks kept")
        << "\n<script>\n t='\u00e9';\n</script>\n"
        << "u.js"
        << "u.js" << QByteArray("\n t='\xC3\xA9';\n") << "u.js" << QString();
    // A cancelled file dialog writes nothing and asks nothing further.
    QTest::newRow("file dialog cancelled") << plain << ""
                                           << "" << QByteArray() << ""
                                           << "";
    // No text answer is given, and the row expects the file to stay with nothing copied.
    QTest::newRow("address cancelled: the file stays, nothing is copied")
        << plain << "site.js"
        << "site.js" << QByteArray("alert(1)") << "<cancel>"
        << "";
    QTest::newRow("blank address: the same") << plain << "site.js"
                                             << "site.js" << QByteArray("alert(1)") << "  "
                                             << "";
    // Empty code or code that is not one script fails its check before any dialog opens.
    QTest::newRow("empty memo") << " "
                                << "never.js"
                                << "" << QByteArray() << ""
                                << "";
    QTest::newRow("not one script") << "<p>alert(1)</p>"
                                    << "never.js"
                                    << "" << QByteArray() << ""
                                    << "";
}

void TestDeployActions::saveAsScriptFile()
{
    QFETCH(QString, code);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, address);
    QFETCH(QString, tag);
    // A folder apart from the program folder, so the change of working folder shows.
    const QString out = m_dir->filePath(QStringLiteral("out/"));
    QVERIFY(QDir().mkpath(out));
    setMemo(code);
    if (!chosen.isEmpty())
        m_desktop->saveAnswers = {out + chosen};
    if (address != QLatin1String("<cancel>"))
        m_desktop->textAnswers = {address};
    findNamed<QAction>(*m_form, "SaveScriptFileMI")->trigger();

    // The expected outcome comes from the same check the action runs, and its warning must match
    // that check's text.
    const InlineScript::Check check = InlineScript::find(code).check;
    if (check != InlineScript::Check::Ok) {
        QCOMPARE(m_desktop->warnings, QStringList{InlineScript::problemText(check)});
        QVERIFY(m_desktop->saveRequests.isEmpty());
        QVERIFY(m_desktop->textQuestions.isEmpty());
        return;
    }
    QCOMPARE(m_desktop->saveRequests.size(), 1);
    const FileDialogRequest &r = m_desktop->saveRequests.first();
    // The first save dialog opens in the program folder with "embed-code.js" as its name and asks
    // before replacing a file.
    QCOMPARE(r.directory, m_context.paths.programDir);
    QCOMPARE(r.fileName, QStringLiteral("embed-code.js"));
    QVERIFY(r.confirmOverwrite);
    QCOMPARE(r.filters.first(), QStringLiteral("Script Files (*.js *.JS)"));
    // The folder holds exactly the written file, under its forced name.
    QCOMPARE(QDir(out).entryList(QDir::Files), written.isEmpty() ? QStringList() : QStringList{written});
    if (written.isEmpty()) {
        QVERIFY(m_desktop->textQuestions.isEmpty());
        // A cancelled save leaves the working folder where it was.
        QCOMPARE(m_workingFolder->path(), m_context.paths.programDir);
        QCOMPARE(m_desktop->clipboardWrites, 0);
        return;
    }
    QCOMPARE(readBytes(out + written), bytes);
    QVERIFY(m_desktop->errors.isEmpty());
    QCOMPARE(m_desktop->textQuestions.size(), 1);
    // The question offers the written file's name, not its full path.
    QCOMPARE(m_desktop->textQuestions.first().defaultText, written);
    QCOMPARE(m_desktop->textQuestions.first().label,
             QStringLiteral("The address the script file will have on your site:"));
    // The UTF-8 row's integrity value depends on its body, so only its form is checked.
    if (tag.isEmpty() && !controlTrimmed(address).isEmpty() && address != QLatin1String("<cancel>")) {
        QVERIFY(m_desktop->clipboard.contains(QStringLiteral("integrity=\"sha384-")));
    } else {
        QCOMPARE(m_desktop->clipboard, tag);
        QCOMPARE(m_desktop->clipboardWrites, tag.isEmpty() ? 0 : 1);
    }
    QVERIFY(!findNamed<QLabel>(*m_form, "StatusLabel1")->text().isEmpty());
    // A tag that was made stays in view, with Copy, beside the inline code.
    auto *dialog = m_form->findChild<QDialog *>(QStringLiteral("ScriptTagForm"));
    // The tag dialog exists exactly when something was copied.
    QCOMPARE(dialog != nullptr, m_desktop->clipboardWrites > 0);
    if (dialog) {
        QVERIFY(dialog->isVisible());
        QCOMPARE(findNamed<QPlainTextEdit>(*dialog, "ScriptTagEdit")->toPlainText(), m_desktop->clipboard);
        QVERIFY(findNamed<QLabel>(*dialog, "ScriptTagExplanation")
                    ->text()
                    .contains(QDir::toNativeSeparators(out + written)));
        // Clearing the clipboard first shows the dialog's Copy button writes the tag again.
        const QString copied = m_desktop->clipboard;
        m_desktop->clipboard.clear();
        findNamed<QPushButton>(*dialog, "ScriptTagCopyBtn")->click();
        QCOMPARE(m_desktop->clipboard, copied);
        dialog->close();
    }
    // Like "Save to txt file", the next dialog starts in that folder.
    QCOMPARE(m_workingFolder->path(), out);
    // The new working folder is also stored in the settings file under SETTINGS, WorkingDir.
    QCOMPARE(IniFile(m_context.paths.settingsFile)
                 .readString(QStringLiteral("SETTINGS"), QStringLiteral("WorkingDir"), QString()),
             out);
    // The save dialog opened a second time starts in the folder used last.
    findNamed<QAction>(*m_form, "SaveScriptFileMI")->trigger();
    QCOMPARE(m_desktop->saveRequests.last().directory, out);
    QCOMPARE(memo(), code);
}

void TestDeployActions::scriptFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("target");  // in the test's folder
    QTest::addColumn<QString>("replace"); // an existing file the forced name would replace; its answer is Yes
    QTest::newRow("missing folder") << "gone/code.js"
                                    << "";
    QTest::newRow("a folder in the way") << "taken.js"
                                         << "";
    // taken.txt is forced to taken.js, which is a folder, so the replace question comes first and
    // the write still fails.
    QTest::newRow("forced name is a folder") << "taken.txt"
                                             << "taken.js";
}

void TestDeployActions::scriptFileThatCannotBeWritten()
{
    QFETCH(QString, target);
    QFETCH(QString, replace);
    // Each test gets a fresh folder from init, so the folder in the way is made anew every time.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.js")));
    setMemo(QStringLiteral("<script>alert(1)</script>"));
    m_desktop->saveAnswers = {m_dir->filePath(target)};
    m_desktop->confirmAnswers = {true};
    m_desktop->textAnswers = {QStringLiteral("site.js")};
    findNamed<QAction>(*m_form, "SaveScriptFileMI")->trigger();
    // A replace question is asked only when the forced name points at an entry that already
    // exists.
    QCOMPARE(m_desktop->confirmations.size(), replace.isEmpty() ? 0 : 1);
    // One error that names the file and says why; no question after it, nothing copied, nothing lost.
    QCOMPARE(m_desktop->errors.size(), 1);
    const QString written = replace.isEmpty() ? target : replace;
    QVERIFY2(m_desktop->errors.first().contains(m_dir->filePath(written)), qPrintable(m_desktop->errors.first()));
    // More than 25 characters beyond the path shows the error gives a reason, not just the name.
    QVERIFY2(m_desktop->errors.first().size() > m_dir->filePath(written).size() + 25,
             qPrintable(m_desktop->errors.first()));
    QVERIFY(m_desktop->textQuestions.isEmpty());
    QCOMPARE(m_desktop->clipboardWrites, 0);
    QCOMPARE(memo(), QStringLiteral("<script>alert(1)</script>"));
    // A failed write leaves the working folder unchanged.
    QCOMPARE(m_workingFolder->path(), m_context.paths.programDir);
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("taken.js"))).isDir());
}

void TestDeployActions::widgetDesktopAsksForText_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed"); // replaces the default text; null keeps it
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("default kept") << true << QString() << std::optional<QString>(QStringLiteral("site.js"));
    QTest::newRow("typed") << true << QStringLiteral("https://cdn.example/q.js")
                           << std::optional<QString>(QStringLiteral("https://cdn.example/q.js"));
    QTest::newRow("cancelled") << false << QStringLiteral("typed") << std::optional<QString>();
}

void TestDeployActions::widgetDesktopAsksForText()
{
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(std::optional<QString>, answer);
    // The real desktop, not the fake one, so a real input dialog opens.
    WidgetDesktop desktop;
    QString label;
    QString title;
    // The real dialog runs its own loop; the answer is given from inside it.
    QTimer::singleShot(0, this, [&] {
        auto *input = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(input);
        label = input->labelText();
        title = input->windowTitle();
        // The default text is filled in before the user types.
        QCOMPARE(input->textValue(), QStringLiteral("site.js"));
        if (!typed.isNull())
            input->setTextValue(typed);
        // Accepting returns the text in the field, rejecting returns no value at all.
        accept ? input->accept() : input->reject();
    });
    QCOMPARE(desktop.askText(QStringLiteral("Where?"), QStringLiteral("site.js")), answer);
    QCOMPARE(label, QStringLiteral("Where?"));
    QCOMPARE(title, QStringLiteral("Question"));
}

QTEST_MAIN(TestDeployActions)
#include "tst_deployactions.moc"
