// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one look of the keyboard focus in the program: a black, a white and a
// dashed black line, three pixels drawn just inside a rectangle, so that it
// shows on dark pictures and light ones alike. Controls draw it in their
// own paint handler, over what they show, and never into a picture they
// hold: the pictures stay as the activities and the transitions left them.
//
// The ring is shown only once the pupil has used the keyboard, and a mouse
// click hides it again (as browsers do with :focus-visible): to a pupil
// who only clicks, a ring on an answer looks like a suggested answer.
//
//   if (hasFocus() && ui::focusRingsShown()) ui::drawFocusRing(p, rect());

#include <QRect>

class QPainter;

namespace lumora::ui {

// The width of the ring's three lines.
inline constexpr int kFocusRingWidth = 3;

void drawFocusRing(QPainter& p, const QRect& r);
// The same three lines as circles inside a round control (a round button's
// hot spot, whose corners belong to what lies beneath it).
void drawRoundFocusRing(QPainter& p, const QRect& r);

// Whether the focused control shows its ring now. False at start.
bool focusRingsShown();
// Set by the keyboard (true) and the mouse (false); the focused control is
// drawn anew when it changes.
void showFocusRings(bool on);

} // namespace lumora::ui
