// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arrow keys among controls laid out on a plane (the region tiles of a
// map): the next control is the nearest one in the arrow's direction,
// straight lines counting more than slanted ones.
//
//   QWidget* next = ui::nearestInDirection(tiles, focused, Qt::Key_Right);

#include <QList>

class QWidget;

namespace lumora::ui {

// The control to go to from `from` for an arrow key; nullptr when no
// control lies that way or the key is no arrow.
QWidget* nearestInDirection(const QList<QWidget*>& controls, const QWidget* from, int key);

} // namespace lumora::ui
