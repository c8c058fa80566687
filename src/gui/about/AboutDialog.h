#pragma once

#include "core/program/ProgramContext.h"

#include <QDialog>

class Desktop;
class QLabel;
class QPushButton;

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
    void paintEvent(QPaintEvent *event) override;

private:
    const ProgramContext m_context;
    Desktop &m_desktop;
    QLabel *m_image = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_resourcesButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
