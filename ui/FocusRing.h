// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one look of the keyboard focus in the program: a black, a white and a
// dashed black line, three pixels drawn just inside a rectangle, so that it
// shows on dark pictures and light ones alike. Controls draw it in their
// own paint handler, over what they show, and never into a picture they
// hold: the pictures stay as the activities and the transitions left them.

#include <QRect>

class QPainter;

namespace lumora::ui {

void drawFocusRing(QPainter& p, const QRect& r);
// The same three lines as circles inside a round control (a round button's
// hot spot, whose corners belong to what lies beneath it).
void drawRoundFocusRing(QPainter& p, const QRect& r);

} // namespace lumora::ui
