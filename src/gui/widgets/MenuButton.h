#pragma once

#include <QPushButton>

class QMenu;

// A push button that opens its menu below itself: on the release of any mouse button over it, and
// from the keyboard through its click (Space, Enter, its mnemonic), then with the first item
// highlighted so the arrow keys start there.
class MenuButton : public QPushButton
{
    Q_OBJECT

public:
    MenuButton(const QString &text, QWidget *parent = nullptr);

    void setPopup(QMenu *menu) { m_menu = menu; }
    QMenu *popup() const { return m_menu; }
    void showPopup();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QMenu *m_menu = nullptr;
};
