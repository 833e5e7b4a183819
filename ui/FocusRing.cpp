// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <QPainter>

namespace lumora::ui {

namespace {

// Three one-pixel lines, each one pixel further inside: black, white and
// dashed black. `inset` is how far the outer line lies inside r.
template<typename Draw>
void drawRing(QPainter& p, const QRect& r, int inset, Draw draw)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    draw(r.adjusted(inset, inset, -1 - inset, -1 - inset));
    p.setPen(QPen(Qt::white, 1));
    draw(r.adjusted(inset + 1, inset + 1, -2 - inset, -2 - inset));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    draw(r.adjusted(inset + 2, inset + 2, -3 - inset, -3 - inset));
    p.restore();
}

} // namespace

void drawFocusRing(QPainter& p, const QRect& r)
{
    drawRing(p, r, 0, [&p](const QRect& q) { p.drawRect(q); });
}

void drawRoundFocusRing(QPainter& p, const QRect& r)
{
    // One pixel in, so that the outer circle stays within the round mask.
    drawRing(p, r, 1, [&p](const QRect& q) { p.drawEllipse(q); });
}

} // namespace lumora::ui
