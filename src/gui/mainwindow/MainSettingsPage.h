#pragma once

#include <QList>
#include <QWidget>

class Desktop;
class FieldHint;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsModel;

// "Step 1 - Main Settings": delays, the once and pulsate flags, the title message and the redirect
// address, each bound to its row of the settings table.
class MainSettingsPage : public QWidget
{
    Q_OBJECT

public:
    MainSettingsPage(SettingsModel &settings, Desktop &desktop, QWidget *parent = nullptr);

    QList<QWidget *> focusChain() const;

signals:
    // "Titles": the user wants to pick a message from the saved ones.
    void savedMessagesRequested();

private:
    void showMessageLength();
    void onTestRedirectClicked();

    SettingsModel &m_settings;
    Desktop &m_desktop;
    QLineEdit *m_activationDelayEdit = nullptr;
    QCheckBox *m_onceCheck = nullptr;
    QCheckBox *m_pulsateCheck = nullptr;
    QLineEdit *m_pulseDelayEdit = nullptr;
    QLineEdit *m_messageEdit = nullptr;
    QLabel *m_messageLength = nullptr;
    FieldHint *m_messageTooLong = nullptr;
    QPushButton *m_titlesButton = nullptr;
    QLineEdit *m_redirectEdit = nullptr;
    QPushButton *m_testRedirectButton = nullptr;
};
