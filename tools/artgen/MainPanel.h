// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main panel's pictures: the background, the column of round menu
// buttons and the heading strips of the activities.

#include <QImage>
#include <QString>

namespace artgen {

QImage mainBackground();            // 800 x 572
QImage roundButtons();              // 178 x 496
QImage headingStrip(const QString &title); // 313 x 27

} // namespace artgen
