#include "embed/SoundCatalog.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr std::array<const char *, 20> kFileParts = {
    "/file-sounds-1108-slow-spring-board.mp3",
    "/file-sounds-1089-exquisite.mp3",
    "/file-sounds-1111-to-the-point.mp3",
    "/file-sounds-1113-unconvinced.mp3",
    "/file-sounds-1114-unsure.mp3",
    "/file-sounds-1101-plucky.mp3",
    "/file-sounds-1103-quite-impressed.mp3",
    "/file-sounds-1100-open-ended.mp3",
    "/file-sounds-1096-light.mp3",
    "/file-sounds-1088-dont-think-so.mp3",
    "/file-sounds-942-what-friends-are-for.mp3",
    "/file-sounds-1085-definite.mp3",
    "/file-sounds-1099-not-bad.mp3",
    "/file-sounds-1101-plucky.mp3", // the same file as "Sound 6"
    "/file-sounds-1102-pull-out.mp3",
    "/file-sounds-1097-long-expected.mp3",
    "/file-sounds-1090-good-things-happen.mp3",
    "/file-sounds-1083-confident.mp3",
    "/file-sounds-1078-case-closed.mp3",
    "/file-sounds-948-just-like-magic.mp3",
};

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
    return int(kFileParts.size());
}

QStringList entryNames()
{
    QStringList names;
    for (int i = 1; i <= count(); ++i)
        names << QCoreApplication::translate("SoundCatalog", "Sound %1").arg(i);
    return names;
}

QString fileUrl(int index)
{
    if (index < 0 || index >= count())
        return {};
    return baseUrl() + QLatin1String(kFileParts[size_t(index)]);
}

} // namespace SoundCatalog
