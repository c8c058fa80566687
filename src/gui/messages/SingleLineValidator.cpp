/*
 * Turns each CR, LF or CRLF in the input into one space and always accepts the result.
 */
#include "gui/messages/SingleLineValidator.h"

#include <algorithm>

QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    if (input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'))) {
        const int before = int(input.size());
        // CRLF is replaced first, so the pair becomes one space rather than two.
        input.replace(QLatin1String("\r\n"), QLatin1String(" "));
        input.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        pos = std::max(0, pos - (before - int(input.size())));
    }
    return Acceptable;
}
