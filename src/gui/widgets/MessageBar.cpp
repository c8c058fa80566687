/*
 * A framed amber strip with a bold wrapped line of text and one button; a click on the button is
 * passed on as actionTriggered(), and the bar's accessible name follows the text.
 */
#include "gui/widgets/MessageBar.h"

#include "gui/widgets/AppFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

MessageBar::MessageBar(const QString &text, const QString &actionText, QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    // Amber on the dark and the light palette alike: it has to stand out from the code below it.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF2, 0xC1, 0x4E));
    p.setColor(QPalette::WindowText, QColor(0x1E, 0x1F, 0x22));
    setPalette(p);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 3, 3, 3);
    m_text = new QLabel(text, this);
    m_text->setFont(appFont(11, true));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_action = new QPushButton(actionText, this);
    m_action->setFont(appFont(11));
    // Enter presses the button while it has the focus.
    m_action->setAutoDefault(true);
    // A mnemonic in the text moves the focus to the button.
    m_text->setBuddy(m_action);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_action);
    // Screen readers announce the notice by its text; setText() keeps the name in step.
    setAccessibleName(text);

    connect(m_action, &QPushButton::clicked, this, &MessageBar::actionTriggered);
}

QString MessageBar::text() const
{
    return m_text->text();
}

void MessageBar::setText(const QString &text)
{
    m_text->setText(text);
    setAccessibleName(text);
}
