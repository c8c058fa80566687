#include "core/messages/MessageStore.h"

#include "core/files/SafeFile.h"
#include "core/messages/DataFileCodec.h"
#include "core/messages/DefaultMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

MessageGrid defaultList()
{
    MessageGrid list;
    list.appendNew(defaultMessages(), true);
    return list;
}

} // namespace

MessageStore::LoadResult MessageStore::load(const QString &path)
{
    LoadResult result;
    if (!QFileInfo::exists(path)) {
        result.list = defaultList();
        result.fromDefaults = true;
        result.firstStart = true;
        return result;
    }
    const Result<QByteArray> bytes = readWholeFile(path, DataFileCodec::MaxFileBytes);
    Result<MessageGrid> decoded = bytes ? DataFileCodec::decode(bytes.value(), path) : bytes.failure();
    if (decoded) {
        result.list = std::move(decoded).value();
        return result;
    }

    // Keep the user's file aside, untouched, and carry on with the defaults so the program still starts.
    result.error = decoded.errorText();
    result.list = defaultList();
    result.fromDefaults = true;
    const QString aside = asideName(path);
    if (QFile::rename(path, aside))
        result.movedTo = aside;
    return result;
}

Result<void> MessageStore::save(const QString &path, const MessageGrid &list)
{
    // Never write a file the next start would refuse: the commands keep the list within
    // MessageLimits, and this catches what they cannot see (long cells of an older file).
    const QByteArray bytes = DataFileCodec::encode(list);
    if (qint64(list.columnCount()) * list.rowCount() > DataFileCodec::MaxCells ||
        bytes.size() > DataFileCodec::MaxFileBytes)
        return Failure{tooLargeError(path), path, Failure::Cause::TooLarge};
    return writeFileAtomically(path, bytes);
}

QString MessageStore::tooLargeError(const QString &path)
{
    return QCoreApplication::translate("MessageStore",
                                       "The list is too large for the data file %1, which holds at most %2 cells "
                                       "and %3 MiB. The file was not changed.")
        .arg(QDir::toNativeSeparators(path))
        .arg(DataFileCodec::MaxCells)
        .arg(DataFileCodec::MaxFileBytes / (1024LL * 1024));
}

QString MessageStore::asideName(const QString &path)
{
    QString name = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".bad.") + QString::number(n);
    return name;
}
