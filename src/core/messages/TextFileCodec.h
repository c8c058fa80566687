#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QStringView>

#include <optional>

// Plain text files of one message per line, and the decoding shared with the data file.
namespace TextFileCodec {

// Decodes by the byte-order mark (UTF-8, UTF-16 LE or BE; the mark is dropped). Without a mark the
// bytes are UTF-16 where unmarkedUtf16() sees it, UTF-8 when they are valid UTF-8, otherwise
// Windows-1252, as Western Windows systems write them.
QString decode(const QByteArray &bytes);
// UTF-16 without a mark, where the bytes show it plainly: an even length, NUL bytes in at least a
// quarter of the units at one parity (odd: LE, even: BE) and at most a sixteenth as many at the other.
std::optional<QStringConverter::Encoding> unmarkedUtf16(const QByteArray &bytes);
QString decodeWindows1252(const QByteArray &bytes);

// Splits at CR LF, lone CR and lone LF. A break at the very end makes no extra empty line; two
// breaks in a row make an empty line between them.
QStringList splitLines(QStringView text);

inline QStringList readLines(const QByteArray &bytes)
{
    return splitLines(decode(bytes));
}

// UTF-8 with its byte-order mark, CR LF after every line (the last one too).
QByteArray encodeLines(const QStringList &lines);

} // namespace TextFileCodec
