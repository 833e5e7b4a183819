// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace lumora::ui {

namespace {

bool g_ringsShown = false;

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

bool focusRingsShown()
{
    return g_ringsShown;
}

void showFocusRings(bool on)
{
    if (on == g_ringsShown)
        return;
    g_ringsShown = on;
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return;
    w->update();
    // A ring drawn around a control, outside it, lies on its parent.
    if (QWidget* parent = w->parentWidget()) {
        const int m = kFocusRingWidth + 1;
        parent->update(w->geometry().adjusted(-m, -m, m, m));
    }
}

} // namespace lumora::ui
