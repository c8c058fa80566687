#pragma once

#include "gui/sounds/SoundBackend.h"

#include <QObject>
#include <QUrl>

// Plays one sound at a time from a web address. Opening and buffering run in the background; a sound
// that cannot be heard (unreachable address, data that cannot be decoded, no audio device, no sound
// plugin) is reported through failed(), never with a box.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Replaces whatever was playing with `address`, at `volume` (0 silent to 1 full).
    void play(const QString &address, float volume = 1.0f);

    QUrl source() const { return m_source; }
    // The object playing the current sound; none before the first, or without the plugin.
    QObject *player() const;

    // Where this player looks for the sound plugin first, before its first sound (tests point it at
    // the build tree).
    void setPluginDirectory(const QString &dir);
    // Plays through `backend` instead of the plugin (tests); the caller keeps it alive.
    void setBackend(SoundBackend *backend);

signals:
    // The last sound asked for cannot be heard; `reason` is a short sentence for the status line.
    void failed(const QString &reason);

private:
    SoundBackend *backend();
    void onBackendFailure(SoundBackend::Failure failure);

    QString m_pluginDirectory;
    QObject *m_pluginInstance = nullptr;
    SoundBackend *m_backend = nullptr;
    bool m_triedLoading = false;
    QUrl m_source;
};
