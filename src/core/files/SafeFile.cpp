#include "core/files/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Result<void> writeFileAtomically(const QString &path, const QByteArray &bytes, const BeforeReplace &beforeReplace)
{
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        file.cancelWriting();
        return Failure{QCoreApplication::translate("SafeFile", "Cannot create file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), reason),
                       path};
    };
    // Unbuffered, so a full disk fails the write itself: a buffered write that fails only while
    // commit() flushes has been seen to replace the file with an empty one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    if (beforeReplace)
        beforeReplace();
    if (!file.commit())
        return fail(file.errorString());
    return {};
}

namespace {

// Opens `path` for reading only when it is a regular file. A FIFO would block the open until some
// writer appears and a device never ends, so the open does not wait, and the type is taken from the
// opened descriptor, so nothing can be swapped in between the check and the read.
int openRegularFile(const QString &path, QString *reason)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *reason = S_ISDIR(st.st_mode) ? QCoreApplication::translate("SafeFile", "It is a folder.")
                                      : QCoreApplication::translate("SafeFile", "It is not a regular file.");
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

} // namespace

Result<QByteArray> readWholeFile(const QString &path, qint64 maxBytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!QFileInfo(path).exists())
        return Failure{QCoreApplication::translate("SafeFile", "The file \"%1\" does not exist.").arg(shown), path,
                       Failure::Cause::NotFound};
    const Failure tooLarge{QCoreApplication::translate("SafeFile", "The file \"%1\" is too large.").arg(shown), path,
                           Failure::Cause::TooLarge};
    QString reason;
    const int fd = openRegularFile(path, &reason);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            reason = file.errorString();
            ::close(fd);
        }
        return Failure{QCoreApplication::translate("SafeFile", "Cannot open file \"%1\". %2").arg(shown, reason), path};
    }
    if (file.size() > maxBytes)
        return tooLarge;
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return tooLarge;
    if (file.error() != QFile::NoError)
        return Failure{
            QCoreApplication::translate("SafeFile", "Cannot read file \"%1\". %2").arg(shown, file.errorString()),
            path};
    return bytes;
}
