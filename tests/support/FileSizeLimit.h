// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stands in for a full disk while the guard lives: files the test process
// writes may grow only to the size given, and the system refuses a write
// past it (EFBIG) as it refuses one on a full disk. The signal such a write
// raises is ignored meanwhile; both come back at the end.
//
//   FileSizeLimit full(16 * 1024);
//   QVERIFY(full.ok());
//   ... a 64 KiB save now fails partway ...

#include <csignal>
#include <sys/resource.h>

namespace lumora::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            return;
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_before;
        small.rlim_cur = bytes;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_before {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};

} // namespace lumora::test
