#pragma once

#include "core/program/ProgramContext.h"

#include <functional>
#include <QDialog>

class Desktop;
class QLabel;
class QPushButton;
class WholeLabelLink;

// The update notice, shown modally when a newer version is published.
class UpdateNotice : public QDialog
{
    Q_OBJECT

public:
    UpdateNotice(const ProgramContext &context, Desktop &desktop, QWidget *parent = nullptr);

    // Shows the notice for the published version `available`.
    void showAvailable(const QString &available);

    // Ends the program after the download page has been opened; tests replace it.
    std::function<void()> quitApplication;

private slots:
    void onDownloadLinkActivated();

protected:
    void showEvent(QShowEvent *event) override;

private:
    const ProgramContext m_context;
    Desktop &m_desktop;
    QString m_available;
    QLabel *m_installedLabel = nullptr;
    QLabel *m_availableLabel = nullptr;
    WholeLabelLink *m_downloadLink = nullptr;
    QPushButton *m_closeButton = nullptr;
};
