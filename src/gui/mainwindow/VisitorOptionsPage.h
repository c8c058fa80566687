#pragma once

#include <QList>
#include <QWidget>

class Desktop;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SettingsModel;

// "Step 3 - Visitor Options": what the code does beyond the classic script, each option off by
// default and bound to its row of the settings table, each described by what the visitor sees. The
// rotating messages are typed here (Add, Edit, Remove) or picked from the Saved Messages dialog.
class VisitorOptionsPage : public QWidget
{
    Q_OBJECT

public:
    VisitorOptionsPage(SettingsModel &settings, Desktop &desktop, QWidget *parent = nullptr);

    QList<QWidget *> focusChain() const;

    // Adds a message chosen in the Saved Messages dialog to the rotating ones; a message already
    // there, or one that would not fit in the settings file, is refused with a message.
    void addRotationMessage(const QString &message);

signals:
    // "Add saved message": the user wants to pick a rotating message from the saved ones.
    void rotationMessageRequested();

private:
    void updateEnabled();
    void removeSelectedMessage();
    void writeRotationMessage();
    void editSelectedMessage();
    void addLanguageMessage();
    void removeLanguageMessage();

    SettingsModel &m_settings;
    Desktop &m_desktop;
    QComboBox *m_onceScopeList = nullptr;
    QComboBox *m_onceDaysList = nullptr;
    QCheckBox *m_reducedMotionCheck = nullptr;
    QCheckBox *m_stopAfterCheck = nullptr;
    QComboBox *m_stopAfterList = nullptr;
    QCheckBox *m_alertedRedirectCheck = nullptr;
    QCheckBox *m_rotateCheck = nullptr;
    QListWidget *m_rotateList = nullptr;
    QPushButton *m_addButton = nullptr; // from the saved messages
    QPushButton *m_newButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QCheckBox *m_badgeCheck = nullptr;
    QCheckBox *m_clockCheck = nullptr;
    QCheckBox *m_analyticsCheck = nullptr;
    QCheckBox *m_titlePlaceholderCheck = nullptr;
    QCheckBox *m_welcomeCheck = nullptr;
    QComboBox *m_welcomeTimeList = nullptr;
    QLineEdit *m_welcomeEdit = nullptr;
    QCheckBox *m_soundAfterClickCheck = nullptr;
    QCheckBox *m_languagesCheck = nullptr;
    QListWidget *m_languageList = nullptr;
    QPushButton *m_languageAddButton = nullptr;
    QPushButton *m_languageRemoveButton = nullptr;
};
