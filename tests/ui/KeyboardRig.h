// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the keyboard in the program's own controls share: a
// dialog that counts Return and Escape, an active window, a pixel of a
// control as drawn, and keys as the window system hands them over.

#include "ui/Accessible.h"
#include "ui/ArrowNavigation.h"
#include "ui/ColorButton.h"
#include "ui/FocusRing.h"
#include "ui/Form.h"
#include "ui/Gauge.h"
#include "ui/GridCursor.h"
#include "ui/HeldKeys.h"
#include "ui/ImageControl.h"
#include "ui/InputWatch.h"
#include "ui/Label.h"
#include "ui/PopupMenu.h"
#include "ui/CheckBox.h"
#include "ui/RadioGroup.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace lumora::ui;

namespace lumora::test {

class DialogForm : public Form {
public:
    DialogForm()
        : Form(nullptr, Kind::Dialog)
    {
    }
    int accepts = 0, cancels = 0;

protected:
    void FormAccept() override { ++accepts; }
    void FormCancel() override { ++cancels; }
};

// A window whose focus works as on a desktop: shown and active.
inline void activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QColor pixelOf(QWidget* w, QPoint p)
{
    return w->grab().toImage().pixelColor(p);
}

// A key as the window system hands it to a window: X11 repeats a held key
// as a release and a press with one time stamp, mostly not marked as
// repeats. The key goes to the window, which passes it to its focus.
inline void windowKey(QWidget* w, bool press, int key, quint64 timestamp, bool autoRepeat = false)
{
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 36, 0, 0, QString(),
        autoRepeat);
    e.setTimestamp(timestamp);
    QCoreApplication::sendEvent(w->window()->windowHandle(), &e);
}

} // namespace lumora::test
