// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window's pictures and controls meet: the artwork generator
// paints the background and the menu column's round buttons at these
// places, and the main window puts its heading strip, menu column and hot
// spots on them. Each round button is a disc painted about the centre of
// its hot spot, a square that only the disc of it answers the mouse.
//
//   QRect spot = layouts::kSprawdz.spot;          // the window's hot spot
//   QPointF c = QRectF(layouts::kSprawdz.spot).center(); // where it is painted

#include <QRect>

namespace lumora::layouts {

struct RoundButton {
    QRect spot;
    int radius; // of the painted disc
};

// On the 800 x 572 background.
inline constexpr RoundButton kMinimize { { 707, 7, 32, 32 }, 16 };
inline constexpr RoundButton kClose { { 755, 7, 32, 32 }, 16 };
inline constexpr QRect kHeading { 40, 64, 312, 26 };
inline constexpr QRect kMenuColumn { 618, 57, 167, 496 };

// On the menu column, top to bottom: the six activities, "O programie" and
// "Pomoc".
inline constexpr RoundButton kSprawdz { { 11, 11, 43, 43 }, 21 };
inline constexpr RoundButton kStolice { { 18, 83, 43, 43 }, 21 };
inline constexpr RoundButton kPanstwo { { 15, 147, 43, 43 }, 21 };
inline constexpr RoundButton kPuzzle { { 18, 211, 43, 43 }, 21 };
inline constexpr RoundButton kMapy { { 18, 283, 43, 43 }, 21 };
inline constexpr RoundButton kWielcy { { 19, 347, 43, 43 }, 21 };
inline constexpr RoundButton kAutorzy { { 26, 413, 25, 25 }, 12 };
inline constexpr RoundButton kPomoc { { 26, 455, 25, 25 }, 12 };

} // namespace lumora::layouts
