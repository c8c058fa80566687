/*
 * Mounts a tmpfs of the given size over a temporary directory, but only as root, by running the
 * mount and umount programs through QProcess. setReadOnly() remounts it, fill() writes a filler
 * file until no space is left, and unfill() deletes that file. The destructor unmounts, falling
 * back to a lazy unmount.
 */
#include "ScratchMount.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Success needs the program to finish within ten seconds with a normal exit and code 0.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

const char kFiller[] = ".filler";

} // namespace

ScratchMount::ScratchMount(int kibibytes)
    : m_kibibytes(kibibytes)
{
    // Without root or a valid directory, m_mounted stays false and setReadOnly() fails.
    if (!m_dir.isValid() || geteuid() != 0)
        return;
    // The tmpfs is named quorble-faults in the mount table and sized in KiB.
    m_mounted = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1k,mode=0755").arg(kibibytes),
                                              QStringLiteral("quorble-faults"), m_dir.path()});
}

ScratchMount::~ScratchMount()
{
    // A lazy unmount detaches the tmpfs even while something still uses it.
    if (m_mounted && !run(QStringLiteral("umount"), {m_dir.path()}))
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
}

bool ScratchMount::setReadOnly(bool readOnly)
{
    return m_mounted && run(QStringLiteral("mount"),
                            {QStringLiteral("-o"),
                             readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"), m_dir.path()});
}

qint64 ScratchMount::fill()
{
    QFile f(filePath(QLatin1String(kFiller)));
    // Unbuffered, so each write's result shows at once what the file system accepted.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return 0;
    const QByteArray block(4096, 'f');
    // Whole 4 KiB blocks until one is refused, then single bytes take up what is left.
    while (f.write(block) == block.size()) {
    }
    while (f.write("f", 1) == 1) {
    }
    return f.size();
}

void ScratchMount::unfill()
{
    QFile::remove(filePath(QLatin1String(kFiller)));
}
