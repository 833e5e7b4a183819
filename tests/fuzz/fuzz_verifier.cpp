// SPDX-License-Identifier: GPL-3.0-or-later
// The set verifier (`lumora-pak verify`, and every save of the editor) on
// arbitrary files: a verdict with its reasons, never a crash; a set it
// passes is one the program can read.

#include "data/VfsPak.h"
#include "packing/SetPacker.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zestaw.dat"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QStringList problems, warnings;
    QString summary;
    const bool sound = lumora::packing::verifySetFile(path, &problems, &warnings, &summary);
    if (sound != problems.isEmpty())
        std::abort();
    if (sound) {
        lumora::TVfsPAK pak;
        auto opened = pak.Open(path, lumora::fmOpenRead);
        if (!opened || !*opened || !pak.Extract(QStringLiteral("Teksty.txt")))
            std::abort();
    }
    return 0;
}
