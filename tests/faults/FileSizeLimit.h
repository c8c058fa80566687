#pragma once

#include <QtGlobal>

// While it lives, every write of this process that would take a regular file past `bytes` fails
// (EFBIG), the way a full disk fails a write, and no root is needed. The signal the kernel sends
// with such a failure is ignored meanwhile. Lowers only the soft limit, so it can be raised again.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    bool m_active = false;
    quint64 m_oldSoft = 0;
    void (*m_oldHandler)(int) = nullptr;
};
