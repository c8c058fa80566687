/*
 * Parses a whole number in one pass: leading spaces, a sign, an optional hexadecimal prefix, then
 * digits. Hexadecimal is read as a 32-bit pattern; decimal is gathered in a qint64 and
 * range-checked.
 */
#include "core/text/WholeNumber.h"

namespace {

// Returns -1 for a character that is not a hexadecimal digit, which makes the caller refuse the
// text.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

std::optional<qint32> parseWholeNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Empty, all spaces or only a sign gives no number.
    if (i >= n)
        return std::nullopt;

    bool hex = false;
    if (text.at(i) == QLatin1Char('$') || text.at(i) == QLatin1Char('x') || text.at(i) == QLatin1Char('X')) {
        hex = true;
        ++i;
    } else if (text.at(i) == QLatin1Char('0') && i + 1 < n &&
               (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // A prefix with no digits after it, such as "0x", is refused.
    if (i >= n)
        return std::nullopt;

    if (hex) {
        // Counts only the digits after the prefix: more than 8 will not fit in 32 bits.
        if (n - i > 8)
            return std::nullopt;
        quint32 pattern = 0;
        for (; i < n; ++i) {
            const int v = hexValue(text.at(i));
            if (v < 0)
                return std::nullopt;
            pattern = (pattern << 4) | quint32(v);
        }
        // A leading minus negates the 32-bit pattern, wrapping like the machine does.
        return qint32(negative ? 0u - pattern : pattern);
    }

    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9')
            return std::nullopt;
        value = value * 10 + (u - u'0');
        // Stops once the magnitude passes 2147483648, the largest a negative value may have, so
        // qint64 cannot overflow on long input. "-2147483648" reaches exactly that and is
        // accepted; "2147483648" is refused below.
        if (value > qint64(2147483648))
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647 || value < -2147483648LL)
        return std::nullopt;
    return qint32(value);
}
