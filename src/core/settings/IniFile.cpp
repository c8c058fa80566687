#include "core/settings/IniFile.h"

#include "core/files/SafeFile.h"
#include "core/text/TextRules.h"
#include "core/text/WholeNumber.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringDecoder>

namespace {

constexpr qint64 kMaxIniBytes = 16LL * 1024 * 1024;

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString &line)
{
    const QString t = controlTrimmed(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = t.size();
    return controlTrimmed(t.mid(1, close - 1));
}

// Splits a "key=value" line; comment lines and lines without "=" have no key.
bool splitKeyLine(const QString &line, QString *key, QString *value)
{
    const QString t = controlTrimmed(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = controlTrimmed(line.left(eq));
    if (value)
        *value = line.mid(eq + 1);
    return !key->isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The line a write puts down for a key: a line break cannot live inside an INI value; it would start
// a line of its own.
QString keyLine(const QString &key, const QString &value)
{
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return key + QLatin1Char('=') + flat;
}

// The text form of a write: sets `key` in `section` to `value`, in place when the key is in the
// section's first block, else after that block's last line that is not blank, else in a new section
// at the end.
void setValue(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    const QString text = keyLine(key, value);
    qsizetype sectionStart = -1;
    qsizetype lastInSection = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines.at(i))) {
            if (inSection)
                break; // our section ended without the key
            inSection = sameName(*name, section);
            if (inSection) {
                sectionStart = i;
                lastInSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        QString k;
        if (splitKeyLine(lines.at(i), &k, nullptr) && sameName(k, key)) {
            lines[i] = text;
            return;
        }
        if (!controlTrimmed(lines.at(i)).isEmpty())
            lastInSection = i;
    }
    if (sectionStart < 0)
        lines << QLatin1Char('[') + section + QLatin1Char(']') << text;
    else
        lines.insert(lastInSection + 1, text);
}

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// A line's text for matching names. A decoder of its own for each line, so a byte-order mark at the
// start of any line is dropped, as it always was.
QString decodeLine(QByteArrayView bytes)
{
    return QStringDecoder(QStringDecoder::Utf8).decode(bytes);
}

// Whether a line's text would trim to nothing, told from its bytes: a byte at or below the blank
// decodes to itself, and every other byte to a character above it.
bool isBlankLine(QByteArrayView bytes)
{
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    for (const char c : bytes) {
        if (uchar(c) > 32)
            return false;
    }
    return true;
}

// What a read gives for a value: without blanks around it and one matching pair of quotes, cut to
// the longest value.
QString readableValue(const QString &raw)
{
    QString v = controlTrimmed(raw);
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.left(IniFile::MaxValueLength);
}

} // namespace

// ---- Snapshot ----

IniFile::Snapshot IniFile::Snapshot::parse(QByteArray bytes)
{
    Snapshot s;
    s.m_bytes = std::move(bytes);
    const QByteArray &b = s.m_bytes;
    const char *data = b.constData();
    const qsizetype size = b.size();
    std::optional<QString> section; // case-folded; none before the first section line
    bool firstBlock = false;
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\n' && data[end] != '\r')
            ++end;
        qsizetype next = end;
        if (end < size)
            next += data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1;
        const Span span{pos, end - pos};
        pos = next;
        const QByteArrayView lineBytes(data + span.start, span.length);
        if (isBlankLine(lineBytes))
            continue;
        const QString text = decodeLine(lineBytes);
        if (const auto name = sectionName(text)) {
            section = name->toCaseFolded();
            firstBlock = !s.m_sectionEnds.contains(*section);
            if (firstBlock)
                s.m_sectionEnds.insert(*section, next);
            continue;
        }
        if (!section)
            continue;
        if (firstBlock)
            s.m_sectionEnds[*section] = next;
        QString key;
        if (splitKeyLine(text, &key, nullptr)) {
            // The first line of a key is the one read and written.
            const Name name{*section, key.toCaseFolded()};
            if (!s.m_keys.contains(name))
                s.m_keys.insert(name, KeyLine{span, firstBlock});
        }
    }
    return s;
}

QString IniFile::Snapshot::lineText(Span span) const
{
    return decodeLine(QByteArrayView(m_bytes.constData() + span.start, span.length));
}

std::optional<QString> IniFile::Snapshot::rawValue(const QString &section, const QString &key) const
{
    const auto found = m_keys.constFind(Name{section.toCaseFolded(), key.toCaseFolded()});
    if (found == m_keys.cend())
        return std::nullopt;
    QString k, v;
    splitKeyLine(lineText(found->line), &k, &v);
    return v;
}

QString IniFile::Snapshot::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const std::optional<QString> raw = rawValue(section, key);
    return raw ? readableValue(*raw) : defaultValue;
}

int IniFile::Snapshot::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return parseWholeNumber(readString(section, key, QString())).value_or(defaultValue);
}

bool IniFile::Snapshot::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QByteArray IniFile::Snapshot::withValues(const QString &section, const QList<QPair<QString, QString>> &values) const
{
    // A key found in the section's first block is replaced in place; any other goes after that
    // block's last line that is not blank, or, with the section, after the end of the file.
    const QString folded = section.toCaseFolded();
    const auto sectionEnd = m_sectionEnds.constFind(folded);
    const qsizetype insertAt = sectionEnd == m_sectionEnds.cend() ? m_bytes.size() : *sectionEnd;
    QStringList added;
    if (sectionEnd == m_sectionEnds.cend())
        added << QLatin1Char('[') + section + QLatin1Char(']');
    QHash<QString, qsizetype> addedKeys;                // folded key -> its line in `added`
    QMap<qsizetype, std::pair<Span, QString>> replaced; // start -> the line and its new text
    for (const auto &[key, value] : values) {
        const QString text = keyLine(key, value);
        const QString foldedKey = key.toCaseFolded();
        if (const auto a = addedKeys.constFind(foldedKey); a != addedKeys.cend()) {
            added[*a] = text;
            continue;
        }
        const auto found = m_keys.constFind(Name{folded, foldedKey});
        if (found != m_keys.cend() && found->inFirstBlock) {
            const auto r = replaced.find(found->line.start);
            const QString current = r != replaced.end() ? r->second : lineText(found->line);
            if (current != text)
                replaced.insert(found->line.start, {found->line, text});
            continue;
        }
        addedKeys.insert(foldedKey, added.size());
        added << text;
    }

    // Added lines end as the file's lines do; a last line without a line end keeps having none
    // unless something now follows it.
    const QByteArray eol = m_bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    QByteArray out;
    out.reserve(m_bytes.size() + 64);
    qsizetype copied = 0;
    const auto copyTo = [&](qsizetype offset) {
        out.append(m_bytes.constData() + copied, offset - copied);
        copied = offset;
    };
    const auto addLines = [&] {
        copyTo(insertAt);
        if (added.isEmpty())
            return;
        if (insertAt == m_bytes.size() && !m_bytes.isEmpty() && !m_bytes.endsWith('\n') && !m_bytes.endsWith('\r'))
            out += eol;
        for (const QString &line : std::as_const(added))
            out += line.toUtf8() + eol;
    };
    bool addedDone = false;
    for (auto r = replaced.cbegin(); r != replaced.cend(); ++r) {
        if (!addedDone && insertAt <= r.key()) {
            addLines();
            addedDone = true;
        }
        copyTo(r->first.start);
        out += r->second.toUtf8();
        copied = r->first.start + r->first.length;
    }
    if (!addedDone)
        addLines();
    copyTo(m_bytes.size());
    return out;
}

// ---- IniFile ----

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{}

Result<IniFile::Snapshot> IniFile::read() const
{
    Result<QByteArray> bytes = readWholeFile(m_path, kMaxIniBytes);
    if (bytes)
        return Snapshot::parse(std::move(bytes).value());
    if (bytes.failure().cause == Failure::Cause::NotFound)
        return Snapshot();
    return bytes.failure();
}

IniFile::Snapshot IniFile::readOrEmpty() const
{
    Result<Snapshot> snapshot = read();
    return snapshot ? std::move(snapshot).value() : Snapshot();
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return readOrEmpty().readString(section, key, defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    return readOrEmpty().readInteger(section, key, defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readOrEmpty().readBool(section, key, defaultValue);
}

std::optional<QString> IniFile::lookup(const QStringList &lines, const QString &section, const QString &key)
{
    bool inSection = false;
    for (const QString &line : lines) {
        if (const auto name = sectionName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        QString k, v;
        if (inSection && splitKeyLine(line, &k, &v) && sameName(k, key))
            return v;
    }
    return std::nullopt;
}

QStringList IniFile::withValues(QStringList lines, const QString &section, const QList<QPair<QString, QString>> &values)
{
    for (const auto &[key, value] : values)
        setValue(lines, section, key, value);
    return lines;
}

QByteArray IniFile::withValues(const QByteArray &bytes, const QString &section,
                               const QList<QPair<QString, QString>> &values)
{
    return Snapshot::parse(bytes).withValues(section, values);
}

Result<void> IniFile::writeStrings(const QString &section, const QList<QPair<QString, QString>> &values,
                                   const BeforeReplace &beforeReplace) const
{
    const auto unableToWrite = [this](const Failure &reason) {
        return Failure{
            QCoreApplication::translate("IniFile", "Unable to write to %1\n\n%2").arg(m_path, reason.message), m_path};
    };
    // Writing over a file that could not be read would lose everything in it.
    const Result<Snapshot> current = read();
    if (!current)
        return unableToWrite(current.failure());
    const Result<void> written =
        writeFileAtomically(m_path, current.value().withValues(section, values), beforeReplace);
    if (!written)
        return unableToWrite(written.failure());
    return {};
}

Result<void> IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    return writeStrings(section, {{key, value}});
}
