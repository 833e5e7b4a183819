// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a text a teacher wrote (a caption file, a naturalist's text) in
// whichever encoding their editor saved it: UTF-8 or Windows-1250.
//
//   Result<QString> text = readTeacherText(bytes, "Teksty.txt");

#include "data/Result.h"

#include <QByteArray>
#include <QString>

namespace lumora::packing {

// Well-formed UTF-8 is read as UTF-8 and anything else as Windows-1250,
// except a file that is plainly UTF-8 with a few damaged bytes (more sound
// UTF-8 letters than stray bytes): reading that as Windows-1250 would garble
// every Polish letter, so it is refused with the line and the byte of the
// first damage.
Result<QString> readTeacherText(const QByteArray& bytes, const QString& fileName);

} // namespace lumora::packing
