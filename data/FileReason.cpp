// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FileReason.h"

#include "data/DiskFile.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace lumora {

namespace {

struct Cause {
    int errnoCode;
    const char* reason;
};

// The causes a pupil or teacher can do something about, each in words they
// can act on; anything else gets the general phrase.
const Cause kCauses[] = {
    { ENOENT, "nie ma takiego pliku ani folderu" },
    { ENOTDIR, "nie ma takiego pliku" },
    { EACCES, "brak uprawnień" },
    { EPERM, "brak uprawnień" },
    { EISDIR, "to jest folder, a nie plik" },
    { ENOSPC, "brak miejsca na dysku" },
#ifdef EDQUOT
    { EDQUOT, "brak miejsca na dysku" },
#endif
    { EFBIG, "brak miejsca na dysku" },
    { EROFS, "nośnik jest tylko do odczytu" },
#ifdef _WIN32
    { EBUSY, "plik jest otwarty w innym programie" },
#endif
};

const char* const kGeneralReason = "błąd dostępu do pliku";

} // namespace

QString fileErrorReason(int errnoCode)
{
    for (const Cause& c : kCauses)
        if (c.errnoCode == errnoCode)
            return QString::fromUtf8(c.reason);
    return QString::fromUtf8(kGeneralReason);
}

QString fileErrorReason(const QFileDevice& file)
{
    // Qt refuses to open a folder with a text of its own, not the system's.
    if (!file.fileName().isEmpty() && QFileInfo(file.fileName()).isDir())
        return fileErrorReason(EISDIR);
    const QString text = file.errorString();
#ifdef _WIN32
    if (const int code = errnoForWindowsErrorText(text))
        return fileErrorReason(code);
#endif
    for (const Cause& c : kCauses)
        if (text == QString::fromLocal8Bit(std::strerror(c.errnoCode)))
            return QString::fromUtf8(c.reason);
    return QString::fromUtf8(kGeneralReason);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fileErrorReason(file);
    if (!writeAll(file.handle(), bytes)) {
        const int code = errno;
        file.cancelWriting();
        return fileErrorReason(code);
    }
    if (!file.commit())
        return fileErrorReason(file);
    return {};
}

} // namespace lumora
