#include "messages/MessageStore.h"

#include "files/SafeFile.h"
#include "messages/DataFileCodec.h"
#include "messages/DefaultMessages.h"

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
    QByteArray bytes;
    QString error;
    if (readWholeFile(path, &bytes, DataFileCodec::MaxFileBytes, &error) == ReadStatus::Ok &&
        DataFileCodec::decode(bytes, path, &result.list, &error))
        return result;

    // Keep the user's file aside, untouched, and carry on with the defaults so the program still starts.
    result.error = error;
    result.list = defaultList();
    result.fromDefaults = true;
    const QString aside = asideName(path);
    if (QFile::rename(path, aside))
        result.movedTo = aside;
    return result;
}

QString MessageStore::save(const QString &path, const MessageGrid &list)
{
    QString error;
    if (writeFileAtomically(path, DataFileCodec::encode(list), &error))
        return {};
    return error;
}

QString MessageStore::asideName(const QString &path)
{
    QString name = path + QStringLiteral(".bad");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".bad.") + QString::number(n);
    return name;
}
