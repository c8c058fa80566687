#pragma once

#include "gui/widgets/AccessibleControls.h"

#include <QLabel>

// A label drawn as one link that acts as a whole: a click anywhere on it, or Enter or Space while it
// has the focus, emits activated(). The link's own target plays no part. Screen readers see it as
// a link that they can press.
class WholeLabelLink
    : public QLabel
    , public PressableLink
{
    Q_OBJECT

public:
    explicit WholeLabelLink(const QString &caption, QWidget *parent = nullptr);

    // Activates the link as a click does.
    void press() override;
    // The link's colour; without one it is the palette's.
    void setLinkColor(const QColor &color);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};
