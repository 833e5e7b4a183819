// SPDX-License-Identifier: GPL-3.0-or-later
// Archive reader against arbitrary files: opening, listing and extracting
// every member must give data or an error, never crash, hang or allocate
// more than the file holds.

#include "data/VfsPak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryFile* file = [] {
        // In memory where the system offers it: one file write per input.
        const QString dir = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        auto* f = new QTemporaryFile(dir + QStringLiteral("/lumora-fuzz-pak-XXXXXX.dat"));
        if (!f->open())
            std::abort();
        return f;
    }();
    file->resize(0);
    file->seek(0);
    file->write(reinterpret_cast<const char*>(data), qint64(size));
    file->flush();

    lumora::TVfsPAK pak;
    // Read-only, so that an empty input is not turned into an archive.
    auto opened = pak.Open(file->fileName(), lumora::fmOpenRead | lumora::fmShareDenyWrite);
    if (!opened || !*opened)
        return 0;
    for (int i = 0; i < pak.Names().size(); ++i) {
        auto member = pak.ExtractAt(i);
        if (member && member->size() > qint64(size))
            std::abort(); // a member can't be larger than the archive
        if (!pak.Contains(pak.Names().at(i)))
            std::abort();
    }
    (void)pak.Extract(QStringLiteral("Teksty.txt"));
    return 0;
}
