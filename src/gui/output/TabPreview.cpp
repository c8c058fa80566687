/*
 * Acts out the generated alert in a painted two-tab strip. A settings change turns the settings
 * into script values, or into the reason they cannot play, then refills the language list and
 * restarts or stops any running alert. Play builds a hidden AlertSimulation, and a 40 ms frame
 * timer advances it by the real time that has passed. Return shows the page again and keeps
 * running only while the simulation has timers pending. After each step, refresh copies the state
 * into the strip, the buttons and the caption. The states are: no values, idle (no simulation),
 * hidden, and returned.
 */
#include "gui/output/TabPreview.h"

#include "core/settings/SettingsModel.h"
#include "gui/widgets/AppFont.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace {

// How often, at most, a browser runs a hidden tab's repeating timers.
constexpr qint64 kHiddenTabInterval = 1000;

} // namespace

// The strip itself: the page's tab and another one, painted.
class TabStrip : public QWidget
{
public:
    // Only draws: TabPreview sets the four public fields, then calls update().
    explicit TabStrip(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("TabPreviewStrip"));
        setFixedHeight(30);
        setMinimumWidth(200);
    }

    QString title;
    bool hidden = false;
    bool badge = false;
    bool sound = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette &pal = palette();
        p.fillRect(rect(), pal.color(QPalette::Window).darker(130));
        const int gap = 4;
        // The other tab takes a third of the width, up to 120 pixels. At a width of 300 it gets
        // 100, the page tab spans x 4 to 191, and the other tab spans 195 to 294.
        const int other = std::min(120, width() / 3);
        const QRect pageTab(gap, 4, width() - other - 3 * gap, height() - 4);
        const QRect otherTab(pageTab.right() + gap, 4, other, height() - 4);
        // Whichever tab is in front is drawn in the Base colour: the page tab, unless the alert
        // has hidden it.
        drawTab(p, pageTab, title, !hidden, true);
        drawTab(p, otherTab, TabPreview::tr("Another tab"), hidden, false);
    }

private:
    void drawTab(QPainter &p, const QRect &r, const QString &text, bool front, bool page)
    {
        const QPalette &pal = palette();
        QPainterPath shape;
        // The shape reaches 6 pixels below the rectangle and the clip cuts that part off, so only
        // the top corners show rounded.
        shape.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, 6), 6, 6);
        p.setPen(pal.color(QPalette::Mid));
        p.setBrush(front ? pal.color(QPalette::Base) : pal.color(QPalette::Button));
        p.setClipRect(r);
        p.drawPath(shape);
        p.setClipping(false);

        // The page's icon: a plain square, with the badge's dot while the alert runs.
        const QRect icon(r.left() + 8, r.center().y() - 6, 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(page ? QColor(0x30, 0x60, 0xc0) : pal.color(QPalette::Mid));
        p.drawRoundedRect(icon, 2, 2);
        if (page && badge) {
            p.setBrush(QColor(0xe0, 0x24, 0x5e));
            // The badge dot sits on the icon's top-right corner.
            p.drawEllipse(QPoint(icon.right(), icon.top() + 1), 4, 4);
        }
        int right = r.right() - 6;
        if (page && sound) {
            // A speaker, as browsers mark a tab that plays sound.
            const QRect s(right - 14, r.center().y() - 5, 14, 10);
            p.setBrush(pal.color(QPalette::Text));
            QPolygon speaker;
            speaker << QPoint(s.left(), s.top() + 3) << QPoint(s.left() + 3, s.top() + 3)
                    << QPoint(s.left() + 7, s.top()) << QPoint(s.left() + 7, s.bottom())
                    << QPoint(s.left() + 3, s.bottom() - 3) << QPoint(s.left(), s.bottom() - 3);
            p.drawPolygon(speaker);
            p.setPen(QPen(pal.color(QPalette::Text), 1.2));
            p.setBrush(Qt::NoBrush);
            // Angles are in sixteenths of a degree: an arc from -50 to +50 degrees, opening to the
            // right.
            p.drawArc(QRect(s.left() + 5, s.top() + 1, 7, 8), -50 * 16, 100 * 16);
            // The title area ends 18 pixels further left, so the text never runs under the
            // speaker.
            right -= 18;
        }
        p.setPen(front ? pal.color(QPalette::Text) : pal.color(QPalette::PlaceholderText));
        p.setFont(appFont(11));
        // The title fills what is left between the icon and the right edge, elided with "…" when
        // too long.
        const QRect textArea(icon.right() + 6, r.top(), right - icon.right() - 6, r.height());
        p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(text, Qt::ElideRight, textArea.width()));
    }
};

TabPreview::TabPreview(SettingsModel &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TabPreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    m_strip = new TabStrip(this);
    m_strip->setAccessibleName(tr("Tab preview"));
    layout->addWidget(m_strip);

    auto *row = new QHBoxLayout;
    m_playButton = new QPushButton(this);
    m_playButton->setObjectName(QStringLiteral("TabPreviewPlayBtn"));
    m_returnButton = new QPushButton(tr("Return to the tab"), this);
    m_returnButton->setObjectName(QStringLiteral("TabPreviewReturnBtn"));
    for (QPushButton *b : {m_playButton, m_returnButton}) {
        b->setFont(appFont(11));
        b->setAutoDefault(true);
    }
    m_titleEdit = new QLineEdit(this);
    m_titleEdit->setObjectName(QStringLiteral("TabPreviewTitleEdit"));
    m_titleEdit->setAccessibleName(tr("Page title in the preview"));
    m_titleEdit->setPlaceholderText(tr("My page"));
    m_titleEdit->setToolTip(tr("The title of your page, as the preview's tab shows it"));
    m_titleEdit->setFont(appFont(11));
    row->addWidget(m_playButton);
    row->addWidget(m_returnButton);
    row->addWidget(m_titleEdit, 1);
    m_languageList = new QComboBox(this);
    m_languageList->setObjectName(QStringLiteral("TabPreviewLanguageCB"));
    m_languageList->setAccessibleName(tr("Visitor's language in the preview"));
    m_languageList->setToolTip(tr("The language the visitor's browser asks for"));
    m_languageList->setFont(appFont(11));
    m_languageList->hide();
    row->addWidget(m_languageList);
    layout->addLayout(row);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("TabPreviewCaption"));
    m_caption->setFont(appFont(11));
    m_caption->setForegroundRole(QPalette::PlaceholderText);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setMinimumWidth(1); // a long redirect address never widens the pane
    layout->addWidget(m_caption);

    m_frameTimer = new QTimer(this);
    // About 25 frames a second; each frame advances by the measured time, not by 40.
    m_frameTimer->setInterval(40);

    // The one button stops the alert while the tab is hidden; otherwise, including after Return,
    // it plays from the start.
    connect(m_playButton, &QPushButton::clicked, this, [this] {
        if (m_sim && !m_returned)
            stop();
        else
            play();
    });
    connect(m_returnButton, &QPushButton::clicked, this, &TabPreview::returnToTab);
    connect(m_titleEdit, &QLineEdit::textChanged, this, &TabPreview::onPageTitleEdited);
    // Choosing a language goes through onSettingsChanged, which restarts a running alert with that
    // language.
    connect(m_languageList, &QComboBox::currentIndexChanged, this, &TabPreview::onSettingsChanged);
    connect(&m_settings, &SettingsModel::changed, this, &TabPreview::onSettingsChanged);
    connect(m_frameTimer, &QTimer::timeout, this, &TabPreview::onFrame);
    // Fills the values, the language list and the caption before the widget is first shown.
    onSettingsChanged();
}

TabPreview::~TabPreview() = default;

QList<QWidget *> TabPreview::focusChain() const
{
    return {m_playButton, m_returnButton, m_titleEdit, m_languageList};
}

QString TabPreview::pageTitle() const
{
    const QString typed = m_titleEdit->text().trimmed();
    // An empty or all-blank title falls back to the placeholder, "My page".
    return typed.isEmpty() ? m_titleEdit->placeholderText() : typed;
}

void TabPreview::fillLanguages()
{
    const QString chosen = m_languageList->currentData().toString();
    QStringList tags;
    if (m_values) {
        for (const auto &entry : m_values->languages)
            tags << entry.first;
    }
    // Blocked because the list's index signal leads back to onSettingsChanged, which calls this
    // function again.
    const QSignalBlocker quiet(m_languageList);
    m_languageList->clear();
    m_languageList->addItem(tr("Another language"), QString());
    for (const QString &tag : std::as_const(tags))
        m_languageList->addItem(tag, tag);
    // A choice the new settings no longer offer gives -1 from findData, and max turns that into
    // row 0, "Another language".
    m_languageList->setCurrentIndex(std::max(0, m_languageList->findData(chosen)));
    // The list shows only when the settings have messages by language.
    m_languageList->setVisible(!tags.isEmpty());
}

void TabPreview::onSettingsChanged()
{
    const auto values = EmbedGenerator::scriptValues(m_settings.toEmbedSettings());
    if (const auto *v = std::get_if<ScriptValues>(&values)) {
        m_values = *v;
        m_problem.clear();
    } else {
        m_values.reset();
        m_problem = EmbedGenerator::warningText(std::get<EmbedFailure>(values));
    }
    fillLanguages();
    // A running alert starts again with what the settings now say.
    if (m_sim && !m_returned && m_values)
        play();
    else if (!m_values)
        stop();
    refresh();
}

void TabPreview::onPageTitleEdited()
{
    // While the alert plays, a new title is the page changing its own title in the hidden tab, as a
    // page with an unread count does; the code takes it as the page's title.
    if (m_sim && !m_returned)
        m_sim->setPageTitle(pageTitle());
    refresh();
}

void TabPreview::play()
{
    if (!m_values)
        return;
    AlertSimulation::Visitor visitor;
    visitor.pageTitle = pageTitle();
    const QString language = m_languageList->currentData().toString();
    if (!language.isEmpty())
        visitor.languages = QStringList{language};
    // The tab the preview shows is hidden, and browsers run a hidden tab's repeating timers about
    // once a second at most: a zero delay alternates that fast.
    visitor.shortestInterval = kHiddenTabInterval;
    // Replacing m_sim discards any alert that was already running.
    m_sim = std::make_unique<AlertSimulation>(*m_values, visitor);
    // It may play for hours: only what it shows now is kept.
    m_sim->keepHistory(false);
    m_sim->hide();
    m_returned = false;
    // -1 lies before any simulated time, so no speaker shows until a sound plays.
    m_soundUntil = -1;
    // The clock and the time seen both restart, so the first frame advances by the time since
    // Play.
    m_clock.start();
    m_clockSeen = 0;
    // When not live, nothing advances until advanceBy is called directly.
    if (m_live)
        m_frameTimer->start();
    refresh();
}

void TabPreview::stop()
{
    m_frameTimer->stop();
    m_sim.reset();
    m_returned = false;
    refresh();
}

void TabPreview::returnToTab()
{
    if (!m_sim || m_returned)
        return;
    m_sim->show();
    m_returned = true;
    // A welcome-back message still has its end to play.
    if (m_sim->pendingTimers() == 0)
        m_frameTimer->stop();
    refresh();
}

void TabPreview::setLive(bool live)
{
    m_live = live;
    if (!live)
        m_frameTimer->stop();
    else if (m_sim && (!m_returned || m_sim->pendingTimers() > 0))
        m_frameTimer->start();
}

void TabPreview::onFrame()
{
    // Advances by the difference between readings, so late frames lose no time: readings of 40 and
    // then 85 ms advance by 40 and then by 45.
    const qint64 elapsed = m_clock.elapsed();
    advanceBy(elapsed - m_clockSeen);
    m_clockSeen = elapsed;
}

void TabPreview::advanceBy(qint64 ms)
{
    // Once returned with no timers left there is nothing to run, and refresh is skipped.
    if (!m_sim || (m_returned && m_sim->pendingTimers() == 0))
        return;
    const qint64 plays = m_sim->playCount();
    m_sim->runFor(ms);
    if (m_sim->playCount() > plays)
        m_soundUntil = m_sim->plays().constLast().at + 1000; // the speaker shows for a second
    if (m_returned && m_sim->pendingTimers() == 0)
        m_frameTimer->stop();
    refresh();
}

QString TabPreview::tabTitle() const
{
    // Before Play, the strip shows the page title in the form the simulation would show it.
    return m_sim ? m_sim->title() : AlertSimulation::shownTitle(pageTitle());
}

bool TabPreview::badgeShown() const
{
    return m_sim && m_sim->badge();
}

bool TabPreview::soundShown() const
{
    return m_sim && !m_returned && m_sim->now() < m_soundUntil;
}

bool TabPreview::tabHidden() const
{
    return m_sim && !m_returned;
}

QString TabPreview::caption() const
{
    return m_caption->text();
}

void TabPreview::refresh()
{
    m_strip->title = tabTitle();
    m_strip->hidden = tabHidden();
    m_strip->badge = badgeShown();
    m_strip->sound = soundShown();
    m_strip->update();
    m_strip->setAccessibleDescription(m_strip->title);

    m_playButton->setText(tabHidden() ? tr("Stop") : tr("Play"));
    m_playButton->setEnabled(m_values.has_value());
    m_returnButton->setEnabled(tabHidden());

    QString text;
    if (!m_values) {
        text = tr("The preview plays once the settings are complete: %1").arg(m_problem);
    } else if (!m_sim) {
        text = tr("Play shows your page's tab while the visitor is on another one.");
    } else if (!m_returned) {
        // Minutes and zero-padded seconds: now() of 125000 ms gives 125 s, shown as "2:05".
        const qint64 s = m_sim->now() / 1000;
        text = tr("The visitor left %1:%2 ago.").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
    } else if (!m_sim->navigations().isEmpty()) {
        // The last navigation the simulation recorded is the address shown.
        text = tr("Back on the tab: the code sends the visitor to %1").arg(m_sim->navigations().constLast());
    } else {
        text = tr("Back on the tab: the page's own title again.");
    }
    m_caption->setText(text);
}
