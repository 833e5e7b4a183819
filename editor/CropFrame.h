// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 3:2 frame on a photo and how the mouse and keys change it; every
// result stays 3:2 and inside the photo.
//
//   QRect r = packing::defaultCrop(size);
//   r = moveFrame(r, { 40, 0 }, size);                   // 40 pixels right
//   r = dragCorner(r, Corner::BottomRight, point, size);  // corner to the mouse

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumora::editor {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The smallest frame width the editor offers, in photo pixels (smaller
// photos allow their own width).
constexpr int kMinFrameWidth = 96;

// Height of a 3:2 frame of the given width.
int frameHeight(int width);

// Moved by `delta` and pushed back inside the photo.
QRect moveFrame(const QRect& frame, QPoint delta, QSize photo);

// The corner dragged to `point` while the opposite corner stays; the
// width follows the mouse and the height follows the width.
QRect dragCorner(const QRect& frame, Corner corner, QPoint point, QSize photo);

// Grown (steps > 0) or shrunk around its centre by `steps` times
// `stepWidth` pixels of width.
QRect resizeFrame(const QRect& frame, int steps, int stepWidth, QSize photo);

} // namespace lumora::editor
