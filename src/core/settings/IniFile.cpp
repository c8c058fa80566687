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

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QStringList IniFile::readLines(bool *crlf) const
{
    QByteArray bytes;
    if (readWholeFile(m_path, &bytes, kMaxIniBytes) != ReadStatus::Ok)
        return {};
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (crlf)
        *crlf = bytes.contains("\r\n");
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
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
    for (const auto &[key, value] : values) {
        // A line break cannot live inside an INI value; it would start a line of its own.
        QString flat = value;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString newLine = key + QLatin1Char('=') + flat;
        qsizetype sectionStart = -1;
        qsizetype lastInSection = -1;
        bool done = false;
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
                lines[i] = newLine;
                done = true;
                break;
            }
            if (!Trim(lines.at(i)).isEmpty())
                lastInSection = i;
        }
        if (done)
            continue;
        if (sectionStart < 0) {
            lines << QLatin1Char('[') + section + QLatin1Char(']') << newLine;
        } else {
            lines.insert(lastInSection + 1, newLine);
        }
    }
    return lines;
}

bool IniFile::writeStrings(const QString &section, const QList<QPair<QString, QString>> &values, QString *error) const
{
    bool crlf = false;
    const QStringList lines = withValues(readLines(&crlf), section, values);
    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString text = lines.join(eol) + eol;
    QString reason;
    if (writeFileAtomically(m_path, text.toUtf8(), &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("IniFile", "Unable to write to %1\n\n%2").arg(m_path, reason);
    return false;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value, QString *error) const
{
    return writeStrings(section, {{key, value}}, error);
}
