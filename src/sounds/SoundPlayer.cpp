#include "SoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

void SoundPlayer::play(const QString &address)
{
    // The media back-end is loaded on the first preview only, so start-up does not pay for it.
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    m_source = QUrl(address, QUrl::TolerantMode);
    m_player->stop();
    m_player->setSource(m_source);
    m_output->setVolume(1.0f);
    m_player->play();
}
