// The saved-messages data file: any bytes are read or refused without harm; what was read writes
// back to a file that reads to the same grid; a list written and read comes back unchanged; any
// message the list accepts is one the file keeps; and lists at the limits (the cell limit, the
// list's capacity of messages of the longest length) write a file that reads back equal.
#include "core/messages/DataFileCodec.h"
#include "core/messages/MessageGrid.h"
#include "core/messages/MessageLimits.h"
#include "core/messages/MessageStore.h"
#include "FuzzCheck.h"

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
    const Result<MessageGrid> decoded = DataFileCodec::decode(bytes, QStringLiteral("/x/searchesdata.spbd"));
    if (!decoded) {
        FUZZ_CHECK(decoded.errorText().startsWith(QStringLiteral("File contains no data or corrupt file ")));
        return;
    }
    const MessageGrid &grid = decoded.value();
    FUZZ_CHECK(grid.columnCount() >= 1 && grid.rowCount() >= 2);
    const QByteArray written = DataFileCodec::encode(grid);
    const Result<MessageGrid> decodedAgain = DataFileCodec::decode(written, QStringLiteral("x"));
    FUZZ_CHECK(decodedAgain.ok());
    const MessageGrid &again = decodedAgain.value();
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

// Writes `grid` as the program would and reads it back: within the reader's limits, and equal.
void writtenReadsBack(const MessageGrid &grid)
{
    FUZZ_CHECK(qint64(grid.columnCount()) * grid.rowCount() <= DataFileCodec::MaxCells);
    const QByteArray bytes = DataFileCodec::encode(grid);
    FUZZ_CHECK(bytes.size() <= DataFileCodec::MaxFileBytes);
    const Result<MessageGrid> again = DataFileCodec::decode(bytes, QStringLiteral("x"));
    FUZZ_CHECK(again.ok() && sameGrid(grid, again.value()));
}

// The largest lists the commands can make, built once: too slow to build for every input.
void limitsReadBack()
{
    // The list's capacity, every message of the longest length (the largest file by bytes).
    MessageGrid longest;
    for (int i = 0; i < MessageLimits::MaxMessages; ++i)
        longest.append(QString::number(i).leftJustified(MessageLimits::MaxLength, QChar(0x20AC)));
    FUZZ_CHECK(MessageLimits::capacity(longest) == longest.messageCount());
    writtenReadsBack(longest);

    // The reader's cell limit exactly: one column of short messages, and as many columns as two rows allow.
    MessageGrid tall;
    tall.setSize(1, int(DataFileCodec::MaxCells));
    for (int r = 1; r < tall.rowCount(); ++r)
        tall.setCell(0, r, QString::number(r));
    writtenReadsBack(tall);
    const int wideColumns = int(DataFileCodec::MaxCells / 2);
    MessageGrid wide;
    wide.setSize(wideColumns, 2);
    wide.setCell(0, 1, QStringLiteral("one"));
    wide.setCell(wideColumns - 1, 0, QStringLiteral("last header"));
    writtenReadsBack(wide);
    // A list with that many columns can take no second message through Add or import.
    FUZZ_CHECK(MessageLimits::capacity(wide) == 1);

    // One cell more is refused by the reader, so the writer must refuse it too.
    MessageGrid over;
    over.setSize(1, int(DataFileCodec::MaxCells) + 1);
    over.setCell(0, 1, QStringLiteral("a"));
    const QString nowhere = QStringLiteral("/nonexistent/searchesdata.spbd");
    FUZZ_CHECK(MessageStore::save(nowhere, over).errorText() == MessageStore::tooLargeError(nowhere));
    FUZZ_CHECK(!DataFileCodec::decode(DataFileCodec::encode(over), QStringLiteral("x")));
}

void writeRead(const QStringList &messages)
{
    MessageGrid grid;
    MessageGrid atLength; // the same texts repeated to the longest length a message may have
    for (const QString &m : messages) {
        // What the list accepts, the file keeps.
        if (MessageLimits::check(m) == MessageLimits::Verdict::Ok) {
            FUZZ_CHECK(representable(m));
            // Sixteen vary the texts enough; more would only slow each run.
            const QString padded = m.repeated(MessageLimits::MaxLength / m.size() + 1).left(MessageLimits::MaxLength);
            FUZZ_CHECK(MessageLimits::check(padded) == MessageLimits::Verdict::Ok);
            if (atLength.messageCount() < 16 && !atLength.holds(0, padded))
                atLength.append(padded);
        }
        if (!m.isEmpty() && representable(m) && !grid.holds(0, m))
            grid.append(m);
    }
    writtenReadsBack(atLength);
    const Result<MessageGrid> again = DataFileCodec::decode(DataFileCodec::encode(grid), QStringLiteral("x"));
    FUZZ_CHECK(again.ok() && sameGrid(grid, again.value()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    limitsReadBack();
    return 0;
}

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
