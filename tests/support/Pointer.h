// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Clicks as the window system delivers them: through the control's window,
// so that Qt itself picks the control under the point (hidden controls,
// masks and controls lying on top count) and turns a quick second press
// into press, release, double-click, release. The window must be shown.

#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace lumora::test {

inline QPoint pointInWindow(const QWidget* control, QPoint pos)
{
    return control->mapTo(control->window(), pos);
}

inline void windowClick(QWidget* control, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(control->window()->windowHandle(), button, {}, pointInWindow(control, pos));
}

inline void windowDoubleClick(QWidget* control, QPoint pos)
{
    QTest::mouseDClick(control->window()->windowHandle(), Qt::LeftButton, {}, pointInWindow(control, pos));
}

} // namespace lumora::test
