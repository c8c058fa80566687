#include "gui/about/AboutDialog.h"

#include "gui/desktop/Desktop.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/BundledIcon.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/widgets/WindowPlacement.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 338;
constexpr int kHeight = 531;
constexpr int kMargin = 16;
constexpr QSize kImageSize(305, 281);
// The link lists advance by one line of text; their captions sit at the top of each label.
constexpr int kLinkLineHeight = 17;

const QString kTextStyle = QStringLiteral("QLabel { color: black; background: transparent; }");

QLabel *textLabel(const QString &name, const QString &text, QSize size, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFixedSize(size);
    l->setFont(appFont(11));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(kTextStyle);
    return l;
}

LinkLabel *linkLabel(const QString &name, const QString &caption, const QString &address, QSize size, QWidget *parent)
{
    auto *l = new LinkLabel(caption, address, parent);
    l->setObjectName(name);
    l->setFixedSize(size);
    l->setFont(appFont(11));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(kTextStyle + QStringLiteral("QLabel:focus { border: 1px dotted #6577CE; }"));
    return l;
}

// The white card with the maker's blue edge that holds everything; the dialog scrolls it when the
// screen is too small for it.
class AboutCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The pen straddles the outline, so inset by half its width.
        QPainter p(this);
        p.setPen(QPen(QColor(0x65, 0x77, 0xCE), 5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
};

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedSize(84, 26);
    b->setFont(appFont(11));
    return b;
}

} // namespace

AboutDialog::AboutDialog(const ProgramContext &context, Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_context(context)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("AboutForm"));
    // Frameless, so the title shows nowhere; screen readers announce the dialog by it.
    setWindowTitle(tr("About Quorble"));
    m_card = new AboutCard(this);
    m_card->setObjectName(QStringLiteral("AboutCard"));
    m_card->setFixedSize(kWidth, kHeight);
    // At its design size the card fills the dialog exactly; on a smaller screen it scrolls.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("AboutScroll"));
    m_scroll->setAccessibleName(windowTitle());
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_card);
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addWidget(m_scroll);
    fitToScreen();

    // Created in the order Tab visits the links and buttons.
    m_image = new QLabel(m_card);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAccessibleName(tr("Quorble product picture"));
    m_image->setFixedSize(kImageSize);
    m_image->setAlignment(Qt::AlignCenter);
    // Drawn at build time at this size and twice it; the icon picks the one for the screen.
    m_image->setPixmap(bundledIcon(QStringLiteral(":/online/product.png")).pixmap(kImageSize));

    QLabel *title = textLabel(QStringLiteral("Label1"), tr("Software Title: Quorble"), QSize(305, 17), m_card);
    m_versionLabel = textLabel(QStringLiteral("VersionLabel"), tr("Version: 1.0.0.0"), QSize(120, 17), m_card);
    QLabel *maker = textLabel(QStringLiteral("TMSFMXHTMLText1"), tr("Designed and Developed by Fernwick Software"),
                              QSize(305, 20), m_card);

    const QSize productSize(150, kLinkLineHeight);
    const QList<LinkLabel *> products{
        linkLabel(QStringLiteral("TMSFMXHTMLText2"), tr("Tabwink"), QStringLiteral("https://tabwink.example.com/"),
                  productSize, m_card),
        linkLabel(QStringLiteral("TMSFMXHTMLText3"), tr("Pagelantern"),
                  QStringLiteral("https://pagelantern.example.com/"), productSize, m_card),
        linkLabel(QStringLiteral("TMSFMXHTMLText4"), tr("Formquill"), QStringLiteral("https://formquill.example.com/"),
                  productSize, m_card),
        linkLabel(QStringLiteral("TMSFMXHTMLText8"), tr("Snipharbor"),
                  QStringLiteral("https://snipharbor.example.com/"), productSize, m_card)};

    QLabel *icons = textLabel(QStringLiteral("TMSFMXHTMLText6"), tr("Icons licensed for commercial-use free at:"),
                              QSize(145, 30), m_card);
    icons->setWordWrap(true);
    LinkLabel *iconSite = linkLabel(QStringLiteral("TMSFMXHTMLText7"), tr("Open Glyph Garden"),
                                    QStringLiteral("https://glyphgarden.example.org/"), QSize(145, 20), m_card);

    m_resourcesButton = button(QStringLiteral("Button1"), tr("&Resources"), m_card);
    LinkLabel *home = linkLabel(QStringLiteral("TMSFMXHTMLText5"), tr("Fernwick Home"), m_context.maker.home(),
                                QSize(89, 20), m_card);
    m_closeButton = button(QStringLiteral("Button2"), tr("&Close"), m_card);
    // Enter closes unless a link or "Resources" has the focus; Escape closes too (the dialog's reject).
    m_closeButton->setDefault(true);

    // Two columns under the maker's line: the products on the left, the icon credit on the right.
    auto *productColumn = new QVBoxLayout;
    productColumn->setContentsMargins(0, 6, 0, 0);
    productColumn->setSpacing(0);
    for (LinkLabel *l : products)
        productColumn->addWidget(l);
    productColumn->addStretch(1);

    auto *creditColumn = new QVBoxLayout;
    creditColumn->setContentsMargins(0, 3, 0, 0);
    creditColumn->setSpacing(0);
    creditColumn->addWidget(icons);
    creditColumn->addWidget(iconSite);
    creditColumn->addStretch(1);

    auto *linkRows = new QHBoxLayout;
    linkRows->setSpacing(10);
    linkRows->addLayout(productColumn);
    linkRows->addLayout(creditColumn);
    linkRows->addStretch(1);

    // The home link sits a little lower than the buttons beside it.
    auto *homeColumn = new QVBoxLayout;
    homeColumn->setContentsMargins(0, 7, 0, 0);
    homeColumn->addWidget(home);
    homeColumn->addStretch(1);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(0);
    buttonRow->addWidget(m_resourcesButton);
    buttonRow->addSpacing(27);
    buttonRow->addLayout(homeColumn);
    buttonRow->addSpacing(22);
    buttonRow->addWidget(m_closeButton);
    buttonRow->addStretch(1);

    auto *layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(kMargin, kMargin, kMargin, 0);
    layout->setSpacing(0);
    layout->addWidget(m_image);
    layout->addSpacing(13);
    layout->addWidget(title);
    layout->addSpacing(2);
    layout->addWidget(m_versionLabel);
    layout->addSpacing(23);
    layout->addWidget(maker);
    layout->addLayout(linkRows);
    layout->addSpacing(19);
    layout->addLayout(buttonRow);
    layout->addStretch(1);

    connect(m_resourcesButton, &QPushButton::clicked, this, &AboutDialog::onResourcesClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    for (LinkLabel *l : products + QList<LinkLabel *>{iconSite, home})
        connect(l, &QLabel::linkActivated, this, &AboutDialog::onLinkActivated);
}

void AboutDialog::fitToScreen()
{
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QSize design(kWidth, kHeight);
    const QSize available = screen ? screen->availableGeometry().size() : design;
    QSize size = design.boundedTo(available);
    // Cut short, the card scrolls up and down; the dialog takes the scroll bar's width beside it.
    if (size.height() < design.height())
        size.setWidth(std::min(available.width(), design.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    setFixedSize(size);
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_versionLabel->setText(tr("Version: %1").arg(m_context.version));
    fitToScreen();
    centerOver(this, parentWidget());
    // Cut to the screen, it takes the whole height: centred over a window it could reach past an edge.
    if (size() != QSize(kWidth, kHeight))
        keepOnScreen(this);
    // Each showing starts on "Close", not on whichever link had the focus last time.
    m_closeButton->setFocus(Qt::OtherFocusReason);
    // Where the card scrolls, the focus is in view.
    m_scroll->ensureWidgetVisible(m_closeButton);
}

void AboutDialog::onResourcesClicked()
{
    m_desktop.openExternally(m_context.maker.resources());
}

void AboutDialog::onLinkActivated(const QString &address)
{
    m_desktop.openExternally(address);
}
