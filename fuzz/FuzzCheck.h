#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A property that does not hold is a finding: print what was expected and stop, so libFuzzer keeps
// the input as a crash file.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzz {

// The input as text in the three ways text reaches the program: UTF-16 code units (anything at
// all, lone surrogates included), UTF-8 and Latin-1.
inline QString anyText(const QByteArray &bytes, int how)
{
    switch (how % 3) {
    case 0:
        return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    case 1:
        return QString::fromUtf8(bytes);
    default:
        return QString::fromLatin1(bytes);
    }
}

// Splits the input at a byte that rarely matters to the formats, giving several independent texts.
inline QList<QByteArray> parts(const uint8_t *data, size_t size, int count)
{
    QList<QByteArray> out = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\xFF');
    while (out.size() < count)
        out.append(QByteArray());
    return out;
}

} // namespace fuzz
