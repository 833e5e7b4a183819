// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor tells the teacher about a picture and about the whole set
// while they work: the caption rules of the packing library, and what the
// editor knows besides (a frame cut from too few pixels of the photo).

#include "PictureEntry.h"
#include "packing/CaptionRules.h"

#include <QList>

namespace lumora::editor {

class SetDocument;

using Check = packing::CaptionCheck;

// The checks of one picture, errors first.
QList<Check> pictureChecks(const PictureEntry& entry);

// The checks of the set as a whole: no pictures, too few for the random draw.
QList<Check> setChecks(const SetDocument& doc);

// The checks of the set's questions as a whole: too few for a series of
// their own, a question asked twice.
QList<Check> questionSetChecks(const SetDocument& doc);

// Every error of the set's questions, each naming its question ("Pytanie 3:
// ..."), with the row of the first; for the check before saving.
QStringList questionErrors(const SetDocument& doc, int* firstRow = nullptr);

// Whether any of the checks stops saving.
bool hasErrors(const QList<Check>& checks);

// The checks as they stand beside the fields, one a line: "✖ ..." in red
// for an error, "⚠ ..." in yellow for a warning, and `allGood` with "✔" in
// green when there are none (nothing when it is empty).
QString checksHtml(const QList<Check>& checks, const QString& allGood = {});

} // namespace lumora::editor
