// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Types text into a widget a character at a time, Polish letters included,
// which QTest::keyClicks can't send: each character as a key press and
// release carrying it as text (a blank as the space bar).
//
//   typeText(edit, QStringLiteral("żółw"));

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace lumora::test {

inline void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        const int key = c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace lumora::test
