/*
 * Finds and loads the sound back-end on the first play, then hands it each address and turns its
 * failure reports into sentences sent through failed(). backend() searches the candidate plugin
 * files once; after that first attempt, found or not, it returns the cached result, so a missing
 * plugin is not searched for again on every play. setBackend() marks the search as done, so a
 * back-end given by tests takes the plugin's place, and it routes the back-end's failure reports
 * to onBackendFailure() through the event loop.
 */
#include "gui/sounds/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

// Order of search: the directory set through setPluginDirectory() if any, then "plugins" beside
// the program, then the installed location. With no first directory and the program in /opt/q/bin,
// the first file is "/opt/q/bin/plugins/libquorble_sound.so".
QStringList pluginCandidates(const QString &firstDirectory)
{
    const QString name = QStringLiteral("libquorble_sound.so");
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList dirs;
    if (!firstDirectory.isEmpty())
        dirs << firstDirectory;
    dirs << appDir + QStringLiteral("/plugins")                                // build tree
         << appDir + QLatin1Char('/') + QStringLiteral(QUORBLE_PLUGIN_RELDIR); // installed copy
    QStringList files;
    for (const QString &dir : dirs)
        files << QDir::cleanPath(dir + QLatin1Char('/') + name);
    return files;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setPluginDirectory(const QString &dir)
{
    m_pluginDirectory = dir;
}

SoundBackend *SoundPlayer::backend()
{
    // After the first attempt this never searches again, and it may return null.
    if (m_triedLoading)
        return m_backend;
    // Set before the loop, so a search that finds nothing is not repeated on the next play.
    m_triedLoading = true;
    for (const QString &file : pluginCandidates(m_pluginDirectory)) {
        QPluginLoader loader(file);
        if (QObject *instance = loader.instance()) {
            // A file that loads but is not a SoundBackend is passed over for the next candidate;
            // the first that is one wins.
            if (auto *b = qobject_cast<SoundBackend *>(instance)) {
                m_pluginInstance = instance;
                setBackend(b);
                break;
            }
        }
    }
    return m_backend;
}

void SoundPlayer::setBackend(SoundBackend *backend)
{
    m_triedLoading = true;
    m_backend = backend;
    // The plugin may report from its own code; the report reaches the window from the event loop.
    m_backend->setFailureHandler([this](SoundBackend::Failure failure) {
        // Queued on this object, so failed() is emitted later from this object's event loop, not
        // from inside the back-end's call.
        QMetaObject::invokeMethod(
            this, [this, failure] { onBackendFailure(failure); }, Qt::QueuedConnection);
    });
}

void SoundPlayer::play(const QString &address, float volume)
{
    // Set before the back-end is looked up, so source() names the address asked for even when no
    // plugin is found.
    m_source = QUrl(address, QUrl::TolerantMode);
    if (SoundBackend *b = backend())
        b->play(m_source, volume);
    else
        emit failed(tr("Sound preview is not available: sound support is not installed beside the program "
                       "(the quorble_sound plug-in is missing)."));
}

void SoundPlayer::onBackendFailure(SoundBackend::Failure failure)
{
    switch (failure) {
    case SoundBackend::Failure::Unreachable:
        emit failed(tr("The sound could not be played: its address could not be reached (offline, or the "
                       "server refused)."));
        break;
    case SoundBackend::Failure::CannotDecode:
        emit failed(tr("The sound could not be played: the file is not a sound this program can play."));
        break;
    case SoundBackend::Failure::NoAudioDevice:
        emit failed(tr("The sound could not be played: no audio device was found."));
        break;
    }
}

QObject *SoundPlayer::player() const
{
    // Only reads the cached back-end: asking does not start the plugin search.
    return m_backend ? m_backend->currentPlayer() : nullptr;
}
