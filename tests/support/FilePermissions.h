// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the test process obey file permissions while the guard lives, root
// included. Root normally passes by them (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH), so under root a read-only or unreadable folder made
// with chmod would prove nothing. The two capabilities are taken out of the
// effective set only and put back at the end. For other users it does
// nothing: permissions bind them anyway.
//
//   QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
//   ObeyFilePermissions obey;
//   QVERIFY(obey.ok());
//   ... a write into dir now fails as it would for a pupil ...

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <initializer_list>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumora::test {

class ObeyFilePermissions {
public:
    ObeyFilePermissions()
    {
        if (geteuid() != 0)
            return;
        if (!capabilities(m_saved))
            return;
        __user_cap_data_struct lowered[2] = { m_saved[0], m_saved[1] };
        lowered[0].effective &= ~(kOverride | kReadSearch);
        m_dropped = setCapabilities(lowered);
    }
    ~ObeyFilePermissions()
    {
        if (m_dropped)
            setCapabilities(m_saved);
    }
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

    // Whether permissions now bind the process.
    bool ok() const { return geteuid() != 0 || m_dropped; }

private:
    static constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;
    static constexpr unsigned kReadSearch = 1u << CAP_DAC_READ_SEARCH;

    static bool capabilities(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return syscall(SYS_capget, &header, data) == 0;
    }
    static bool setCapabilities(__user_cap_data_struct* data)
    {
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        return syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct m_saved[2] {};
    bool m_dropped = false;
};

// A path and the only permissions it has while a body runs.
struct TemporaryPermissions {
    QString path;
    QFileDevice::Permissions permissions;
};

// Runs `body` with the paths' permissions changed and binding the process,
// then gives every path its permissions back. False, with nothing run, when
// the permissions can't be made to bind.
//
//   QVERIFY(withPermissions({ { dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner } },
//                           [&] { saved = store.SaveSettings(); }));
inline bool withPermissions(std::initializer_list<TemporaryPermissions> changes, const std::function<void()>& body)
{
    QList<QPair<QString, QFileDevice::Permissions>> saved;
    for (const TemporaryPermissions& change : changes) {
        saved.prepend({ change.path, QFile::permissions(change.path) });
        QFile::setPermissions(change.path, change.permissions);
    }
    bool bound = false;
    {
        ObeyFilePermissions obey;
        bound = obey.ok();
        if (bound)
            body();
    }
    for (const auto& [path, permissions] : saved)
        QFile::setPermissions(path, permissions);
    return bound;
}

} // namespace lumora::test
