#pragma once

#include <QLabel>

// A label whose whole text is one link. It takes one Tab stop, and Enter or Space activates the
// link as a click does; either way linkActivated() reports the address. Nothing is opened here.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString &caption, const QString &address, QWidget *parent = nullptr);

    QString address() const { return m_address; }
    // The link's colour; the default suits a light background.
    void setLinkColor(const QColor &color);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_caption;
    QString m_address;
};
