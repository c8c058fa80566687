// Importing a text file: any bytes decode; the lines exported and imported again come back the same.
#include "core/messages/TextFileCodec.h"
#include "FuzzCheck.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TextFileCodec::decode(bytes);
    const QStringList lines = TextFileCodec::splitLines(text);

    for (const QString &l : lines)
        FUZZ_CHECK(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')));
    // Nothing but the breaks is lost in the split.
    qsizetype chars = 0;
    for (const QString &l : lines)
        chars += l.size();
    FUZZ_CHECK(chars == text.size() - text.count(QLatin1Char('\r')) - text.count(QLatin1Char('\n')));

    // Without a mark and not plainly UTF-16, bytes that are no valid UTF-8 are single-byte text: one character per
    // byte.
    const bool marked =
        bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    const auto utf16 = TextFileCodec::unmarkedUtf16(bytes);
    if (!marked && utf16) {
        // Plain UTF-16 without a mark: one character per two bytes (or fewer, for pairs).
        QStringDecoder wide(*utf16, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        FUZZ_CHECK(bytes.size() % 2 == 0 && text == QString(wide(bytes)));
    } else if (!marked) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString asUtf8 = utf8(bytes);
        if (utf8.hasError()) {
            FUZZ_CHECK(text.size() == bytes.size());
            FUZZ_CHECK(text == TextFileCodec::decodeWindows1252(bytes));
        } else {
            FUZZ_CHECK(text == asUtf8);
        }
    }

    // Export then import gives the same lines (the export writes UTF-8 with its mark).
    const QByteArray exported = TextFileCodec::encodeLines(lines);
    const QStringList again = TextFileCodec::readLines(exported);
    if (again != lines) {
        // Lone surrogates have no UTF-8 form; only they may change, and only into U+FFFD.
        bool onlySurrogates = again.size() == lines.size();
        for (qsizetype i = 0; onlySurrogates && i < lines.size(); ++i) {
            const QString &a = lines.at(i);
            const QString &b = again.at(i);
            onlySurrogates = a.size() == b.size();
            for (qsizetype k = 0; onlySurrogates && k < a.size(); ++k)
                onlySurrogates = a.at(k) == b.at(k) || (a.at(k).isSurrogate() && b.at(k) == QChar(0xFFFD));
        }
        FUZZ_CHECK(onlySurrogates);
    }
    // And a second export is byte for byte the first.
    FUZZ_CHECK(TextFileCodec::encodeLines(again) == exported);
    return 0;
}
