#include "sounds/SoundPlayer.h"

#include "sounds/SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace {

QString g_pluginDirectory;

QStringList pluginCandidates()
{
    const QString name = QStringLiteral("libquorble_sound.so");
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList dirs;
    if (!g_pluginDirectory.isEmpty())
        dirs << g_pluginDirectory;
    dirs << appDir + QStringLiteral("/plugins")                               // build tree
         << appDir + QLatin1Char('/') + QStringLiteral(QUORBLE_PLUGIN_RELDIR); // installed copy
    QStringList files;
    for (const QString &dir : dirs)
        files << QDir::cleanPath(dir + QLatin1Char('/') + name);
    return files;
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setPluginDirectory(const QString &dir)
{
    g_pluginDirectory = dir;
}

SoundBackend *SoundPlayer::backend()
{
    if (m_triedLoading)
        return m_backend;
    m_triedLoading = true;
    for (const QString &file : pluginCandidates()) {
        QPluginLoader loader(file);
        if (QObject *instance = loader.instance()) {
            if (auto *b = qobject_cast<SoundBackend *>(instance)) {
                m_pluginInstance = instance;
                m_backend = b;
                break;
            }
        }
    }
    return m_backend;
}

void SoundPlayer::play(const QString &address)
{
    m_source = QUrl(address, QUrl::TolerantMode);
    if (SoundBackend *b = backend())
        b->play(m_source);
}

QObject *SoundPlayer::player() const
{
    return m_backend ? m_backend->currentPlayer() : nullptr;
}
