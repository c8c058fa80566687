#include "SoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

void SoundPlayer::play(const QString &address)
{
    // Each sound gets a player of its own. Stopping or re-pointing a player whose stream is still
    // opening waits for the media back-end, which would freeze the window on a slow server; a
    // discarded player is torn down from the event loop instead, and it stops sounding with it.
    if (m_player) {
        m_player->disconnect(this);
        m_player->deleteLater();
    }
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(m_player);
    m_player->setAudioOutput(m_output);
    m_source = QUrl(address, QUrl::TolerantMode);
    m_output->setVolume(1.0f);
    m_player->setSource(m_source);
    m_player->play();
}
