// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells a control's clicks from its other mouse events. A click is a left
// press and a left release over the same control. The platform reports a
// double click as press, release, double-click, release: only the first
// pair is a click, so a double click counts once, as pupils mean it.
//
//   void mousePressEvent(QMouseEvent* e) override { m_click.press(e); }
//   void mouseDoubleClickEvent(QMouseEvent*) override { m_click.doubleClick(); }
//   void mouseReleaseEvent(QMouseEvent* e) override { if (m_click.release(e, rect())) emit clicked(); }

#include <QMouseEvent>
#include <QRect>

namespace lumora::ui {

class ClickTracker {
public:
    void press(const QMouseEvent* e) { m_pressed = e->button() == Qt::LeftButton; }
    // The second press of a double click starts no click.
    void doubleClick() { m_pressed = false; }
    // True when this release ends a click inside area.
    bool release(const QMouseEvent* e, const QRect& area)
    {
        const bool wasPressed = m_pressed;
        if (e->button() == Qt::LeftButton)
            m_pressed = false;
        return wasPressed && e->button() == Qt::LeftButton && area.contains(e->position().toPoint());
    }

private:
    bool m_pressed = false;
};

} // namespace lumora::ui
