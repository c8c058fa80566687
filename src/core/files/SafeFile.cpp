#include "files/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Cannot create file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(path), reason);
        file.cancelWriting();
        return false;
    };
    // Unbuffered, so a full disk fails the write itself: a buffered write that fails only while
    // commit() flushes has been seen to replace the file with an empty one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

ReadStatus readWholeFile(const QString &path, QByteArray *bytes, qint64 maxBytes, QString *error)
{
    QFile file(path);
    if (!file.exists()) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "The file \"%1\" does not exist.")
                         .arg(QDir::toNativeSeparators(path));
        return ReadStatus::NotFound;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Cannot open file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return ReadStatus::Failed;
    }
    if (file.size() > maxBytes) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "The file \"%1\" is too large.")
                         .arg(QDir::toNativeSeparators(path));
        return ReadStatus::TooBig;
    }
    *bytes = file.read(maxBytes + 1);
    if (bytes->size() > maxBytes) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "The file \"%1\" is too large.")
                         .arg(QDir::toNativeSeparators(path));
        return ReadStatus::TooBig;
    }
    if (file.error() != QFile::NoError) {
        if (error)
            *error = QCoreApplication::translate("SafeFile", "Cannot read file \"%1\". %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}
