#pragma once

#include <QList>
#include <QWidget>

class Desktop;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class SettingsModel;
class SoundPlayer;

// "Step 2 - Sound Settings": whether a sound plays, its volume, which one, how often, and an own
// sound file, bound to the settings table; plus the buttons that let the user hear them.
class SoundSettingsPage : public QWidget
{
    Q_OBJECT

public:
    SoundSettingsPage(SettingsModel &settings, Desktop &desktop, SoundPlayer &player, QWidget *parent = nullptr);

    QList<QWidget *> focusChain() const;

    // From now on a pick in the sound list plays that sound. Off while the window loads its settings;
    // changes that come from the settings model ("Defaults") never play.
    void setPreviewOnPick(bool on) { m_previewOnPick = on; }

private:
    void onSoundPicked(int index);
    void onPlayCustomSoundClicked();
    void updateSoundControls();
    void preview(const QString &address);

    SettingsModel &m_settings;
    Desktop &m_desktop;
    SoundPlayer &m_player;
    bool m_previewOnPick = false;
    QCheckBox *m_enableSoundCheck = nullptr;
    QComboBox *m_volumeList = nullptr;
    QComboBox *m_soundList = nullptr;
    QComboBox *m_repeatList = nullptr;
    QLineEdit *m_soundDelayEdit = nullptr;
    QPushButton *m_playButton = nullptr;
    QLineEdit *m_customSoundEdit = nullptr;
    QPushButton *m_playCustomSoundButton = nullptr;
    QPushButton *m_freeSoundsButton = nullptr;
};
