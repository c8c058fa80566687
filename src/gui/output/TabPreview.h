#pragma once

#include "core/embed/AlertSimulation.h"
#include "core/embed/EmbedGenerator.h"

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SettingsModel;
class TabStrip;

// A browser's tab strip in miniature, acting out what the code will do in a visitor's tab: Play
// leaves the tab (another tab comes to the front) and the alert runs in real time from the current
// settings; "Return to the tab" comes back, and says where the code would send the visitor. It
// follows the settings as they change, without "Generate Code", and plays them through the same
// simulation the tests check against the browsers.
class TabPreview : public QWidget
{
    Q_OBJECT

public:
    explicit TabPreview(SettingsModel &settings, QWidget *parent = nullptr);
    ~TabPreview() override;

    QList<QWidget *> focusChain() const;

    // What the drawing shows now.
    QString tabTitle() const;
    bool badgeShown() const;
    bool soundShown() const;
    bool tabHidden() const;
    QString caption() const;

    // Moves the played alert on by `ms`; the frame timer calls it with the time that passed.
    // `live` false stops the frame timer, so a test moves time itself.
    void advanceBy(qint64 ms);
    void setLive(bool live);

    void play();
    void stop();
    void returnToTab();

private:
    void onSettingsChanged();
    void onPageTitleEdited();
    void onFrame();
    void refresh();
    QString pageTitle() const;
    void fillLanguages();

    SettingsModel &m_settings;
    std::optional<ScriptValues> m_values;
    QString m_problem; // why the settings cannot be played
    std::unique_ptr<AlertSimulation> m_sim;
    bool m_returned = false;
    qint64 m_soundUntil = -1;
    bool m_live = true;
    QElapsedTimer m_clock;
    qint64 m_clockSeen = 0;

    TabStrip *m_strip = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_returnButton = nullptr;
    QLineEdit *m_titleEdit = nullptr;
    QComboBox *m_languageList = nullptr; // the visitor's language, shown with messages by language
    QTimer *m_frameTimer = nullptr;
};
