#include "app/AppWindows.h"
#include "app/Translations.h"
#include "ClosedPort.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "gui/about/AboutDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "gui/online/UpdateNotice.h"
#include "gui/output/PasteGuideDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The text a control shows: a window's caption, a button's or label's text, a tab widget's first tab.
QString shownText(const QWidget &window, const QString &objectName)
{
    if (window.objectName() == objectName)
        return window.windowTitle();
    const QWidget *w = window.findChild<QWidget *>(objectName);
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *t = qobject_cast<const QTabWidget *>(w))
        return t->tabText(0);
    return QStringLiteral("<no text control named %1>").arg(objectName);
}

// Whether the window shows the widget when the window shows: not on a page of a stack (tabs) that is
// not the current one. Bars that show at times count, as their shortcuts then work.
bool onShownPage(const QWidget *w, const QWidget *window)
{
    for (; w && w != window; w = w->parentWidget()) {
        if (const auto *stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
            stack && stack->currentWidget() != w)
            return false;
    }
    return true;
}

QString describe(const QWidget *w, const QString &text)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// The width a push button's text and icon take inside its frame: wider, and they run over it.
int pushButtonNeeds(const QPushButton &b)
{
    QString text = b.text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int width =
        b.fontMetrics().horizontalAdvance(text) + 2 * b.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
    if (!b.icon().isNull())
        width += b.iconSize().width() + 4;
    return width;
}

} // namespace

// The program in the user's language: German where the program carries it, English otherwise (its
// texts exactly the sources'), Qt's own buttons in the same language, and in every window and on
// every page one shortcut letter per control and room for each text.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void programTexts_data();
    void programTexts();
    void qtTexts_data();
    void qtTexts();
    void systemLanguage_data();
    void systemLanguage();
    void mnemonicsClashFree_data();
    void mnemonicsClashFree();
    void textsFit_data();
    void textsFit();

private:
    // Installs the translations for the locale, then makes the windows, as main() does.
    void start(const QString &locale);
    // Shows the window, with the main window's settings page, and returns it.
    QWidget *show(const QString &which, const QString &page);
    void addWindowRows();

    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
    std::unique_ptr<PasteGuideDialog> m_pasteGuide;
};

void TestLanguage::cleanup()
{
    m_pasteGuide.reset();
    m_windows.reset();
    m_desktop.reset();
    m_dir.reset();
    m_translations.reset();
}

void TestLanguage::start(const QString &locale)
{
    m_translations =
        std::make_unique<Translations>(QLocale(locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Nothing in a test reaches the network.
    const ProgramContext context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    m_windows = std::make_unique<AppWindows>(context, *m_desktop);
}

QWidget *TestLanguage::show(const QString &which, const QString &page)
{
    QWidget *w = nullptr;
    if (which == QLatin1String("titles")) {
        w = &m_windows->savedMessages();
    } else if (which == QLatin1String("about")) {
        w = &m_windows->about();
    } else if (which == QLatin1String("version")) {
        w = &m_windows->versionNotice();
    } else if (which == QLatin1String("paste guide")) {
        m_pasteGuide = std::make_unique<PasteGuideDialog>();
        w = m_pasteGuide.get();
    } else {
        MainWindow &main = m_windows->mainWindow();
        auto *tabs = main.findChild<QTabWidget *>(QStringLiteral("MainTabControl"));
        tabs->setCurrentWidget(main.findChild<QWidget *>(QStringLiteral("CodeGeneratorTabItem")));
        auto *settingsTabs = main.findChild<QTabWidget *>(QStringLiteral("TabControl1"));
        const QWidget *area = main.findChild<QWidget *>(page);
        for (int i = 0; i < settingsTabs->count(); ++i) {
            if (settingsTabs->widget(i)->isAncestorOf(area))
                settingsTabs->setCurrentIndex(i);
        }
        w = &main;
    }
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void TestLanguage::programTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("expected");
    struct Text
    {
        const char *window;
        const char *objectName;
        const char *english;
        const char *german;
    };
    const Text texts[] = {
        {"main", "GenerateBtn", "&Generate Code", "Code &generieren"},
        {"main", "DefaultsBtn", "&Defaults", "&Standard"},
        {"main", "TabControl1", "Step 1 - Main Settings", "Schritt 1 - Allgemein"},
        {"main", "PulsateCBX", "Pulsate page title", "Seitentitel pulsieren"},
        {"titles", "TitlesForm", "Saved Messages", "Gespeicherte Nachrichten"},
        {"about", "Button2", "&Close", "&Schließen"},
    };
    // German for every German-speaking country through the one file; English for the sources' own
    // language, the C locale and a language the program does not carry.
    const struct
    {
        const char *locale;
        bool german;
    } locales[] = {{"de_DE", true}, {"de_AT", true}, {"en_US", false}, {"C", false}, {"fr_FR", false}};
    for (const auto &l : locales) {
        for (const Text &t : texts)
            QTest::addRow("%s, %s", l.locale, t.objectName)
                << l.locale << t.window << t.objectName << QString::fromUtf8(l.german ? t.german : t.english);
    }
}

void TestLanguage::programTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, objectName);
    QFETCH(QString, expected);
    start(locale);
    QWidget *w = window == QLatin1String("titles")  ? static_cast<QWidget *>(&m_windows->savedMessages())
                 : window == QLatin1String("about") ? static_cast<QWidget *>(&m_windows->about())
                                                    : &m_windows->mainWindow();
    QCOMPARE(shownText(*w, objectName), expected);
}

void TestLanguage::qtTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected");
    // Qt's translation comes from Debian's qt6-translations-l10n. It follows the program's language:
    // French is on the system, but the program has no French, so Qt stays English too.
    QTest::newRow("German Cancel") << "de_DE" << int(QMessageBox::Cancel) << "Abbrechen";
    QTest::newRow("German Yes") << "de_DE" << int(QMessageBox::Yes) << "&Ja";
    QTest::newRow("German No") << "de_DE" << int(QMessageBox::No) << "&Nein";
    QTest::newRow("English Cancel") << "en_US" << int(QMessageBox::Cancel) << "Cancel";
    QTest::newRow("C Cancel") << "C" << int(QMessageBox::Cancel) << "Cancel";
    QTest::newRow("French Cancel") << "fr_FR" << int(QMessageBox::Cancel) << "Cancel";
}

void TestLanguage::qtTexts()
{
    QFETCH(QString, locale);
    QFETCH(int, button);
    QFETCH(QString, expected);
    const Translations translations(QLocale(locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::StandardButton(button));
    QVERIFY(box.button(QMessageBox::StandardButton(button)));
    QVERIFY2(box.button(QMessageBox::StandardButton(button))->text() == expected,
             qPrintable(QStringLiteral("\"%1\", not \"%2\" (is qt6-translations-l10n installed in %3?)")
                            .arg(box.button(QMessageBox::StandardButton(button))->text(), expected,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
}

void TestLanguage::systemLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("usage"); // how --help's usage line starts
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "Aufruf:";
    QTest::newRow("LANG Swiss German") << QStringList{"LANG=de_CH.UTF-8"} << "Aufruf:";
    QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "Usage:";
    QTest::newRow("LANG C") << QStringList{"LANG=C"} << "Usage:";
    QTest::newRow("nothing set") << QStringList{} << "Usage:";
    QTest::newRow("LANG French, not carried") << QStringList{"LANG=fr_FR.UTF-8"} << "Usage:";
    QTest::newRow("LC_ALL before LANG") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=de_DE.UTF-8"} << "Aufruf:";
    QTest::newRow("LC_ALL=C before LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C"} << "Usage:";
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << "Aufruf:";
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << "Aufruf:";
    QTest::newRow("LANGUAGE, the first carried") << QStringList{"LANG=fr_FR.UTF-8", "LANGUAGE=fr:de"} << "Aufruf:";
}

// The real program reads the language from the environment as the desktop sets it; --help shows it
// without a display.
void TestLanguage::systemLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, usage);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &variable : std::as_const(environment))
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUORBLE_EXECUTABLE), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString usageLine = out.section(QLatin1Char('\n'), 2, 2);
    QVERIFY2(usageLine.startsWith(usage), qPrintable(usageLine));
}

void TestLanguage::addWindowRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page"); // the main window's settings page
    const char *const pages[] = {"MainSettingsPage", "SoundSettingsPage", "VisitorOptionsPage"};
    for (const char *locale : {"en_US", "de_DE"}) {
        for (const char *page : pages)
            QTest::addRow("%s, %s", locale, page) << locale << "main" << page;
        for (const char *window : {"titles", "about", "version", "paste guide"})
            QTest::addRow("%s, %s", locale, window) << locale << window << "";
    }
}

void TestLanguage::mnemonicsClashFree_data()
{
    addWindowRows();
}

// Alt and a letter reaches one control: two on the shown page with the same letter would take turns.
void TestLanguage::mnemonicsClashFree()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, page);
    start(locale);
    QWidget *w = show(window, page);
    QVERIFY(w);
    QMap<QKeySequence, QStringList> owners;
    const QList<QWidget *> widgets = w->findChildren<QWidget *>();
    for (const QWidget *c : widgets) {
        if (!onShownPage(c, w))
            continue;
        QString text;
        if (const auto *b = qobject_cast<const QAbstractButton *>(c))
            text = b->text();
        else if (const auto *l = qobject_cast<const QLabel *>(c); l && l->buddy())
            text = l->text();
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            owners[key] << describe(c, text);
    }
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << it.key().toString() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    QVERIFY(!owners.isEmpty());
}

void TestLanguage::textsFit_data()
{
    addWindowRows();
}

// Every text of a button, check box or label is whole in the room the window gives it at its start
// size. The step tabs shorten their captions by design and are not looked at here.
void TestLanguage::textsFit()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, page);
    start(locale);
    QWidget *w = show(window, page);
    QVERIFY(w);
    QStringList cut;
    const QList<QWidget *> widgets = w->findChildren<QWidget *>();
    for (const QWidget *c : widgets) {
        if (!c->isVisible())
            continue;
        if (const auto *b = qobject_cast<const QPushButton *>(c); b && !b->text().isEmpty()) {
            if (pushButtonNeeds(*b) > b->width())
                cut << describe(c, b->text()) +
                           QStringLiteral(": needs %1 px, has %2").arg(pushButtonNeeds(*b)).arg(b->width());
        } else if (qobject_cast<const QCheckBox *>(c) || qobject_cast<const QRadioButton *>(c)) {
            if (c->sizeHint().width() > c->width())
                cut << describe(c, qobject_cast<const QAbstractButton *>(c)->text()) +
                           QStringLiteral(": needs %1 px, has %2").arg(c->sizeHint().width()).arg(c->width());
        } else if (const auto *l = qobject_cast<const QLabel *>(c); l && !l->text().isEmpty()) {
            if (l->wordWrap() ? l->heightForWidth(l->width()) > l->height() : l->sizeHint().width() > l->width())
                cut << describe(c, l->text()) +
                           QStringLiteral(": needs %1, has %2 x %3")
                               .arg(l->wordWrap() ? QStringLiteral("%1 px high").arg(l->heightForWidth(l->width()))
                                                  : QStringLiteral("%1 px wide").arg(l->sizeHint().width()))
                               .arg(l->width())
                               .arg(l->height());
        }
    }
    // A page in a scroll area that never scrolls sideways must be no wider than what shows of it.
    for (const QScrollArea *area : w->findChildren<QScrollArea *>()) {
        if (area->isVisible() && area->widget() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            area->widget()->width() > area->viewport()->width())
            cut << describe(area, area->objectName()) + QStringLiteral(": page %1 px wide, shows %2")
                                                            .arg(area->widget()->width())
                                                            .arg(area->viewport()->width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
