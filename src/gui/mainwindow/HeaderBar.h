#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

// The band across the top of the main window: close, about, help and home buttons, the banner and
// the Help button. It only reports clicks; the window decides what they do.
class HeaderBar : public QWidget
{
    Q_OBJECT

public:
    explicit HeaderBar(QWidget *parent = nullptr);

    // Its controls in the order Tab visits them.
    QList<QWidget *> focusChain() const;

signals:
    void closeClicked();
    void aboutClicked();
    void helpClicked();
    void homeClicked();

private:
    QToolButton *m_closeButton = nullptr;
    QToolButton *m_aboutButton = nullptr;
    QToolButton *m_helpButton = nullptr;
    QToolButton *m_homeButton = nullptr;
    QLabel *m_banner = nullptr;
    QPushButton *m_helpTextButton = nullptr;
};
