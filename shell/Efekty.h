// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The zoom-rectangle transition: rectangle outlines drawn in not-xor mode
// on the background picture, growing from a point beside the menu toward
// the area of the window (ZoomOpen) or shrinking back (ZoomClose). Every
// rectangle is drawn twice, so the picture is exactly as before afterwards.
//
//   ZoomOpen(ImTlo->canvas(), waits, 600, 260, ZoomTarget);

#include "ui/Canvas.h"
#include "services/Services.h"

#include <array>

namespace lumora::shell {

struct ZoomRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const ZoomRect&) const = default;
};

// One thirtieth of a distance, rounded half to even (15 -> 0, 45 -> 2).
int zoomStep(int distance);

// The rectangle drawn at scale k: the target pulled toward the origin.
ZoomRect zoomRectAt(int X0, int Y0, const ZoomRect& target, int k);

inline constexpr std::array<int, 12> kOpenScales { 2, 4, 9, 15, 2, 20, 4, 25, 9, 15, 20, 25 };
inline constexpr std::array<int, 12> kCloseScales { 25, 20, 15, 9, 25, 4, 20, 2, 15, 9, 4, 2 };

// Draws the closed quadrilateral with corners (X0 + k*xi, Y0 + k*yi) with
// the canvas's pen, lets pending messages run once (the frame reaches the
// screen), then sleeps until 8.64 ms have passed since the drawing.
void ZoomFrame(ui::Canvas& surface, Waits& waits, int X0, int Y0, int x1, int x2, int x3, int x4, int y1,
    int y2, int y3, int y4, int k);

// Both leave the pen in copy mode and black.
void ZoomOpen(ui::Canvas& surface, Waits& waits, int X0, int Y0, const ZoomRect& target);
void ZoomClose(ui::Canvas& surface, Waits& waits, int X0, int Y0, const ZoomRect& target);

} // namespace lumora::shell
