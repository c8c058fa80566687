#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A notice that sits inline above the content it is about: a line of text and one action button.
// It blocks nothing; whoever shows it hides it when the notice no longer holds.
class MessageBar : public QFrame
{
    Q_OBJECT

public:
    MessageBar(const QString &text, const QString &actionText, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QPushButton *actionButton() const { return m_action; }

signals:
    void actionTriggered();

private:
    QLabel *m_text = nullptr;
    QPushButton *m_action = nullptr;
};
