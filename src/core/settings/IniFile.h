#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// A small INI reader/writer with the rules our settings file has always had: section and key names
// match without regard to case, a written key is replaced in place or appended to its section,
// every other line of the file is kept byte for byte (its encoding and line end too), values are
// written unchanged. Written lines are UTF-8. A file that exists but cannot be read (too large, no
// permission, not a regular file) is never written over. Each call reads the file afresh; nothing
// is kept open.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // Blanks around the value and one matching pair of quotes are dropped; at most 2047 characters.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    // A value that is no whole number gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // Read as a whole number whose default is 1 or 0; anything but 0 is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // False, with the reason, when the file exists but cannot be read; a missing file is readable.
    bool isReadable(QString *error = nullptr) const;

    // Writes all pairs in one atomic replacement of the file. Booleans are passed as "1"/"0".
    // Fails without writing when the file exists but cannot be read.
    bool writeStrings(const QString &section, const QList<QPair<QString, QString>> &values, QString *error) const;
    bool writeString(const QString &section, const QString &key, const QString &value, QString *error) const;

    // The text forms of the whole file's operations, for tests and tools.
    static std::optional<QString> lookup(const QStringList &lines, const QString &section, const QString &key);
    static QStringList withValues(QStringList lines, const QString &section,
                                  const QList<QPair<QString, QString>> &values);
    // The same on the file's bytes: only the lines that change or are added differ from `bytes`.
    static QByteArray withValues(const QByteArray &bytes, const QString &section,
                                 const QList<QPair<QString, QString>> &values);

    static constexpr int MaxValueLength = 2047;

private:
    QStringList readLines() const;

    QString m_path;
};
