// The version answer: trimming and cutting, the dotted compare and the cache-buster text.
#include "core/online/VersionRules.h"
#include "core/text/WholeNumber.h"
#include "FuzzCheck.h"

#include <QLocale>
#include <QTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    const quint32 ms = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
    const int how = data[4];
    const QList<QByteArray> p = fuzz::parts(data + 5, size - 5, 2);
    const QString answer = fuzz::anyText(p.at(0), how);
    const QString running = fuzz::anyText(p.at(1), how / 3);

    const QString published = VersionRules::publishedVersionText(answer);
    FUZZ_CHECK(published.size() <= 7);
    if (!published.isEmpty()) {
        FUZZ_CHECK(published.front().unicode() > 32);
        FUZZ_CHECK(answer.contains(published));
    }

    // The compare is a strict order on the numbers: never newer both ways, never newer than itself.
    const bool newer = VersionRules::isNewer(published, running);
    FUZZ_CHECK(!(newer && VersionRules::isNewer(running, published)));
    FUZZ_CHECK(!VersionRules::isNewer(published, published));
    const auto a = VersionRules::versionNumber(published);
    const auto b = VersionRules::versionNumber(running);
    FUZZ_CHECK(newer == (a && b && *a > *b));
    if (a) {
        QString digits = published;
        digits.remove(QLatin1Char('.'));
        FUZZ_CHECK(parseWholeNumber(digits) == a);
    }

    // Any time of day gives a non-empty query value without a "." and without a blank.
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms % 86400000u));
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Arabic),
                                      QLocale(QLocale::French, QLocale::Switzerland)};
    const QLocale &locale = locales[how % 4];
    const QString buster = VersionRules::cacheBuster(time, locale);
    FUZZ_CHECK(!buster.isEmpty());
    FUZZ_CHECK(!buster.contains(QLatin1Char('.')));
    FUZZ_CHECK(!buster.contains(QLatin1Char(' ')));
    return 0;
}
