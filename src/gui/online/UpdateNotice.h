#pragma once

#include "program/ProgramContext.h"

#include <QDialog>
#include <functional>

class Desktop;
class QLabel;
class QPushButton;

// The update notice, shown modally when a newer version is published.
class UpdateNotice : public QDialog
{
    Q_OBJECT

public:
    UpdateNotice(const ProgramContext &context, Desktop &desktop, QWidget *parent = nullptr);

    // Shows the notice for the published version `available`.
    void showAvailable(const QString &available);

    QLabel *TMSFMXHTMLText1 = nullptr;
    QLabel *TMSFMXHTMLText2 = nullptr;
    QLabel *InstalledLabel = nullptr;
    QLabel *AvailableLabel = nullptr;
    QLabel *LinkLabel = nullptr;
    QPushButton *Button1 = nullptr;

    // Ends the program after the download page has been opened; tests replace it.
    std::function<void()> quitApplication;

public slots:
    void LinkLabelClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();

    const ProgramContext m_context;
    Desktop &m_desktop;
    QString m_available;
};
