#include "app/AppWindows.h"
#include "ClosedPort.h"
#include "core/program/ProgramContext.h"
#include "FakeDesktop.h"
#include "FindChild.h"
#include "gui/about/AboutDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/messages/SavedMessagesDialog.h"
#include "gui/online/UpdateNotice.h"
#include "gui/widgets/DarkStyle.h"
#include "gui/widgets/LinkLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// WCAG 2's relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Normal text needs 4.5:1 (WCAG AA).
constexpr double kMinimum = 4.5;

// The colour a text widget writes in: a colour written into its rich text, the palette's link colour
// for a link without one, otherwise its palette's text colour, style sheets included.
QColor textColour(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    static const QRegularExpression written(QStringLiteral("color:\\s*(#[0-9A-Fa-f]{6})"));
    if (const QRegularExpressionMatch m = written.match(text); m.hasMatch())
        return QColor(m.captured(1));
    if (text.contains(QLatin1String("<a ")))
        return w->palette().color(QPalette::Link);
    return w->palette().color(w->foregroundRole());
}

// What is behind the text in the window as drawn, whatever painted it (the widget's palette, a
// parent's, a style sheet, the style's tab pane or a button's gradient): the colour of median
// lightness inside the widget, a few pixels in from its edge. The text's own pixels are too few to move
// the median; the edge, where a button's frame or a focus ring may be, is left out.
QColor backgroundOf(const QWidget *w, const QImage &shot, const QWidget *window)
{
    const qreal dpr = shot.devicePixelRatio();
    const int inset = std::min({3, w->width() / 4, w->height() / 4});
    const QRect r = QRect(w->mapTo(window, QPoint(0, 0)), w->size()).adjusted(inset, inset, -inset, -inset);
    QList<QRgb> pixels;
    for (int y = int(r.top() * dpr); y <= int(r.bottom() * dpr); ++y)
        for (int x = int(r.left() * dpr); x <= int(r.right() * dpr); ++x)
            if (shot.valid(x, y))
                pixels << shot.pixel(x, y);
    if (pixels.isEmpty())
        return {};
    const auto middle = pixels.begin() + pixels.size() / 2;
    std::nth_element(pixels.begin(), middle, pixels.end(),
                     [](QRgb a, QRgb b) { return luminance(QColor(a)) < luminance(QColor(b)); });
    return QColor(*middle);
}

QString describe(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

} // namespace

// Every text the windows show keeps a contrast of at least 4.5:1 against what is behind it, in the
// program's dark look: foregrounds from the widgets' own palettes, backgrounds from the drawn window.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsAreReadable_data();
    void textsAreReadable();
    void paintedTextsAreReadable_data();
    void paintedTextsAreReadable();

private:
    QWidget *open(const QString &which);

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramContext m_context;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<AppWindows> m_windows;
    MainWindow *m_main = nullptr;
};

void TestContrast::initTestCase()
{
    // The look the program starts with.
    applyDarkStyle(*qApp);
}

void TestContrast::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_context =
        ProgramContext::forExecutableDir(m_dir->path(), QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort()));
    m_desktop = std::make_unique<FakeDesktop>();
    m_windows = std::make_unique<AppWindows>(m_context, *m_desktop);
    m_main = &m_windows->mainWindow();
    m_windows->versionNotice().quitApplication = nullptr;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestContrast::cleanup()
{
    m_windows.reset();
    m_desktop.reset();
    m_dir.reset();
}

QWidget *TestContrast::open(const QString &which)
{
    const auto step = [this](int index) {
        findNamed<QTabWidget>(*m_main, "MainTabControl")
            ->setCurrentWidget(findNamed<QWidget>(*m_main, "CodeGeneratorTabItem"));
        findNamed<QTabWidget>(*m_main, "TabControl1")->setCurrentIndex(index);
        return m_main;
    };
    if (which == QLatin1String("welcome")) {
        // The news fails at once: the explanation and "Try again" show.
        const auto *retry = findNamed<QWidget>(*m_main, "WelcomeRetryLink");
        return QTest::qWaitFor([retry] { return !retry->isHidden(); }, 10000) ? m_main : nullptr;
    }
    if (which == QLatin1String("step 1, hints")) {
        // An error and a warning beside their fields.
        findNamed<QLineEdit>(*m_main, "ActivationDelayEdit")->setText(QStringLiteral("soon"));
        findNamed<QLineEdit>(*m_main, "PulseDelayEdit")->setText(QStringLiteral("0"));
        return step(0);
    }
    if (which == QLatin1String("step 2, hints")) {
        findNamed<QLineEdit>(*m_main, "SoundDelayEdit")->setText(QStringLiteral("0"));
        findNamed<QLineEdit>(*m_main, "CustomSoundEdit")->setText(QStringLiteral("example.com/ping"));
        return step(1);
    }
    if (which == QLatin1String("step 3"))
        return step(2);
    if (which == QLatin1String("code")) {
        // Generated code, then a change: the stale-code bar shows above it.
        findNamed<QLineEdit>(*m_main, "MessageEdit")->setText(QStringLiteral("Come back!"));
        findNamed<QPushButton>(*m_main, "GenerateBtn")->click();
        findNamed<QLineEdit>(*m_main, "MessageEdit")->setText(QStringLiteral("Come back soon!"));
        return step(0);
    }
    QDialog *dialog = nullptr;
    if (which == QLatin1String("saved messages"))
        dialog = &m_windows->savedMessages();
    else if (which == QLatin1String("about"))
        dialog = &m_windows->about();
    if (dialog) {
        dialog->open();
        return dialog;
    }
    if (which == QLatin1String("update notice")) {
        m_windows->versionNotice().showAvailable(QStringLiteral("99.0.0.0"));
        return &m_windows->versionNotice();
    }
    return nullptr;
}

void TestContrast::textsAreReadable_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("Welcome, news failed") << "welcome";
    QTest::newRow("Step 1, with an error and a warning") << "step 1, hints";
    QTest::newRow("Step 2, with warnings") << "step 2, hints";
    QTest::newRow("Step 3") << "step 3";
    QTest::newRow("output pane, stale code") << "code";
    QTest::newRow("Saved Messages") << "saved messages";
    QTest::newRow("About") << "about";
    QTest::newRow("update notice") << "update notice";
}

void TestContrast::textsAreReadable()
{
    QFETCH(QString, which);
    QWidget *window = open(which);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage();
    QStringList low;
    int checked = 0;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *w : widgets) {
        // Texts on screen; a control that cannot be used needs no contrast.
        if (!w->isVisible() || !w->isEnabled() || w->window() != window || w->width() < 2 || w->height() < 2)
            continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        const bool hasText =
            (label && !label->text().isEmpty() && label->pixmap().isNull()) || (button && !button->text().isEmpty());
        if (!hasText)
            continue;
        ++checked;
        const QColor fg = textColour(w);
        const QColor bg = backgroundOf(w, shot, window);
        const double ratio = contrast(fg, bg);
        if (ratio < kMinimum)
            low << QStringLiteral("%1: %2 on %3, %4:1").arg(describe(w), fg.name(), bg.name()).arg(ratio, 0, 'f', 2);
    }
    QVERIFY(checked > 0);
    QVERIFY2(low.isEmpty(), qPrintable(QStringLiteral("\n") + low.join(QLatin1Char('\n'))));
}

void TestContrast::paintedTextsAreReadable_data()
{
    // Texts drawn without a text widget: the tab preview's two tabs, a chosen row in a list, and the
    // header logo's words, whose colours are in its picture's source.
    QTest::addColumn<QString>("what");
    QTest::newRow("tab preview, the page's tab") << "front tab";
    QTest::newRow("tab preview, another tab") << "back tab";
    QTest::newRow("Saved Messages, chosen row") << "chosen row";
    QTest::newRow("header logo, name") << "logo name";
    QTest::newRow("header logo, tagline") << "logo tagline";
}

void TestContrast::paintedTextsAreReadable()
{
    QFETCH(QString, what);
    QColor fg;
    QColor bg;
    if (what.endsWith(QLatin1String("tab"))) {
        // As the strip paints them: the page's tab in front, the other behind.
        const QPalette p = findNamed<QWidget>(*m_main, "TabPreviewStrip")->palette();
        const bool front = what == QLatin1String("front tab");
        fg = p.color(front ? QPalette::Text : QPalette::PlaceholderText);
        bg = p.color(front ? QPalette::Base : QPalette::Button);
    } else if (what == QLatin1String("chosen row")) {
        const QPalette p = findNamed<QWidget>(m_windows->savedMessages(), "DataGrid")->palette();
        fg = p.color(QPalette::HighlightedText);
        bg = p.color(QPalette::Highlight);
    } else {
        QFile svg(QStringLiteral(QUORBLE_RESOURCES_DIR "/pictures/banner.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString source = QString::fromUtf8(svg.readAll());
        const QString word =
            what == QLatin1String("logo name") ? QStringLiteral("Quorble") : QStringLiteral("tab title alerts");
        const QRegularExpression text(QStringLiteral("fill=\"(#[0-9A-Fa-f]{6})\">%1</text>").arg(word));
        const QRegularExpressionMatch m = text.match(source);
        QVERIFY2(m.hasMatch(), qPrintable(word));
        fg = QColor(m.captured(1));
        bg = findNamed<QWidget>(*m_main, "HeaderBar")->palette().color(QPalette::Window);
    }
    const double ratio = contrast(fg, bg);
    QVERIFY2(ratio >= kMinimum, qPrintable(QStringLiteral("%1 on %2, %3:1").arg(fg.name(), bg.name()).arg(ratio)));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
