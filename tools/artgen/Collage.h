// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The opening picture of the continents game: a few animal photographs
// laid out like prints on the green board.

#include <QImage>
#include <QStringList>

namespace artgen {

// Reads the photographs from the given files; a missing file leaves a
// blank print in its place and is reported in missing.
QImage animalCollage(const QStringList &photoFiles, QStringList *missing); // 384 x 256

} // namespace artgen
