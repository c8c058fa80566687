#pragma once

#include "gui/widgets/AccessibleControls.h"

#include <QLabel>

// A label whose whole text is one link. It takes one Tab stop, and Enter or Space activates the
// link as a click does; either way linkActivated() reports the address. Nothing is opened here.
// Screen readers see it as a link that they can press.
class LinkLabel
    : public QLabel
    , public PressableLink
{
    Q_OBJECT

public:
    LinkLabel(const QString &caption, const QString &address, QWidget *parent = nullptr);

    QString address() const { return m_address; }
    // The link's colour; the default suits a light background.
    void setLinkColor(const QColor &color);
    // Activates the link as a click does.
    void press() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QString m_address;
};
