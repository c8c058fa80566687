/*
 * Builds a fixed-size modal notice that a newer version is published. A green top frame holds a
 * title and a grey panel with an explanation, the installed and available versions and a
 * whole-label download link; a darker frame below holds the Close button. showAvailable() stores
 * the version and shows the dialog, and showEvent() then centres it, fills both version labels and
 * focuses Close. Activating the link opens the download address built from the maker's download
 * setting and the installed version, closes the notice and, when one is set, calls
 * quitApplication.
 */
#include "gui/online/UpdateNotice.h"

#include "core/online/VersionRules.h"
#include "gui/desktop/Desktop.h"
#include "gui/online/WholeLabelLink.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window is kWidth wide and kTopHeight plus kBottomHeight tall, so 443 by 290.
constexpr int kWidth = 443;
constexpr int kTopHeight = 240;
constexpr int kBottomHeight = 50;
// The outline of each filled rectangle; the layouts inside start within it.
constexpr int kBorder = 1;

// Makes a frame filled with `colour` and outlined in black; the object-name selector keeps the
// style from matching the frame's child widgets.
QFrame *filledRect(const QString &name, const QString &colour, QWidget *parent)
{
    auto *rect = new QFrame(parent);
    rect->setObjectName(name);
    rect->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: %3px solid black; }").arg(name, colour).arg(kBorder));
    return rect;
}

// Gives a label, or a label subclass such as the link, its object name, a fixed size, appFont(11)
// and black text on a transparent background.
template<typename Label>
Label *styled(Label *l, const QString &name, QSize size)
{
    l->setObjectName(name);
    l->setFixedSize(size);
    l->setFont(appFont(11));
    l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return l;
}

QLabel *label(const QString &name, const QString &text, QSize size, QWidget *parent)
{
    return styled(new QLabel(text, parent), name, size);
}

} // namespace

UpdateNotice::UpdateNotice(const ProgramContext &context, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , quitApplication([] { QCoreApplication::quit(); })
    , m_context(context)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("VersionForm"));
    setWindowTitle(tr("Software Version"));
    setModal(true);
    setFixedSize(kWidth, kTopHeight + kBottomHeight);

    QFrame *top = filledRect(QStringLiteral("VersionTop"), QStringLiteral("#3DBB55"), this);
    top->setFixedHeight(kTopHeight);
    auto *title = new QLabel(tr("New Software Version Available"), top);
    title->setObjectName(QStringLiteral("TMSFMXHTMLText1"));
    title->setFixedSize(409, 33);
    // The title keeps the default family; only its size and weight are its own.
    QFont titleFont;
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    // Dark on the light green: white there would be hard to read.
    title->setStyleSheet(QStringLiteral("color: #1E1F22; background: transparent;"));

    // The panel is a child of the top frame, so it sits inside the green area under the title.
    QFrame *panel = filledRect(QStringLiteral("VersionPanel"), QStringLiteral("#E0E0E0"), top);
    panel->setFixedSize(409, 160);
    QLabel *intro = label(QStringLiteral("TMSFMXHTMLText2"),
                          tr("There is a new version update available for download. Click the link below to learn "
                             "how to download and install the latest version."),
                          QSize(377, 50), panel);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both texts are placeholders until showEvent() appends the versions.
    m_installedLabel = label(QStringLiteral("InstalledLabel"), tr("Installed Version:"), QSize(361, 17), panel);
    m_availableLabel = label(QStringLiteral("AvailableLabel"), tr("Available Version: "), QSize(353, 17), panel);
    // Its caption stays centred on the same line as in a label 4 pixels taller starting 4 pixels higher.
    m_downloadLink = styled(new WholeLabelLink(tr("Click Here to Close Software and go to the Download Page"), panel),
                            QStringLiteral("LinkLabel"), QSize(377, 42));
    m_downloadLink->setLinkColor(QColor(0x2F, 0x45, 0xB5)); // the window's link colour is for dark backgrounds

    QFrame *bottom = filledRect(QStringLiteral("VersionBottom"), QStringLiteral("#30A346"), this);
    bottom->setFixedHeight(kBottomHeight);
    m_closeButton = new QPushButton(tr("&Close"), bottom);
    m_closeButton->setObjectName(QStringLiteral("Button1"));
    m_closeButton->setFont(appFont(11));
    m_closeButton->setFixedSize(96, 30);
    // Enter means "Close": ending the program must be asked for on purpose. Escape closes too.
    m_closeButton->setDefault(true);
    setTabOrder(m_downloadLink, m_closeButton);

    auto *panelLayout = new QVBoxLayout(panel);
    // The margins subtract kBorder because the layout starts inside the 1-pixel outline: 16 - 1 =
    // 15 puts the content 16 pixels from the panel's outer edge.
    panelLayout->setContentsMargins(16 - kBorder, 16 - kBorder, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(intro);
    panelLayout->addSpacing(11);
    panelLayout->addWidget(m_installedLabel);
    panelLayout->addSpacing(4);
    panelLayout->addWidget(m_availableLabel);
    panelLayout->addWidget(m_downloadLink);
    panelLayout->addStretch(1);

    auto *topLayout = new QVBoxLayout(top);
    // The title sits 8 pixels below the top frame's outer edge and 16 from its left.
    topLayout->setContentsMargins(16 - kBorder, 8 - kBorder, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(title);
    topLayout->addSpacing(6);
    topLayout->addWidget(panel);
    topLayout->addStretch(1);

    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(m_closeButton, 0, Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(bottom);

    connect(m_downloadLink, &WholeLabelLink::activated, this, &UpdateNotice::onDownloadLinkActivated);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void UpdateNotice::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is centred each time it is shown, after the base class has shown it.
    centerOver(this, parentWidget());
    // The labels are filled here rather than in showAvailable(), so a show() by any path uses the
    // stored m_available, which is empty if none was given.
    m_installedLabel->setText(tr("Installed Version: %1").arg(m_context.version));
    m_availableLabel->setText(tr("Available Version: %1").arg(m_available));
    m_closeButton->setFocus(Qt::OtherFocusReason);
}

void UpdateNotice::onDownloadLinkActivated()
{
    m_desktop.openExternally(VersionRules::downloadAddress(m_context.maker.download(), m_context.version));
    close();
    // Tests may replace or empty quitApplication, so it is called only when it holds a target.
    if (quitApplication)
        quitApplication();
}

void UpdateNotice::showAvailable(const QString &available)
{
    // Stored for showEvent(), which reads it when the dialog appears.
    m_available = available;
    show();
}
