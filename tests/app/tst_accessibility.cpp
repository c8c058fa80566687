/*
 * Checks the program's windows as a screen reader meets them, through Qt's accessibility
 * interfaces. Each row opens a window or main-window page with open(). It then either walks the
 * window's accessibility tree, collecting operable nodes without a name, links without a press
 * action and link object names, or presses one link through its action interface. After a press it
 * checks which address the fake desktop was asked to open, which dialog appeared and whether the
 * link hid. init() builds a fresh program in a temporary directory whose online address is a
 * closed local port, and cleanup() tears it down.
 */
#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/about/AboutDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "gui/online/UpdateNotice.h"
#include "gui/widgets/AccessibleControls.h"
#include "gui/widgets/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The roles of things a user operates; each needs a name whether or not it can take the focus.
const QList<QAccessible::Role> kControlRoles{QAccessible::Button,       QAccessible::CheckBox, QAccessible::ComboBox,
                                             QAccessible::EditableText, QAccessible::Link,     QAccessible::List,
                                             QAccessible::Table,        QAccessible::PageTab,  QAccessible::RadioButton,
                                             QAccessible::SpinBox,      QAccessible::Slider,   QAccessible::ButtonMenu};

// Labels a finding with the role's enum key, then the class name and, when present, the quoted
// object name, e.g. Button QPushButton "GenerateBtn".
QString describe(QAccessibleInterface *iface)
{
    QString text = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
    if (const QObject *object = iface->object()) {
        text += QLatin1Char(' ') + QString::fromLatin1(object->metaObject()->className());
        if (!object->objectName().isEmpty())
            text += QStringLiteral(" \"%1\"").arg(object->objectName());
    }
    return text;
}

// True only when the node lists Qt's standard press action; a node without an action interface has
// none.
bool hasPress(QAccessibleInterface *iface)
{
    const QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// What a screen reader's walk over a window would report.
struct Walk
{
    QStringList unnamed;      // focusable, actionable or a control, and no name
    QStringList linksNoPress; // links a screen reader cannot activate
    QStringList links;        // the object names of the links found
};

// Depth-first over the accessibility tree, skipping null or invalid nodes and stopping below depth
// 50, so a very deep or looping tree cannot recurse without end.
void walk(QAccessibleInterface *iface, const QString &path, Walk &found, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 50)
        return;
    // The path names only the steps with an object name, so a finding reads as where it is.
    const QObject *object = iface->object();
    const QString step = object && !object->objectName().isEmpty() ? object->objectName() : QString();
    // Path "MainWindow" with step "GenerateBtn" gives "MainWindow > GenerateBtn"; an unnamed step
    // leaves the path as it is, and an empty path takes the step alone.
    const QString through = step.isEmpty() || path.isEmpty() ? path + step : path + QStringLiteral(" > ") + step;
    // The location holds the parent's path, not this node's own name, which describe() adds.
    const QString here = (path.isEmpty() ? QString() : path + QStringLiteral(": ")) + describe(iface);
    const QAccessibleActionInterface *actions = iface->actionInterface();
    // A value a screen reader can set (a scroll bar, a slider) counts too: the AT-SPI bridge offers
    // it as increase and decrease actions.
    const bool actionable = (actions && !actions->actionNames().isEmpty()) || iface->valueInterface();
    // A node needs a name if it can take the focus, offers any action or value, or has one of the
    // control roles, even when it cannot be focused.
    const bool operable = iface->state().focusable || actionable || kControlRoles.contains(iface->role());
    if (operable && iface->text(QAccessible::Name).trimmed().isEmpty())
        found.unnamed << here;
    if (iface->role() == QAccessible::Link) {
        if (!hasPress(iface))
            found.linksNoPress << here;
        // Only links backed by an object add a name to the list compared against the expected
        // names.
        if (iface->object())
            found.links << iface->object()->objectName();
    }
    // Children inherit this node's path, extended by its object name.
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), through, found, depth + 1);
}

} // namespace

// The windows as a screen reader finds them: every control named, every link a link it can press.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyControlHasAName_data();
    void everyControlHasAName();
    void linksArePressedFromTheScreenReader_data();
    void linksArePressedFromTheScreenReader();

private:
    // Shows the window or page `which` names and returns its window.
    QWidget *open(const QString &which);
    void showStep(int step);
    QWidget *openFromLink(const char *link, const char *dialog);

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
    MainWindow *m_main = nullptr;
};

void TestAccessibility::initTestCase()
{
    // As the program's start does, before any window exists.
    installAccessibleControls();
}

void TestAccessibility::init()
{
    // A new temporary directory per row, so no row sees settings written by another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Nothing reaches the network: the Welcome news fails, and "Try again" shows.
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    // The fake desktop records each address it is asked to open in openedUrls instead of opening
    // it.
    m_desktop = std::make_unique<FakeDesktop>();
    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop);
    m_main = &m_windows->mainWindow();
    m_windows->versionNotice().quitApplication = nullptr;
    m_main->show();
    // Every row starts with the main window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestAccessibility::cleanup()
{
    // Windows go first, then the desktop they hold by reference, then the directory the context
    // points into.
    m_windows.reset();
    m_desktop.reset();
    m_dir.reset();
}

void TestAccessibility::showStep(int step)
{
    // Shows the Code Generator tab, then selects page `step` of TabControl1, counted from 0.
    auto *tabs = findNamed<QTabWidget>(*m_main, "MainTabControl");
    tabs->setCurrentWidget(findNamed<QWidget>(*m_main, "CodeGeneratorTabItem"));
    findNamed<QTabWidget>(*m_main, "TabControl1")->setCurrentIndex(step);
}

QWidget *TestAccessibility::openFromLink(const char *link, const char *dialog)
{
    // Code to work on, so the dialog shows all it has.
    findNamed<QLineEdit>(*m_main, "MessageEdit")->setText(QStringLiteral("Come back!"));
    findNamed<QPushButton>(*m_main, "GenerateBtn")->click();
    // Presses the link through the LinkLabel itself, then looks for the named dialog among the
    // main window's children. It returns null when the dialog is missing or never exposed.
    findNamed<LinkLabel>(*m_main, link)->press();
    auto *window = m_main->findChild<QDialog *>(QString::fromLatin1(dialog));
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QWidget *TestAccessibility::open(const QString &which)
{
    if (which == QLatin1String("welcome")) {
        // The news fails at once: the page offers "Try again".
        const auto *retry = findNamed<QWidget>(*m_main, "WelcomeRetryLink");
        // Waits up to 10000 ms for the retry link to show; on a time-out the null return fails the
        // row.
        return QTest::qWaitFor([retry] { return !retry->isHidden(); }, 10000) ? m_main : nullptr;
    }
    if (which.startsWith(QLatin1String("step "))) {
        // "step 2" gives mid(5) = "2", then page index 1.
        showStep(which.mid(5).toInt() - 1);
        return m_main;
    }
    if (which == QLatin1String("saved messages")) {
        m_windows->savedMessages().open();
        return &m_windows->savedMessages();
    }
    if (which == QLatin1String("about")) {
        m_windows->about().open();
        return &m_windows->about();
    }
    if (which == QLatin1String("update notice")) {
        m_windows->versionNotice().showAvailable(QStringLiteral("99.0.0.0"));
        return &m_windows->versionNotice();
    }
    if (which == QLatin1String("csp"))
        return openFromLink("CspLink", "CspForm");
    if (which == QLatin1String("paste guide"))
        return openFromLink("PasteGuideLink", "PasteGuideForm");
    // An unknown name returns null, which fails the row's QVERIFY.
    return nullptr;
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("links"); // every link the window holds, by object name
    // All four main-window rows expect the same three links, whichever page is current.
    QTest::newRow("main window, Welcome") << "welcome" << QStringList{"WelcomeRetryLink", "PasteGuideLink", "CspLink"};
    QTest::newRow("main window, Step 1") << "step 1" << QStringList{"WelcomeRetryLink", "PasteGuideLink", "CspLink"};
    QTest::newRow("main window, Step 2") << "step 2" << QStringList{"WelcomeRetryLink", "PasteGuideLink", "CspLink"};
    QTest::newRow("main window, Step 3") << "step 3" << QStringList{"WelcomeRetryLink", "PasteGuideLink", "CspLink"};
    // Saved Messages holds no links at all.
    QTest::newRow("Saved Messages") << "saved messages" << QStringList{};
    QTest::newRow("About") << "about" << QStringList{"TMSFMXHTMLText2", "TMSFMXHTMLText3", "TMSFMXHTMLText4",
                                                     "TMSFMXHTMLText8", "TMSFMXHTMLText7", "TMSFMXHTMLText5"};
    QTest::newRow("update notice") << "update notice" << QStringList{"LinkLabel"};
    QTest::newRow("Content-Security-Policy") << "csp" << QStringList{};
    QTest::newRow("Where to paste") << "paste guide" << QStringList{};
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, which);
    QFETCH(QStringList, links);
    QWidget *window = open(which);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The root interface is the window's own, and the walk starts there with an empty path.
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    // The window itself is announced by its name.
    QVERIFY2(!root->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(describe(root)));
    Walk found;
    walk(root, QString(), found);
    // Each unnamed node is printed before the check, so one failure lists them all.
    for (const QString &node : std::as_const(found.unnamed))
        qWarning("no name: %s", qPrintable(node));
    QVERIFY2(found.unnamed.isEmpty(), "every control needs a name (listed above)");
    QVERIFY2(found.linksNoPress.isEmpty(), qPrintable(found.linksNoPress.join(QLatin1Char('\n'))));
    // Both lists are sorted so tree order does not matter; a link found twice still makes them
    // differ.
    std::sort(links.begin(), links.end());
    std::sort(found.links.begin(), found.links.end());
    QCOMPARE(found.links, links);
}

void TestAccessibility::linksArePressedFromTheScreenReader_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // the start of the address the desktop opens; empty: none
    QTest::addColumn<QString>("dialog"); // the dialog that opens instead; empty: none
    QTest::addColumn<bool>("hides");     // the link goes away: what it offered has started
    // Pressing "Try again" opens no address and no dialog, and the link hides.
    QTest::newRow("Welcome, try again") << "welcome"
                                        << "WelcomeRetryLink" << QString() << QString() << true;
    QTest::newRow("About, product") << "about"
                                    << "TMSFMXHTMLText3"
                                    << "https://pagelantern." << QString() << false;
    QTest::newRow("About, icon credit") << "about"
                                        << "TMSFMXHTMLText7"
                                        << "https://glyphgarden." << QString() << false;
    QTest::newRow("update notice, download") << "update notice"
                                             << "LinkLabel"
                                             << "<maker>/apps/quorble/download.php?aid=" << QString() << false;
    QTest::newRow("output pane, where to paste") << "step 1"
                                                 << "PasteGuideLink" << QString() << "PasteGuideForm" << false;
    QTest::newRow("output pane, CSP") << "step 1"
                                      << "CspLink" << QString() << "CspForm" << false;
}

void TestAccessibility::linksArePressedFromTheScreenReader()
{
    QFETCH(QString, which);
    QFETCH(QString, link);
    QFETCH(QString, opened);
    QFETCH(QString, dialog);
    QFETCH(bool, hides);
    // The expected prefix uses the context's maker base in place of <maker>.
    opened.replace(QStringLiteral("<maker>"), m_context.maker.base);
    QWidget *window = open(which);
    QVERIFY(window);
    auto *widget = window->findChild<QWidget *>(link);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    // The widget must present itself as a link, with a press action, before it is pressed.
    QCOMPARE(iface->role(), QAccessible::Link);
    QVERIFY(hasPress(iface));
    // Triggers the link through the accessibility action, as a screen reader would, not through a
    // mouse click.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // An empty expectation means no address may be opened; otherwise exactly one, starting with
    // the prefix.
    if (opened.isEmpty()) {
        QVERIFY(m_desktop->openedUrls.isEmpty());
    } else {
        QCOMPARE(m_desktop->openedUrls.size(), 1);
        QVERIFY2(m_desktop->openedUrls.first().toString().startsWith(opened),
                 qPrintable(m_desktop->openedUrls.first().toString()));
    }
    if (!dialog.isEmpty())
        QTRY_VERIFY(m_main->findChild<QDialog *>(dialog));
    // Compared both ways: a link that should stay must not hide.
    QCOMPARE(widget->isHidden(), hides);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
