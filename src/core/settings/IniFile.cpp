#include "settings/IniFile.h"

#include "files/SafeFile.h"
#include "text/WholeNumber.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

constexpr qint64 kMaxIniBytes = 16 * 1024 * 1024;

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString &line)
{
    const QString t = Trim(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = t.size();
    return Trim(t.mid(1, close - 1));
}

// Splits a "key=value" line; comment lines and lines without "=" have no key.
bool splitKeyLine(const QString &line, QString *key, QString *value)
{
    const QString t = Trim(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = Trim(line.left(eq));
    if (value)
        *value = line.mid(eq + 1);
    return !key->isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the file: its bytes and line end as read, and its text for matching names. A line
// that was written or added has no bytes; it is written as its text in UTF-8.
struct Line
{
    QString text;
    QByteArray raw;
    QByteArray eol;
    bool edited = false;
};

QList<Line> splitLines(const QByteArray &bytes)
{
    QList<Line> lines;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        Line line;
        line.raw = bytes.mid(pos, end - pos);
        if (end < bytes.size())
            line.eol = bytes.mid(end, bytes.at(end) == '\r' && end + 1 < bytes.size() && bytes.at(end + 1) == '\n' ? 2 : 1);
        QByteArray forText = line.raw;
        if (lines.isEmpty() && forText.startsWith("\xEF\xBB\xBF"))
            forText.remove(0, 3);
        line.text = QStringDecoder(QStringDecoder::Utf8).decode(forText);
        lines.append(line);
        pos = end + line.eol.size();
    }
    return lines;
}

Line newLine(const QString &text)
{
    Line line;
    line.text = text;
    line.edited = true;
    return line;
}

// Sets `key` in `section` to `value`: in place when the key is there, else after the section's last
// line that is not blank, else in a new section at the end.
void setValue(QList<Line> &lines, const QString &section, const QString &key, const QString &value)
{
    // A line break cannot live inside an INI value; it would start a line of its own.
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString text = key + QLatin1Char('=') + flat;
    qsizetype sectionStart = -1;
    qsizetype lastInSection = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines.at(i).text)) {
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
        if (splitKeyLine(lines.at(i).text, &k, nullptr) && sameName(k, key)) {
            if (lines.at(i).text != text) {
                lines[i].text = text;
                lines[i].edited = true;
            }
            return;
        }
        if (!Trim(lines.at(i).text).isEmpty())
            lastInSection = i;
    }
    if (sectionStart < 0)
        lines << newLine(QLatin1Char('[') + section + QLatin1Char(']')) << newLine(text);
    else
        lines.insert(lastInSection + 1, newLine(text));
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QStringList IniFile::readLines() const
{
    QByteArray bytes;
    if (readWholeFile(m_path, &bytes, kMaxIniBytes) != ReadStatus::Ok)
        return {};
    QStringList texts;
    for (const Line &line : splitLines(bytes))
        texts << line.text;
    return texts;
}

bool IniFile::isReadable(QString *error) const
{
    QByteArray bytes;
    const ReadStatus status = readWholeFile(m_path, &bytes, kMaxIniBytes, error);
    return status == ReadStatus::Ok || status == ReadStatus::NotFound;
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

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const std::optional<QString> raw = lookup(readLines(), section, key);
    if (!raw)
        return defaultValue;
    QString v = Trim(*raw);
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.left(MaxValueLength);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = readString(section, key, QString());
    return parseWholeNumber(text).value_or(defaultValue);
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniFile::withValues(QStringList lines, const QString &section, const QList<QPair<QString, QString>> &values)
{
    QList<Line> edited;
    for (const QString &text : std::as_const(lines))
        edited << Line{text, {}, {}, false};
    for (const auto &[key, value] : values)
        setValue(edited, section, key, value);
    lines.clear();
    for (const Line &line : std::as_const(edited))
        lines << line.text;
    return lines;
}

QByteArray IniFile::withValues(const QByteArray &bytes, const QString &section,
                               const QList<QPair<QString, QString>> &values)
{
    QList<Line> lines = splitLines(bytes);
    for (const auto &[key, value] : values)
        setValue(lines, section, key, value);
    // Added lines end as the file's lines do; a last line without a line end keeps having none
    // unless something now follows it.
    const QByteArray eol = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    QByteArray out;
    out.reserve(bytes.size() + 64);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        out += line.edited ? line.text.toUtf8() : line.raw;
        const bool last = i == lines.size() - 1;
        if (!line.eol.isEmpty())
            out += line.eol;
        else if (!last || line.raw.isNull())
            out += eol;
    }
    return out;
}

bool IniFile::writeStrings(const QString &section, const QList<QPair<QString, QString>> &values, QString *error) const
{
    QByteArray bytes;
    QString reason;
    const ReadStatus status = readWholeFile(m_path, &bytes, kMaxIniBytes, &reason);
    // Writing over a file that could not be read would lose everything in it.
    if (status == ReadStatus::Ok || status == ReadStatus::NotFound) {
        if (writeFileAtomically(m_path, withValues(bytes, section, values), &reason))
            return true;
    }
    if (error)
        *error = QCoreApplication::translate("IniFile", "Unable to write to %1\n\n%2").arg(m_path, reason);
    return false;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value, QString *error) const
{
    return writeStrings(section, {{key, value}}, error);
}
