#include "gui/sounds/MediaSoundBackend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

void MediaSoundBackend::play(const QUrl &source, float volume)
{
    // Each sound gets a player of its own. Stopping or re-pointing a player whose stream is still
    // opening waits for the media back-end, which would freeze the window on a slow server; a
    // discarded player is torn down from the event loop instead, and it stops sounding with it.
    if (m_player)
        m_player->deleteLater();
    auto *player = new QMediaPlayer(this);
    m_player = player;
    auto *output = new QAudioOutput(m_player);
    m_player->setAudioOutput(output);
    output->setVolume(volume);
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player](QMediaPlayer::Error error) {
        if (player != m_player || error == QMediaPlayer::NoError)
            return;
        report(error == QMediaPlayer::FormatError ? Failure::CannotDecode : Failure::Unreachable);
    });
    // Without a device the sound is still opened, so a bad address is reported as well.
    if (QMediaDevices::audioOutputs().isEmpty())
        report(Failure::NoAudioDevice);
    m_player->setSource(source);
    m_player->play();
}

void MediaSoundBackend::setFailureHandler(FailureHandler handler)
{
    m_onFailure = std::move(handler);
}

QObject *MediaSoundBackend::currentPlayer() const
{
    return m_player;
}

void MediaSoundBackend::report(Failure failure)
{
    if (m_onFailure)
        m_onFailure(failure);
}
