/*
 * Builds the Welcome tab as a clickable banner label above a white framed panel that holds the
 * rich-text news label and a hidden "Try again" link. setNews, showFetchFailed and showFetching
 * each replace the news text and decide whether the retry link shows, while showBanner and
 * hideBanner control the picture. One event filter serves two widgets: focus changes on the news
 * label recolour the panel frame through a dynamic property, and left-button releases on the
 * banner become bannerClicked. Links clicked in the news are passed on as linkActivated instead of
 * being opened here.
 */
#include "gui/mainwindow/WelcomePage.h"

#include "core/online/WelcomeText.h"

#include "gui/mainwindow/PageParts.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/LinkLabel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

using namespace PageParts;

WelcomePage::WelcomePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WelcomeTabItem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    m_banner = named(new QLabel(this), QStringLiteral("WelcomeImage"));
    m_banner->setFixedHeight(121);
    m_banner->setCursor(Qt::PointingHandCursor);
    m_banner->setAlignment(Qt::AlignCenter);
    // A QLabel has no click signal, so the banner's mouse releases are caught in eventFilter
    // instead.
    m_banner->installEventFilter(this);
    layout->addWidget(m_banner);

    auto *panel = named(new QWidget(this), QStringLiteral("WelcomePanel"));
    // The frame turns orange while the text has the keyboard focus: the text's own focus leaves no mark.
    panel->setStyleSheet(QStringLiteral("#WelcomePanel { background: white; border: 3px solid #6577CE; }"
                                        "#WelcomePanel[textFocused=\"true\"] { border-color: #CF6338; }"));
    // Kept so eventFilter can set the textFocused property on the panel and polish it again.
    m_panel = panel;
    // A plain QWidget does not paint the style sheet's background and border without this
    // attribute.
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    m_news = named(new QLabel(tr("News and update content"), panel), QStringLiteral("WelcomeText"));
    m_news->setFont(appFont(15));
    m_news->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_news->setWordWrap(true);
    m_news->setTextFormat(Qt::RichText);
    // The label never opens links itself; linkActivated carries each one out to whatever is
    // connected to the page's signal.
    m_news->setOpenExternalLinks(false);
    // TextBrowserInteraction lets the label take keyboard focus and step through its links, which
    // is what the orange focus frame reacts to.
    m_news->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_news->setStyleSheet(QStringLiteral("color: #202020;"));
    // Focus in and out of the news label are watched so the panel frame can change colour.
    m_news->installEventFilter(this);
    connect(m_news, &QLabel::linkActivated, this, &WelcomePage::linkActivated);
    panelLayout->addWidget(m_news);
    // A link of its own, not one inside the news text: screen readers can find and press it.
    m_retryLink =
        named(new LinkLabel(tr("Try again"), QStringLiteral("#try-again"), panel), QStringLiteral("WelcomeRetryLink"));
    m_retryLink->setFont(appFont(15));
    m_retryLink->setLinkColor(QColor(0x2F, 0x45, 0xB5));
    m_retryLink->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted #2F45B5; }"));
    m_retryLink->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Stays hidden until showFetchFailed; setNews and showFetching hide it again.
    m_retryLink->hide();
    connect(m_retryLink, &QLabel::linkActivated, this, &WelcomePage::retryRequested);
    panelLayout->addWidget(m_retryLink);
    // The stretch keeps the text and the link at the top of the panel however tall it grows.
    panelLayout->addStretch(1);
    layout->addWidget(panel, 1);
}

QList<QWidget *> WelcomePage::focusChain() const
{
    // Tab order inside the page; the banner is not part of it.
    return {m_news, m_retryLink};
}

void WelcomePage::setNews(const QString &html)
{
    // Whoever answers in the maker's place writes this: the label only ever gets the safe subset.
    m_news->setText(WelcomeText::sanitize(html));
    // A successful fetch removes any "Try again" left from an earlier failure.
    m_retryLink->hide();
}

void WelcomePage::showFetchFailed()
{
    m_news->setText(QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                        .arg(tr("The news could not be loaded."),
                             tr("This computer could not reach the Fernwick Software server: it may be offline, or "
                                "the server may be busy. Everything else works offline: the Code Generator tab makes "
                                "your code as usual.")));
    m_retryLink->show();
}

void WelcomePage::showFetching()
{
    m_news->setText(tr("Loading the news..."));
    m_retryLink->hide();
}

void WelcomePage::hideBanner()
{
    m_banner->hide();
}

void WelcomePage::showBanner(const QImage &image, std::optional<int> height)
{
    m_banner->show();
    // With no height given, the banner keeps the height it already has: 121 at first, or the last
    // one set.
    if (height)
        m_banner->setFixedHeight(*height);
    if (image.isNull()) {
        m_banner->setPixmap(QPixmap());
    } else {
        // Before layout the label's width can still be 0, so 780 is used then. Example: a 1000x200
        // image in a 780-wide, 121-high banner scales by min(0.78, 0.605) to about 605x121.
        const int width = m_banner->width() > 0 ? m_banner->width() : 780;
        QPixmap pixmap = QPixmap::fromImage(image);
        // Only images larger than the banner shrink; smaller ones keep their own size and are
        // centred by the label's alignment.
        if (pixmap.width() > width || pixmap.height() > m_banner->height())
            pixmap = pixmap.scaled(width, m_banner->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_banner->setPixmap(pixmap);
    }
    m_banner->clearFocus();
    m_banner->update();
}

bool WelcomePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_news && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // True on FocusIn and false on FocusOut, matching the [textFocused="true"] selector that
        // swaps the frame colour.
        m_panel->setProperty("textFocused", event->type() == QEvent::FocusIn);
        // A dynamic property is not watched by the style sheet: apply it again.
        m_panel->style()->unpolish(m_panel);
        m_panel->style()->polish(m_panel);
    }
    if (watched == m_banner && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The release only counts inside the banner's rectangle, so pressing and then dragging off
        // it cancels the click.
        if (mouse->button() == Qt::LeftButton && m_banner->rect().contains(mouse->position().toPoint())) {
            emit bannerClicked();
            // Returning true consumes the release, so no other handler sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
