#pragma once

#include "core/files/SafeFile.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A small INI reader/writer with the rules our settings file has always had: section and key names
// match without regard to case, a written key is replaced in place or appended to its section,
// every other line of the file is kept byte for byte (its encoding and line end too), values are
// written unchanged. Written lines are UTF-8. A file that exists but cannot be read (too large, no
// permission, not a regular file) is never written over. Nothing is kept open: each call on
// IniFile reads the file afresh, and a Snapshot is one reading of it.
class IniFile
{
public:
    // The file as it was read once: its bytes, the first line of each key in each section, and where
    // the first block of each section ends. Every lookup answers from that one reading, so a file
    // replaced meanwhile cannot mix two versions, and a lookup costs no pass over the file.
    class Snapshot
    {
    public:
        Snapshot() = default;
        static Snapshot parse(QByteArray bytes);

        // The value as written after "=", or nothing when the section has no such key.
        std::optional<QString> rawValue(const QString &section, const QString &key) const;
        // Blanks around the value and one matching pair of quotes are dropped; at most 2047 characters.
        QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
        // A value that is no whole number gives the default.
        int readInteger(const QString &section, const QString &key, int defaultValue) const;
        // Read as a whole number whose default is 1 or 0; anything but 0 is true.
        bool readBool(const QString &section, const QString &key, bool defaultValue) const;

        // The file's bytes with the pairs written: only the lines that change or are added differ.
        QByteArray withValues(const QString &section, const QList<QPair<QString, QString>> &values) const;

    private:
        // A line of the file, as its place in the bytes (without its line end).
        struct Span
        {
            qsizetype start = 0;
            qsizetype length = 0;
        };
        struct KeyLine
        {
            Span line;
            // In the first block of its section, the only one a write looks into.
            bool inFirstBlock = false;
        };
        using Name = std::pair<QString, QString>; // section and key, case-folded

        QString lineText(Span span) const;

        QByteArray m_bytes;
        QHash<Name, KeyLine> m_keys;
        // For each section (case-folded), where a key added to it goes: just after the last line of
        // its first block that is not blank, line end included.
        QHash<QString, qsizetype> m_sectionEnds;
    };

    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // Reads the file once. A missing file is an empty snapshot (every value its default); a file that
    // exists but cannot be read fails.
    Result<Snapshot> read() const;

    // One lookup each, on a fresh reading of the file: see Snapshot.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Writes all pairs in one atomic replacement of the file. Booleans are passed as "1"/"0".
    // Fails without writing when the file exists but cannot be read.
    Result<void> writeStrings(const QString &section, const QList<QPair<QString, QString>> &values,
                              const BeforeReplace &beforeReplace = {}) const;
    Result<void> writeString(const QString &section, const QString &key, const QString &value) const;

    // The text forms of the whole file's operations, for tests and tools.
    static std::optional<QString> lookup(const QStringList &lines, const QString &section, const QString &key);
    static QStringList withValues(QStringList lines, const QString &section,
                                  const QList<QPair<QString, QString>> &values);
    // The same on the file's bytes: only the lines that change or are added differ from `bytes`.
    static QByteArray withValues(const QByteArray &bytes, const QString &section,
                                 const QList<QPair<QString, QString>> &values);

    static constexpr int MaxValueLength = 2047;

private:
    // The file's snapshot, or an empty one when it cannot be read: the single lookups' defaults.
    Snapshot readOrEmpty() const;

    QString m_path;
};
