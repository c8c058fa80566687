// parseWholeNumber against a reference written the slow, obvious way.
#include "core/text/WholeNumber.h"
#include "FuzzCheck.h"

#include <optional>
#include <string>

namespace {

std::optional<qint32> reference(const QString &text)
{
    // Only ASCII can ever be a number; anything else fails.
    std::string s;
    for (QChar c : text) {
        if (c.unicode() > 0x7E)
            return std::nullopt;
        s += char(c.unicode());
    }
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    std::string rest = s.substr(i);
    std::string digits;
    int base = 10;
    if (rest.rfind("0x", 0) == 0 || rest.rfind("0X", 0) == 0) {
        base = 16;
        digits = rest.substr(2);
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        digits = rest.substr(1);
    } else {
        digits = rest;
    }
    if (digits.empty())
        return std::nullopt;
    const std::string allowed = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.find_first_not_of(allowed) != std::string::npos)
        return std::nullopt;
    if (base == 16) {
        // Up to eight hexadecimal digits: a 32-bit pattern, negated modulo 2^32 after a minus.
        if (digits.size() > 8)
            return std::nullopt;
        const unsigned long long pattern = std::stoull(digits, nullptr, 16);
        const unsigned long long wrapped = negative ? (0x100000000ULL - pattern) & 0xFFFFFFFFULL : pattern;
        return qint32(static_cast<qint64>(wrapped) - (wrapped >= 0x80000000ULL ? 0x100000000LL : 0));
    }
    const size_t nz = digits.find_first_not_of('0');
    const std::string significant = nz == std::string::npos ? "0" : digits.substr(nz);
    if (significant.size() > 10)
        return std::nullopt;
    long long value = std::stoll(significant);
    if (negative)
        value = -value;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return qint32(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const QString text = fuzz::anyText(bytes, data[0]);
    const std::optional<qint32> got = parseWholeNumber(text);
    const std::optional<qint32> want = reference(text);
    if (got != want) {
        std::fprintf(stderr, "parseWholeNumber(\"%s\"): got %s%d, reference %s%d\n", qPrintable(text),
                     got ? "" : "none/", got.value_or(0), want ? "" : "none/", want.value_or(0));
        std::abort();
    }
    // A number the program accepted prints back to the same value.
    if (got)
        FUZZ_CHECK(parseWholeNumber(QString::number(*got)) == got);
    return 0;
}
