#pragma once

#include <QObject>
#include <QUrl>

// What plays the sounds. The media back-end lives in a plugin that is loaded on the first preview,
// so a start-up never pays for the audio and codec libraries.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Replaces whatever was playing with `source`, at full volume; failures are dropped silently.
    virtual void play(const QUrl &source) = 0;
    // The object playing the current sound, for tests; none before the first sound.
    virtual QObject *currentPlayer() const = 0;
};

#define QuorbleSoundBackend_iid "com.example.quorble.SoundBackend/1.0"
Q_DECLARE_INTERFACE(SoundBackend, QuorbleSoundBackend_iid)
