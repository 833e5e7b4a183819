// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checks.h"

#include "SetDocument.h"

#include <algorithm>

namespace lumora::editor {

namespace {

constexpr QSize kPupilSize(384, 256);

} // namespace

QList<Check> pictureChecks(const PictureEntry& entry)
{
    QList<Check> checks = packing::checkCaption(entry.regionCode(), packing::normaliseName(entry.name), entry.description);
    // A damaged picture of an opened set would be written back damaged.
    if (!entry.damage.isEmpty())
        checks.append({ Check::Error,
            QStringLiteral("Obraz jest uszkodzony (%1): zastąp go innym zdjęciem (Edycja → Zastąp zdjęciem…) albo usuń.")
                .arg(entry.damage) });
    // A frame narrower than the picture the pupils see is enlarged, and the
    // picture comes out blurred.
    if (!entry.crop.isEmpty() && (entry.crop.width() < kPupilSize.width() || entry.crop.height() < kPupilSize.height()))
        checks.append({ Check::Warning,
            QStringLiteral("Kadr obejmuje tylko %1 × %2 pikseli zdjęcia, mniej niż 384 × 256: obrazek będzie nieostry.")
                .arg(entry.crop.width())
                .arg(entry.crop.height()) });
    std::stable_sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.level < b.level; });
    return checks;
}

QList<Check> setChecks(const SetDocument& doc)
{
    return packing::checkSet(doc.count());
}

bool hasErrors(const QList<Check>& checks)
{
    return packing::hasError(checks);
}

} // namespace lumora::editor
