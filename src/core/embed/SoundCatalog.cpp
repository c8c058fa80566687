/*
 * Keeps the built-in sounds as one fixed table of file path parts and short names, and derives two
 * things from it: the names for the sound list and the full address of each file. An address is
 * the library's site address, then the storage path from baseUrl(), then the entry's file part, so
 * moving the files means changing only baseUrl(). The same 0-based position picks a name in
 * entryNames() and an address in fileUrl(), so a list's selected row can be passed straight to
 * fileUrl().
 */
#include "core/embed/SoundCatalog.h"

#include <QCoreApplication>

#include <array>

namespace {

// One sound: where its file sits under the storage path, and the name that labels it in the list.
struct Entry
{
    // Starts with "/", since baseUrl() ends without one and the two are joined as they are.
    const char *filePart;
    const char *shortName; // from the file name, so the list tells the sounds apart
};

// The position in this table is the index fileUrl() takes, so reordering entries changes which
// file an index names.
constexpr std::array<Entry, 20> kEntries = {{
    {"/file-sounds-1108-slow-spring-board.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "slow spring board")},
    {"/file-sounds-1089-exquisite.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "exquisite")},
    {"/file-sounds-1111-to-the-point.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "to the point")},
    {"/file-sounds-1113-unconvinced.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "unconvinced")},
    {"/file-sounds-1114-unsure.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "unsure")},
    {"/file-sounds-1101-plucky.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "plucky")},
    {"/file-sounds-1103-quite-impressed.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "quite impressed")},
    {"/file-sounds-1100-open-ended.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "open ended")},
    {"/file-sounds-1096-light.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "light")},
    {"/file-sounds-1088-dont-think-so.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "don't think so")},
    {"/file-sounds-942-what-friends-are-for.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "what friends are for")},
    {"/file-sounds-1085-definite.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "definite")},
    {"/file-sounds-1099-not-bad.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "not bad")},
    {"/file-sounds-1101-plucky.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "plucky")}, // the same file as "Sound 6"
    {"/file-sounds-1102-pull-out.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "pull out")},
    {"/file-sounds-1097-long-expected.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "long expected")},
    {"/file-sounds-1090-good-things-happen.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "good things happen")},
    {"/file-sounds-1083-confident.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "confident")},
    {"/file-sounds-1078-case-closed.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "case closed")},
    {"/file-sounds-948-just-like-magic.mp3", QT_TRANSLATE_NOOP("SoundCatalog", "just like magic")},
}};

} // namespace

namespace SoundCatalog {

QString libraryUrl()
{
    return QStringLiteral("https://notificationsounds.com");
}

QString baseUrl()
{
    return libraryUrl() + QStringLiteral("/storage/sounds");
}

QString freeSoundsPageUrl()
{
    return libraryUrl() + QStringLiteral("/notification-sounds");
}

int count()
{
    return int(kEntries.size());
}

QStringList entryNames()
{
    QStringList names;
    // The number shown is the position plus one: position 0 shows as "Sound 1". The short name is
    // translated under the same context that marks it above.
    for (int i = 0; i < count(); ++i)
        names << QCoreApplication::translate("SoundCatalog", "Sound %1 - %2")
                     .arg(i + 1)
                     .arg(QCoreApplication::translate("SoundCatalog", kEntries[size_t(i)].shortName));
    return names;
}

QString fileUrl(int index)
{
    // An index outside the table, such as -1 or 20, gives an empty address instead of reading past
    // the array.
    if (index < 0 || index >= count())
        return {};
    return baseUrl() + QLatin1String(kEntries[size_t(index)].filePart);
}

} // namespace SoundCatalog
