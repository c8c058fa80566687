#include "about/AboutDialog.h"

#include "desktop/Desktop.h"
#include "widgets/WindowPlacement.h"
#include "text/TextRules.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kWidth = 338;
constexpr int kHeight = 531;
constexpr const char *kHrefProperty = "quorbleHref";

QFont verdana11()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    return f;
}

QLabel *textLabel(const QString &name, const QString &text, const QRect &geometry, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(verdana11());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(QStringLiteral("QLabel { color: black; background: transparent; }"));
    return l;
}

// A label whose whole text is one anchor; a click reports the anchor's target.
QLabel *linkLabel(const QString &name, const QString &caption, const QString &address, const QRect &geometry,
                  QWidget *parent)
{
    QLabel *l = textLabel(name,
                          QStringLiteral("<a href=\"%1\" style=\"color: #3050C0;\">%2</a>")
                              .arg(address.toHtmlEscaped(), caption.toHtmlEscaped()),
                          geometry, parent);
    l->setTextFormat(Qt::RichText);
    // One Tab stop per label, taken with Enter or Space (the dialog's filter): the label's own keyboard
    // links would need a second Tab before the link could be taken.
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setFocusPolicy(Qt::StrongFocus);
    l->setProperty(kHrefProperty, address);
    l->setAccessibleName(caption);
    l->setStyleSheet(l->styleSheet() + QStringLiteral("QLabel:focus { border: 1px dotted #6577CE; }"));
    l->setOpenExternalLinks(false);
    return l;
}

} // namespace

AboutDialog::AboutDialog(const ProgramContext &context, Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_context(context)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("AboutForm"));
    setFixedSize(kWidth, kHeight);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 16, 305, 281);
    Image1->setAlignment(Qt::AlignCenter);
    // Rendered by the SVG icon engine the other icons use already: reading it as an image would load
    // every image-format plugin during start-up.
    Image1->setPixmap(QIcon(QStringLiteral(":/online/product.svg")).pixmap(QSize(305, 281)));

    Label1 = textLabel(QStringLiteral("Label1"), QStringLiteral("Software Title: Quorble"), QRect(16, 310, 305, 17),
                       this);
    VersionLabel = textLabel(QStringLiteral("VersionLabel"), QStringLiteral("Version: 1.0.0.0"),
                             QRect(16, 329, 120, 17), this);
    TMSFMXHTMLText1 = textLabel(QStringLiteral("TMSFMXHTMLText1"),
                                QStringLiteral("Desgined and Developed by Fernwick Software"), QRect(16, 369, 305, 20),
                                this);

    TMSFMXHTMLText2 = linkLabel(QStringLiteral("TMSFMXHTMLText2"), QStringLiteral("Tabwink"),
                                QStringLiteral("https://tabwink.example.com/"), QRect(16, 395, 150, 20), this);
    TMSFMXHTMLText3 = linkLabel(QStringLiteral("TMSFMXHTMLText3"), QStringLiteral("Pagelantern"),
                                QStringLiteral("https://pagelantern.example.com/"), QRect(16, 412, 150, 20), this);
    TMSFMXHTMLText4 = linkLabel(QStringLiteral("TMSFMXHTMLText4"), QStringLiteral("Formquill"),
                                QStringLiteral("https://formquill.example.com/"), QRect(16, 429, 150, 20), this);
    TMSFMXHTMLText8 = linkLabel(QStringLiteral("TMSFMXHTMLText8"), QStringLiteral("Snipharbor"),
                                QStringLiteral("https://snipharbor.example.com/"), QRect(16, 446, 150, 20), this);

    TMSFMXHTMLText6 = textLabel(QStringLiteral("TMSFMXHTMLText6"),
                                QStringLiteral("Icons licensed for comercial-use free at:"), QRect(176, 392, 145, 41),
                                this);
    TMSFMXHTMLText6->setWordWrap(true);
    TMSFMXHTMLText7 = linkLabel(QStringLiteral("TMSFMXHTMLText7"), QStringLiteral("Open Glyph Garden"),
                                QStringLiteral("https://glyphgarden.example.org/"), QRect(176, 422, 145, 20), this);

    Button1 = new QPushButton(QStringLiteral("&Resources"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(16, 482, 84, 26);
    TMSFMXHTMLText5 = linkLabel(QStringLiteral("TMSFMXHTMLText5"), QStringLiteral("Fernwick Home"), m_context.maker.home(),
                                QRect(127, 489, 89, 20), this);
    Button2 = new QPushButton(QStringLiteral("&Close"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(238, 482, 84, 26);
    for (QPushButton *b : {Button1, Button2})
        b->setFont(verdana11());
    // Enter closes unless a link or "Resources" has the focus; Escape closes too (the dialog's reject).
    Button2->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &AboutDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &AboutDialog::Button2Click);
    connect(TMSFMXHTMLText2, &QLabel::linkActivated, this, &AboutDialog::TMSFMXHTMLText2AnchorClick);
    connect(TMSFMXHTMLText3, &QLabel::linkActivated, this, &AboutDialog::TMSFMXHTMLText3AnchorClick);
    connect(TMSFMXHTMLText4, &QLabel::linkActivated, this, &AboutDialog::TMSFMXHTMLText4AnchorClick);
    connect(TMSFMXHTMLText8, &QLabel::linkActivated, this, &AboutDialog::TMSFMXHTMLText4AnchorClick);
    connect(TMSFMXHTMLText5, &QLabel::linkActivated, this, &AboutDialog::TMSFMXHTMLText5AnchorClick);
    connect(TMSFMXHTMLText7, &QLabel::linkActivated, this, &AboutDialog::TMSFMXHTMLText7AnchorClick);
    for (QLabel *l : {TMSFMXHTMLText2, TMSFMXHTMLText3, TMSFMXHTMLText4, TMSFMXHTMLText8, TMSFMXHTMLText7,
                      TMSFMXHTMLText5})
        l->installEventFilter(this);
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter or Space on a focused link label activates its link as a click would.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            emit label->linkActivated(label->property(kHrefProperty).toString());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // White card with the maker's blue edge; the pen straddles the outline, so inset by half its width.
    QPainter p(this);
    p.setPen(QPen(QColor(0x65, 0x77, 0xCE), 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void AboutDialog::FormShow()
{
    centerOver(this, parentWidget());
    VersionLabel->setText(QStringLiteral("Version: ") + m_context.version);
    setFixedSize(kWidth, kHeight);
    // Each showing starts on "Close", not on whichever link had the focus last time.
    Button2->setFocus(Qt::OtherFocusReason);
}

void AboutDialog::Button1Click()
{
    m_desktop.openExternally(m_context.maker.resources());
}

void AboutDialog::Button2Click()
{
    close();
}

void AboutDialog::TMSFMXHTMLText2AnchorClick(const QString &link)
{
    m_desktop.openExternally(link);
}

void AboutDialog::TMSFMXHTMLText3AnchorClick(const QString &link)
{
    m_desktop.openExternally(link);
}

void AboutDialog::TMSFMXHTMLText4AnchorClick(const QString &link)
{
    m_desktop.openExternally(link);
}

void AboutDialog::TMSFMXHTMLText5AnchorClick(const QString &link)
{
    m_desktop.openExternally(link);
}

void AboutDialog::TMSFMXHTMLText7AnchorClick(const QString &link)
{
    m_desktop.openExternally(link);
}
