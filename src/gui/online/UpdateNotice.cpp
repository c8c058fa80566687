#include "online/UpdateNotice.h"

#include "online/VersionRules.h"
#include "desktop/Desktop.h"
#include "widgets/WindowPlacement.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QFont verdana(int pixelSize)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(pixelSize);
    return f;
}

QFrame *filledRect(const QString &name, const QString &colour, const QRect &geometry, QWidget *parent)
{
    auto *rect = new QFrame(parent);
    rect->setObjectName(name);
    rect->setGeometry(geometry);
    rect->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid black; }").arg(name, colour));
    return rect;
}

QLabel *label(const QString &name, const QString &text, const QRect &geometry, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(verdana(11));
    l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return l;
}

} // namespace

UpdateNotice::UpdateNotice(const ProgramContext &context, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , quitApplication([] { QCoreApplication::quit(); })
    , m_context(context)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(QStringLiteral("Software Version"));
    setModal(true);
    setFixedSize(443, 290);

    QFrame *top = filledRect(QStringLiteral("VersionTop"), QStringLiteral("#3DBB55"), QRect(0, 0, 443, 240), this);
    TMSFMXHTMLText1 = new QLabel(QStringLiteral("New Software Version Available"), top);
    TMSFMXHTMLText1->setObjectName(QStringLiteral("TMSFMXHTMLText1"));
    TMSFMXHTMLText1->setGeometry(16, 8, 409, 33);
    QFont titleFont;
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    TMSFMXHTMLText1->setFont(titleFont);
    TMSFMXHTMLText1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    QFrame *panel = filledRect(QStringLiteral("VersionPanel"), QStringLiteral("#E0E0E0"), QRect(16, 47, 409, 160), top);
    TMSFMXHTMLText2 = label(QStringLiteral("TMSFMXHTMLText2"),
                            QStringLiteral("There is a new version update available for download. Click the link "
                                           "below to learn how to download and install the latest version."),
                            QRect(16, 16, 377, 50), panel);
    TMSFMXHTMLText2->setWordWrap(true);
    TMSFMXHTMLText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InstalledLabel = label(QStringLiteral("InstalledLabel"), QStringLiteral("Installed Version:"),
                           QRect(16, 77, 361, 17), panel);
    AvailableLabel = label(QStringLiteral("AvailableLabel"), QStringLiteral("Available Version: "),
                           QRect(16, 98, 353, 17), panel);
    LinkLabel = label(QStringLiteral("LinkLabel"),
                      QStringLiteral("<a href=\"#\">Click Here to Close Software and go to the Download Page</a>"),
                      QRect(16, 111, 377, 50), panel);
    LinkLabel->setTextFormat(Qt::RichText);
    // The whole label is the link, so its own click (not the anchor's) leads the way.
    LinkLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    LinkLabel->setCursor(Qt::PointingHandCursor);
    // Reachable with Tab and taken with Enter or Space, as a link should be.
    LinkLabel->setFocusPolicy(Qt::StrongFocus);
    LinkLabel->setAccessibleName(QStringLiteral("Click Here to Close Software and go to the Download Page"));
    LinkLabel->installEventFilter(this);

    QFrame *bottom =
        filledRect(QStringLiteral("VersionBottom"), QStringLiteral("#30A346"), QRect(0, 240, 443, 50), this);
    Button1 = new QPushButton(QStringLiteral("&Close"), bottom);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(verdana(11));
    Button1->setGeometry((443 - 96) / 2, (50 - 30) / 2, 96, 30);
    connect(Button1, &QPushButton::clicked, this, &UpdateNotice::Button1Click);
    // Enter means "Close": ending the program must be asked for on purpose. Escape closes too.
    Button1->setDefault(true);
    setTabOrder(LinkLabel, Button1);
}

void UpdateNotice::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void UpdateNotice::FormShow()
{
    centerOver(this, parentWidget());
    InstalledLabel->setText(QStringLiteral("Installed Version: ") + m_context.version);
    AvailableLabel->setText(QStringLiteral("Available Version: ") + m_available);
    Button1->setFocus(Qt::OtherFocusReason);
}

bool UpdateNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LinkLabel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            LinkLabelClick();
            return true;
        }
    }
    if (watched == LinkLabel && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && LinkLabel->rect().contains(mouse->position().toPoint())) {
            LinkLabelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UpdateNotice::LinkLabelClick()
{
    m_desktop.openExternally(VersionRules::downloadAddress(m_context.maker.download(), m_context.appId,
                                                        m_context.version, m_context.registeredEmail));
    close();
    if (quitApplication)
        quitApplication();
}

void UpdateNotice::Button1Click()
{
    close();
}

void UpdateNotice::showAvailable(const QString &available)
{
    m_available = available;
    show();
}
