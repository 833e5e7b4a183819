// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DiskFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace lumora {

const int kFileInUse = ETXTBSY;

bool flushToDisk(int fd)
{
    return ::fsync(fd) == 0;
}

int replaceFile(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return errno;
    return 0;
}

void syncFolder(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int openFile(const QString& path, int flags, int mode)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
}

int createTemporaryFile(const QString& folder, const QString& prefix, QString* path)
{
    QByteArray name = QFile::encodeName(folder + u'/' + prefix) + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        *path = QFile::decodeName(name);
    return fd;
}

int folderListingError(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return errno;
    ::closedir(dir);
    return 0;
}

} // namespace lumora
