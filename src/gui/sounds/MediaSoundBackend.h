/*
 * Declares the Qt Multimedia sound backend as a plugin that implements the SoundBackend interface.
 */
#pragma once

#include "gui/sounds/SoundBackend.h"

#include <QPointer>

class QMediaPlayer;

// The sound plugin: Qt Multimedia with one player per sound.
class MediaSoundBackend
    : public QObject
    , public SoundBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuorbleSoundBackend_iid)
    Q_INTERFACES(SoundBackend)

public:
    void play(const QUrl &source, float volume) override;
    void setFailureHandler(FailureHandler handler) override;
    QObject *currentPlayer() const override;

private:
    void report(Failure failure);

    // A QPointer, so it turns null once the player is deleted.
    QPointer<QMediaPlayer> m_player;
    FailureHandler m_onFailure;
};
