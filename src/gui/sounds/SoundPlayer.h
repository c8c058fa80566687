#pragma once

#include <QObject>
#include <QUrl>

class SoundBackend;

// Plays one sound at a time from a web address. Opening and buffering run in the background; every
// failure (unreachable address, data that cannot be decoded, no audio device, no sound plugin) is
// dropped silently.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Replaces whatever was playing with `address`, at full volume.
    void play(const QString &address);

    QUrl source() const { return m_source; }
    // The object playing the current sound; none before the first, or without the plugin.
    QObject *player() const;

    // Where the sound plugin is looked for first (tests point it at the build tree).
    static void setPluginDirectory(const QString &dir);

private:
    SoundBackend *backend();

    QObject *m_pluginInstance = nullptr;
    SoundBackend *m_backend = nullptr;
    bool m_triedLoading = false;
    QUrl m_source;
};
