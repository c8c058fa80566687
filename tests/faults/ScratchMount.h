#pragma once

#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own, so a test can fill it or make it read-only without touching the
// machine's disks. Mounting needs root; mounted() says whether it worked. Unmounts on destruction.
class ScratchMount
{
public:
    explicit ScratchMount(int kibibytes);
    ~ScratchMount();

    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    bool setReadOnly(bool readOnly);
    // Writes a filler file until the file system refuses another byte; returns its size.
    qint64 fill();
    void unfill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    int m_kibibytes;
};
