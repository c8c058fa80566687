/*
 * Lays out the header band as one row: four icon buttons at the left, a stretch, then the banner
 * and a text Help button at the right. Every button only re-emits its click as one of the bar's
 * signals, and both help buttons emit helpClicked. The band has a fixed height and paints its own
 * background from the palette.
 */
#include "gui/mainwindow/HeaderBar.h"

#include "gui/mainwindow/PageParts.h"
#include "gui/widgets/AppFont.h"
#include "gui/widgets/BundledIcon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace PageParts;

HeaderBar::HeaderBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HeaderBar"));
    // Fixed at 50 pixels, which leaves 5 pixels above and below the 40-pixel banner and 7.5 around
    // the 35-pixel Help button.
    setFixedHeight(50);
    // Without autoFillBackground, the palette's Window colour is not painted, and the band shows
    // its parent's background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xDF, 0xDE, 0xD9));
    setPalette(pal);

    auto *row = new QHBoxLayout(this);
    // A right margin only: the icon buttons sit flush with the left edge, and spacing 0 puts them
    // side by side.
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(0);
    m_closeButton =
        iconButton(QStringLiteral(":/icons/close.png"), tr("Close the software"), QStringLiteral("CloseBtn"), this);
    m_aboutButton =
        iconButton(QStringLiteral(":/icons/about.png"), tr("Software information"), QStringLiteral("AboutBtn"), this);
    m_helpButton =
        iconButton(QStringLiteral(":/icons/help.png"), tr("Help videos & support"), QStringLiteral("HelpBtn"), this);
    m_homeButton = iconButton(QStringLiteral(":/icons/home.png"), tr("Fernwick Software home page"),
                              QStringLiteral("FernwickBtn"), this);
    for (QToolButton *b : {m_closeButton, m_aboutButton, m_helpButton, m_homeButton})
        row->addWidget(b);
    // The stretch pushes the banner and the Help button to the right end.
    row->addStretch(1);

    m_banner = named(new QLabel(this), QStringLiteral("BannerImage"), tr("Quorble - tab title alerts"));
    // The label is fixed at the pixmap's own size, so the picture is neither stretched nor cut.
    m_banner->setFixedSize(266, 40);
    m_banner->setPixmap(bundledIcon(QStringLiteral(":/pictures/banner.png")).pixmap(QSize(266, 40)));
    row->addWidget(m_banner);
    row->addSpacing(8);

    m_helpTextButton = named(new QPushButton(tr("&Help"), this), QStringLiteral("HelpBtn2"));
    m_helpTextButton->setFixedSize(55, 35);
    m_helpTextButton->setFont(appFont(11, true));
    // The style sheet replaces the platform look and gives hover and pressed states. The fixed
    // size holds the bold 11-point caption.
    m_helpTextButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: #B95831; border: 1px solid #A8491F; border-radius: 3px; }"
        "QPushButton:hover { background: #5A6BC2; border-color: #5A6BC2; }"
        "QPushButton:pressed { color: #1E1F22; background: silver; border-color: silver; }"));
    row->addWidget(m_helpTextButton);

    connect(m_closeButton, &QToolButton::clicked, this, &HeaderBar::closeClicked);
    connect(m_aboutButton, &QToolButton::clicked, this, &HeaderBar::aboutClicked);
    connect(m_helpButton, &QToolButton::clicked, this, &HeaderBar::helpClicked);
    connect(m_homeButton, &QToolButton::clicked, this, &HeaderBar::homeClicked);
    // Both help buttons raise the same signal, so the window handles them as one command.
    connect(m_helpTextButton, &QPushButton::clicked, this, &HeaderBar::helpClicked);
}

QList<QWidget *> HeaderBar::focusChain() const
{
    // Same left-to-right order as the row. The banner is a label that takes no focus, so it is not
    // listed.
    return {m_closeButton, m_aboutButton, m_helpButton, m_homeButton, m_helpTextButton};
}
