#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// What plays the sounds. The media back-end lives in a plugin that is loaded on the first preview,
// so a start-up never pays for the audio and codec libraries.
class SoundBackend
{
public:
    // Why a sound cannot be heard.
    enum class Failure { Unreachable, CannotDecode, NoAudioDevice };
    using FailureHandler = std::function<void(Failure)>;

    virtual ~SoundBackend() = default;

    // Replaces whatever was playing with `source`, at `volume` (0 silent to 1 full).
    virtual void play(const QUrl &source, float volume) = 0;
    // Told when the current sound cannot be heard; a sound that was replaced reports nothing.
    virtual void setFailureHandler(FailureHandler handler) = 0;
    // The object playing the current sound, for tests; none before the first sound.
    virtual QObject *currentPlayer() const = 0;
};

#define QuorbleSoundBackend_iid "com.example.quorble.SoundBackend/1.1"
Q_DECLARE_INTERFACE(SoundBackend, QuorbleSoundBackend_iid)
