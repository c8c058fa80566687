#pragma once

#include <optional>
#include <QStringView>

// Reads a 32-bit signed whole number: optional leading spaces, one optional sign, then decimal
// digits, or "$", "x", "X", "0x", "0X" and at most 8 hexadecimal digits taken as a 32-bit pattern.
// Nothing may follow the digits. Callers that accept surrounding blanks trim first.
std::optional<qint32> parseWholeNumber(QStringView text);
