// The saved-messages data file: any bytes are read or refused without harm; what was read writes
// back to a file that reads to the same grid; a list written and read comes back unchanged.
#include "FuzzCheck.h"
#include "messages/DataFileCodec.h"
#include "messages/MessageGrid.h"

namespace {

bool sameGrid(const MessageGrid &a, const MessageGrid &b)
{
    if (a.columnCount() != b.columnCount() || a.rowCount() != b.rowCount())
        return false;
    for (int c = 0; c < a.columnCount(); ++c) {
        if (a.columnWidth(c) != b.columnWidth(c))
            return false;
        for (int r = 0; r < a.rowCount(); ++r) {
            if (a.cell(c, r) != b.cell(c, r))
                return false;
        }
    }
    return true;
}

// The file keeps each cell on one line by standing U+0009, U+0008 and U+0001 in for CR, LF and
// NUL, and the reader decodes only texts holding U+0008. So a text that already holds a stand-in,
// or a CR without any LF, cannot come back. No command of the program makes such a text: the edit
// fields hold one line, an import splits at every break, and a decoded text always has its LF.
bool representable(const QString &text)
{
    if (text.contains(QChar(0x08)))
        return false;
    const bool encoded = text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return false;
    return !encoded || (!text.contains(QChar(0x09)) && !text.contains(QChar(0x01)));
}

void readBack(const QByteArray &bytes)
{
    MessageGrid grid;
    QString error;
    if (!DataFileCodec::decode(bytes, QStringLiteral("/x/searchesdata.spbd"), &grid, &error)) {
        FUZZ_CHECK(error.startsWith(QStringLiteral("File contains no data or corrupt file ")));
        return;
    }
    FUZZ_CHECK(grid.columnCount() >= 1 && grid.rowCount() >= 2);
    const QByteArray written = DataFileCodec::encode(grid);
    MessageGrid again;
    FUZZ_CHECK(DataFileCodec::decode(written, QStringLiteral("x"), &again, &error));
    bool comparable = true;
    for (int c = 0; c < grid.columnCount() && comparable; ++c) {
        for (int r = 0; r < grid.rowCount() && comparable; ++r)
            comparable = representable(grid.cell(c, r));
    }
    if (comparable)
        FUZZ_CHECK(sameGrid(grid, again));
    // Whatever was read, writing it again is stable.
    FUZZ_CHECK(DataFileCodec::encode(again) == written);
}

void writeRead(const QStringList &messages)
{
    MessageGrid grid;
    for (const QString &m : messages) {
        if (!m.isEmpty() && representable(m) && !grid.holds(0, m))
            grid.append(m);
    }
    MessageGrid again;
    QString error;
    FUZZ_CHECK(DataFileCodec::decode(DataFileCodec::encode(grid), QStringLiteral("x"), &again, &error));
    FUZZ_CHECK(sameGrid(grid, again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readBack(bytes);
    if (size > 0) {
        // The same bytes as a list of messages, one per NUL-free piece, in UTF-16 or UTF-8.
        const QString text = fuzz::anyText(bytes.mid(1), data[0] % 2);
        writeRead(text.split(QChar(0x1E)));
    }
    return 0;
}
