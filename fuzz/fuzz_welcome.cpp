// The welcome record: the four fields put back together give the answer, the height stays usable.
// Its news, sanitized, loads nothing and stays small and shallow.
#include "core/online/WelcomeRecord.h"
#include "core/online/WelcomeText.h"
#include "core/text/WholeNumber.h"
#include "FuzzCheck.h"

namespace {

// Deepest nesting of elements in the sanitizer's well-formed output (br is the only empty element).
int depthOf(const QString &html)
{
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        if (html.mid(i, 4) == QLatin1String("<br>"))
            continue;
        depth += html.at(i + 1) == u'/' ? -1 : 1;
        deepest = qMax(deepest, depth);
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const QString answer = fuzz::anyText(bytes, data[0]);
    const WelcomeRecord r = WelcomeRecord::parse(answer);

    const QLatin1Char bar('|');
    FUZZ_CHECK(!r.image.contains(bar) && !r.link.contains(bar) && !r.height.contains(bar));
    const qsizetype bars = answer.count(bar);
    // Fields without a separator of their own are empty; nothing of the answer is lost or repeated.
    QString joined;
    if (bars >= 3)
        joined = r.image + bar + r.link + bar + r.height + bar + r.content;
    else if (bars == 2)
        joined = r.image + bar + r.link + bar + r.content;
    else if (bars == 1)
        joined = r.image + bar + r.content;
    else
        joined = r.content;
    FUZZ_CHECK(joined == answer);
    if (bars < 3)
        FUZZ_CHECK(r.height.isEmpty());
    if (bars < 2)
        FUZZ_CHECK(r.link.isEmpty());
    if (bars < 1)
        FUZZ_CHECK(r.image.isEmpty());

    const QString safe = WelcomeText::sanitize(r.content);
    FUZZ_CHECK(safe.size() <= WelcomeText::kMaxLength);
    FUZZ_CHECK(depthOf(safe) <= WelcomeText::kMaxDepth);
    FUZZ_CHECK(!safe.contains(QLatin1String("<img"), Qt::CaseInsensitive));
    FUZZ_CHECK(!safe.contains(QLatin1String("<table"), Qt::CaseInsensitive));
    FUZZ_CHECK(!safe.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    FUZZ_CHECK(!safe.contains(QLatin1String("<style"), Qt::CaseInsensitive));
    FUZZ_CHECK(WelcomeText::sanitize(safe) == safe);

    const std::optional<int> h = WelcomeRecord::bannerHeight(r.height);
    if (h) {
        FUZZ_CHECK(*h >= 0 && *h < (1 << 24));
        FUZZ_CHECK(parseWholeNumber(r.height) == *h);
    }
    return 0;
}
