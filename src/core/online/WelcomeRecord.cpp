#include "core/online/WelcomeRecord.h"

#include "core/text/WholeNumber.h"

namespace {

// Takes the text before the first "|" (empty without one) and drops it and the "|" from rest.
QString takeField(QString &rest)
{
    const qsizetype bar = rest.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {};
    QString field = rest.left(bar);
    rest.remove(0, bar + 1);
    return field;
}

// Qt's widget size limit; a larger or negative height would break the layout.
constexpr int kMaxHeight = (1 << 24) - 1;

} // namespace

WelcomeRecord WelcomeRecord::parse(const QString &answer)
{
    WelcomeRecord r;
    QString rest = answer;
    r.image = takeField(rest);
    r.link = takeField(rest);
    r.height = takeField(rest);
    r.content = rest;
    return r;
}

std::optional<int> WelcomeRecord::bannerHeight(const QString &field)
{
    const std::optional<qint32> h = parseWholeNumber(field);
    if (!h || *h < 0 || *h > kMaxHeight)
        return std::nullopt;
    return *h;
}
