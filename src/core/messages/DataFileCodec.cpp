#include "core/messages/DataFileCodec.h"

#include "core/messages/MessageGrid.h"
#include "core/messages/TextFileCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringEncoder>

#include <algorithm>
#include <limits>

namespace DataFileCodec {

namespace {

// The whole number at the start of `s`: leading blanks, one sign, decimal digits up to the first
// other character; no digits give 0. Saturates instead of overflowing.
qint64 leadingInt(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].unicode() <= 32)
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        negative = s[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 cap = std::numeric_limits<qint32>::max() + qint64(1);
    for (; i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i)
        value = std::min(cap, value * 10 + (s[i].unicode() - '0'));
    return negative ? -value : value;
}

} // namespace

QString corruptFileError(const QString &path)
{
    return QCoreApplication::translate("DataFileCodec", "File contains no data or corrupt file %1")
        .arg(QDir::toNativeSeparators(path));
}

QString encodeCellText(const QString &text)
{
    // A lone LF would break the line as surely as a CR, so either one switches the encoding on.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString s = text;
    s.replace(QLatin1Char('\r'), QChar(0x09)).replace(QLatin1Char('\n'), QChar(0x08)).replace(QChar(0), QChar(0x01));
    return s;
}

QString decodeCellText(const QString &text)
{
    if (!text.contains(QChar(0x08)))
        return text;
    QString s = text;
    s.replace(QChar(0x09), QLatin1Char('\r')).replace(QChar(0x08), QLatin1Char('\n')).replace(QChar(0x01), QChar(0));
    return s;
}

QByteArray encode(const MessageGrid &grid)
{
    // Digits go straight into the text: a grid at the cell limit writes a million numbers, and a
    // temporary string for each one made that the slow part.
    const auto appendNumber = [](QString &text, qint64 n) {
        char16_t digits[20];
        int i = 20;
        const bool negative = n < 0;
        quint64 u = negative ? 0 - quint64(n) : quint64(n);
        do {
            digits[--i] = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (negative)
            text += QLatin1Char('-');
        text.append(reinterpret_cast<const QChar *>(digits + i), 20 - i);
    };
    const QLatin1String crlf("\r\n");
    const QLatin1Char comma(',');
    QString text;
    text.reserve(qsizetype(grid.rowCount()) * grid.columnCount() * 32 + 64);
    appendNumber(text, grid.columnCount());
    text += comma;
    appendNumber(text, grid.rowCount());
    text += crlf;
    for (int c = 0; c < grid.columnCount(); ++c) {
        text += QLatin1String("cw ");
        appendNumber(text, c);
        text += comma;
        appendNumber(text, grid.columnWidth(c));
        text += crlf;
    }
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QString cell = grid.cell(c, r);
            if (cell.isEmpty())
                continue;
            appendNumber(text, c);
            text += comma;
            appendNumber(text, r);
            text += comma;
            text += encodeCellText(cell);
            text += crlf;
        }
    }
    QStringEncoder encoder(QStringConverter::Utf16LE);
    const QByteArray body = encoder(text);
    return QByteArray("\xFF\xFE") + body;
}

Result<MessageGrid> decode(const QByteArray &bytes, const QString &path)
{
    const QStringList lines = TextFileCodec::readLines(bytes);
    if (lines.isEmpty())
        return Failure{corruptFileError(path), path};

    MessageGrid decoded;
    MessageGrid *grid = &decoded;
    qint64 cols = grid->columnCount();
    qint64 rows = grid->rowCount();
    const QString &first = lines.constFirst();
    if (!first.isEmpty()) {
        const qsizetype comma = first.indexOf(QLatin1Char(','));
        cols = leadingInt(QStringView(first).left(comma < 0 ? first.size() : comma));
        rows = comma < 0 ? 0 : leadingInt(QStringView(first).sliced(comma + 1));
    }
    // The grid never has fewer than two rows, so the cell check counts them: otherwise a count line
    // of one row would read a grid that writes twice the limit.
    if (cols <= 0 || rows <= 0 || cols * std::max<qint64>(rows, 2) > MaxCells)
        return Failure{corruptFileError(path), path};
    grid->setSize(int(cols), int(rows));
    // A count line of one row still leaves room for the placeholder row.
    rows = grid->rowCount();

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line(lines.at(i));
        const qsizetype comma1 = line.indexOf(QLatin1Char(','));
        if (line.startsWith(QLatin1String("cw"))) {
            if (comma1 < 0)
                continue;
            const qint64 col = leadingInt(comma1 >= 3 ? line.sliced(3, comma1 - 3) : QStringView());
            if (col >= 0 && col < cols)
                grid->setColumnWidth(int(col), int(leadingInt(line.sliced(comma1 + 1))));
            continue;
        }
        // A cell line needs both commas; anything else is not one of ours and is skipped.
        const qsizetype comma2 = comma1 < 0 ? -1 : line.indexOf(QLatin1Char(','), comma1 + 1);
        if (comma2 < 0)
            continue;
        const qint64 col = leadingInt(line.left(comma1));
        const qint64 row = leadingInt(line.sliced(comma1 + 1, comma2 - comma1 - 1));
        // An empty cell is never written; such a line would blank the header, which no save restores.
        if (col >= 0 && col < cols && row >= 0 && row < rows && comma2 + 1 < line.size())
            grid->setCell(int(col), int(row), decodeCellText(line.sliced(comma2 + 1).toString()));
    }
    // The list is the messages the file holds: rows the count line promised but no line filled
    // would show as gaps that the message count, Add and Clear all cannot see.
    grid->dropEmptyMessageRows();
    return decoded;
}

} // namespace DataFileCodec
