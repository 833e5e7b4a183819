// SPDX-License-Identifier: GPL-3.0-or-later
// Caption files: decoding from Windows-1250, splitting into lines and
// splitting and checking each line.

#include "data/CaptionLine.h"
#include "data/Cp1250.h"
#include "data/TextLines.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Every byte has a character and back.
    if (lumora::encodeCp1250(lumora::decodeCp1250(bytes)).value() != bytes)
        std::abort();
    const QStringList lines = lumora::linesFromCp1250(bytes);
    for (const QString& line : lines) {
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0)))
            std::abort();
        const lumora::CaptionLine c = lumora::splitCaptionLine(line);
        // " - " ends a name, so no name holds it (a lone hyphen may stay).
        if (c.code.size() > lumora::kCaptionCodeLength || c.name.contains(u" - "))
            std::abort();
        const QStringList problems = lumora::checkCaptionLine(line);
        if (problems.isEmpty() && (c.name.isEmpty() || c.description.isEmpty()))
            std::abort();
    }
    (void)lumora::decodeUtf8OrCp1250(bytes);
    return 0;
}
