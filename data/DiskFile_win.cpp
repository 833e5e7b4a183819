// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DiskFile.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

namespace lumora {

// Windows refuses to replace or remove a file that another program opened
// without allowing it.
const int kFileInUse = EBUSY;

namespace {

struct WindowsCause {
    DWORD code;
    int errnoCode;
};

const WindowsCause kWindowsCauses[] = {
    { ERROR_FILE_NOT_FOUND, ENOENT },
    { ERROR_PATH_NOT_FOUND, ENOENT },
    { ERROR_INVALID_DRIVE, ENOENT },
    { ERROR_ACCESS_DENIED, EACCES },
    { ERROR_CANNOT_MAKE, EACCES },
    { ERROR_DISK_FULL, ENOSPC },
    { ERROR_HANDLE_DISK_FULL, ENOSPC },
    { ERROR_DISK_QUOTA_EXCEEDED, ENOSPC },
    { ERROR_WRITE_PROTECT, EROFS },
    { ERROR_SHARING_VIOLATION, EBUSY },
    { ERROR_LOCK_VIOLATION, EBUSY },
    { ERROR_USER_MAPPED_FILE, EBUSY },
    { ERROR_DIRECTORY, ENOTDIR },
};

} // namespace

int errnoForWindowsError(unsigned long code)
{
    for (const WindowsCause& c : kWindowsCauses)
        if (c.code == code)
            return c.errnoCode;
    return 0;
}

int errnoForWindowsErrorText(const QString& text)
{
    for (const WindowsCause& c : kWindowsCauses)
        if (text == qt_error_string(int(c.code)))
            return c.errnoCode;
    return 0;
}

namespace {

int lastErrno()
{
    const int code = errnoForWindowsError(::GetLastError());
    return code ? code : EIO;
}

std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Whether another program holds the file open without letting it be
// replaced. Windows answers a rename over such a file with "access
// denied", as for a file the user may not change.
bool heldOpen(const std::wstring& path)
{
    HANDLE h = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(h);
    return false;
}

} // namespace

bool flushToDisk(int fd)
{
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    if (!::FlushFileBuffers(handle)) {
        errno = lastErrno();
        return false;
    }
    return true;
}

int replaceFile(const QString& from, const QString& to)
{
    const std::wstring source = nativePath(from);
    const std::wstring target = nativePath(to);
    // A read-only file is not replaced behind the teacher's back: MoveFileEx
    // would refuse it too, with the same answer.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return EACCES;
    if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    const DWORD code = ::GetLastError();
    if (code == ERROR_ACCESS_DENIED && heldOpen(target))
        return kFileInUse;
    const int error = errnoForWindowsError(code);
    return error ? error : EIO;
}

void syncFolder(const QString&)
{
    // MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk.
}

int openFile(const QString& path, int flags, int mode)
{
    const std::wstring name = nativePath(path);
    return ::_wopen(name.c_str(), flags | _O_NOINHERIT, mode & 0200 ? _S_IREAD | _S_IWRITE : _S_IREAD);
}

int createTemporaryFile(const QString& folder, const QString& prefix, QString* path)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = folder + u'/' + prefix;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
        const int fd = openFile(name, _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, 0600);
        if (fd >= 0) {
            *path = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

int folderListingError(const QString& folder)
{
    QString pattern = QDir::toNativeSeparators(folder);
    if (!pattern.endsWith(u'\\'))
        pattern += u'\\';
    pattern += u'*';
    WIN32_FIND_DATAW found;
    const HANDLE h = ::FindFirstFileW(reinterpret_cast<const wchar_t*>(pattern.utf16()), &found);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // An empty drive root has not even "." to find.
        if (code == ERROR_FILE_NOT_FOUND)
            return 0;
        const int error = errnoForWindowsError(code);
        return error ? error : EIO;
    }
    ::FindClose(h);
    return 0;
}

} // namespace lumora
