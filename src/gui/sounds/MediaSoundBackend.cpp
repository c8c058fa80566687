#include "sounds/MediaSoundBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>

void MediaSoundBackend::play(const QUrl &source)
{
    // Each sound gets a player of its own. Stopping or re-pointing a player whose stream is still
    // opening waits for the media back-end, which would freeze the window on a slow server; a
    // discarded player is torn down from the event loop instead, and it stops sounding with it.
    if (m_player)
        m_player->deleteLater();
    m_player = new QMediaPlayer(this);
    auto *output = new QAudioOutput(m_player);
    m_player->setAudioOutput(output);
    output->setVolume(1.0f);
    m_player->setSource(source);
    m_player->play();
}

QObject *MediaSoundBackend::currentPlayer() const
{
    return m_player;
}
