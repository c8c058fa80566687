#pragma once

#include "program/ProgramContext.h"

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

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *TMSFMXHTMLText1 = nullptr;
    QLabel *TMSFMXHTMLText2 = nullptr;
    QLabel *TMSFMXHTMLText3 = nullptr;
    QLabel *TMSFMXHTMLText4 = nullptr;
    QLabel *TMSFMXHTMLText5 = nullptr;
    QLabel *TMSFMXHTMLText6 = nullptr;
    QLabel *TMSFMXHTMLText7 = nullptr;
    QLabel *TMSFMXHTMLText8 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void TMSFMXHTMLText2AnchorClick(const QString &link);
    void TMSFMXHTMLText3AnchorClick(const QString &link);
    void TMSFMXHTMLText4AnchorClick(const QString &link); // also the label at (16, 446)
    void TMSFMXHTMLText5AnchorClick(const QString &link);
    void TMSFMXHTMLText7AnchorClick(const QString &link);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();

    const ProgramContext m_context;
    Desktop &m_desktop;
};
