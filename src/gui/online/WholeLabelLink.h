#pragma once

#include <QLabel>

// A label drawn as one link that acts as a whole: a click anywhere on it, or Enter or Space while it
// has the focus, emits activated(). The link's own target plays no part.
class WholeLabelLink : public QLabel
{
    Q_OBJECT

public:
    explicit WholeLabelLink(const QString &caption, QWidget *parent = nullptr);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
