// SPDX-License-Identifier: GPL-3.0-or-later
// The packer's checks of what teachers write: a caption file in UTF-8 or
// Windows-1250 read, split and checked line by line, both as written and
// with names brought to capitals; and the credits file parsed and written
// again. Arbitrary data gives problems and warnings, never a crash.

#include "packing/CreditsText.h"
#include "data/TextLines.h"
#include "packing/CaptionRules.h"
#include "packing/TextInput.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (auto text = lumora::packing::readTeacherText(bytes, QStringLiteral("Teksty.txt"))) {
        const QStringList lines = lumora::splitTextLines(*text);
        for (auto names : { lumora::packing::Names::AsWritten, lumora::packing::Names::Normalise }) {
            const auto checked = lumora::packing::checkCaptionLines(lines, names, QStringLiteral("Teksty.txt"));
            if (checked.lines.size() > lines.size())
                std::abort();
        }
    }
    const lumora::packing::ParsedCredits credits = lumora::packing::parseCredits(bytes);
    // What was read is written again without a crash.
    QList<lumora::packing::CreditedPicture> pictures;
    for (int n = 1; n <= 3; ++n)
        pictures.append({ QString(), credits.byPicture.value(n) });
    (void)lumora::packing::creditsText(credits.preamble, QStringLiteral("zestaw"), pictures);
    return 0;
}
