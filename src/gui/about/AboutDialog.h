#pragma once

#include "core/program/ProgramContext.h"

#include <QDialog>

class Desktop;
class QLabel;
class QPushButton;
class QScrollArea;

// The frameless About dialog: product picture, title, running version, the maker and its links.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    AboutDialog(const ProgramContext &context, Desktop &desktop, QWidget *parent = nullptr);

private slots:
    void onResourcesClicked();
    void onLinkActivated(const QString &address);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The design size, or less where the screen is smaller; the card then scrolls.
    void fitToScreen();

    const ProgramContext m_context;
    Desktop &m_desktop;
    QWidget *m_card = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_image = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_resourcesButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
