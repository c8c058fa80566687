/*
 * Turns the version endpoint's answer into numbers and builds the request values. cacheBuster
 * formats the time of day, and versionNumber and isNewer compare versions once their dots are
 * removed.
 */
#include "core/online/VersionRules.h"

#include "core/text/TextRules.h"
#include "core/text/WholeNumber.h"

#include <cmath>

namespace VersionRules {

namespace {

// General number format with up to 15 significant digits: fixed from 0.00001 up, scientific below.
QString generalFormat(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    if (std::fabs(value) >= 0.00001) {
        const int magnitude = int(std::floor(std::log10(std::fabs(value))));
        // 14 minus the magnitude gives 15 significant digits: 0.5 has magnitude -1 and gets 15
        // decimals before its trailing zeros are cut.
        QString s = QString::number(value, 'f', qMax(0, 14 - magnitude));
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        return s;
    }
    // For values below 0.00001: 1e-6 prints as "1.00000000000000E-06", and trimming the mantissa
    // and exponent gives "1E-6".
    QString s = QString::number(value, 'E', 14);
    const qsizetype e = s.indexOf(QLatin1Char('E'));
    QString mantissa = s.left(e);
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.')))
        mantissa.chop(1);
    const int exponent = s.mid(e + 1).toInt();
    return mantissa + QLatin1Char('E') + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::number(std::abs(exponent));
}

} // namespace

QString cacheBuster(const QTime &time, const QLocale &locale)
{
    // At 12:00 the fraction is 0.5, giving "0,5" in a locale with a comma but "05" in one with a
    // dot; midnight gives "0".
    const double fraction = time.msecsSinceStartOfDay() / 86400000.0;
    QString text = generalFormat(fraction);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    text.remove(QLatin1Char('.'));
    return text;
}

QString publishedVersionText(const QString &answer)
{
    return controlTrimmed(answer).left(7);
}

std::optional<qint32> versionNumber(const QString &dotted)
{
    QString digits = dotted;
    digits.remove(QLatin1Char('.'));
    // "1.2.10" is read as 1210, so the outcome depends on the digit count of each part.
    return parseWholeNumber(digits);
}

bool isNewer(const QString &published, const QString &running)
{
    const std::optional<qint32> checked = versionNumber(published);
    // A published text that cannot be read never counts as newer; neither does any text when the
    // running version is unreadable.
    if (!checked)
        return false;
    const std::optional<qint32> own = versionNumber(running);
    return own && *checked > *own;
}

QString downloadAddress(const QString &downloadPage, const QString &running)
{
    return downloadPage + QStringLiteral("?aid=&installed=") + running + QStringLiteral("&email=");
}

} // namespace VersionRules
