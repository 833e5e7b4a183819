// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The background of the continents game: a board with one tile per region
// under the region's click area, the picture frame, the caption strip and
// the plate under the buttons.

#include <QImage>

namespace artgen {

QImage mapBackground(); // TFmapy, 463 x 397

} // namespace artgen
