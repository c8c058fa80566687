#pragma once

#include <QObject>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

// Plays one sound at a time from a web address. Opening and buffering run in the background; every
// failure (unreachable address, data that cannot be decoded, no audio device) is dropped silently.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);

    // Replaces whatever was playing with `address`, at full volume.
    void play(const QString &address);

    QUrl source() const { return m_source; }
    QMediaPlayer *player() const { return m_player; } // the current sound's player, none before the first

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QUrl m_source;
};
