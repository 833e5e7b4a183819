// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches the pupil's keyboard and mouse for the whole program:
// - a key held down acts once: its repeats never reach a window, whether
//   the platform marks them as repeats or not (see HeldKeys);
// - the focus ring shows once the keyboard is used and hides at a click
//   (see focusRingsShown).
//
//   ui::watchInput(app);

#include <functional>

class QApplication;
class QKeyEvent;
class QObject;

namespace lumora::ui {

// A control with this property set to true (a text the pupil only reads)
// keeps scrolling while Up, Down, Page Up or Page Down is held.
inline constexpr char kScrollsWhileHeld[] = "lumoraScrollsWhileHeld";

void watchInput(QApplication& app);

// Whether the key press being handled is the one that brought the focus
// rings back (the keyboard was unseen until it): a Tab or an arrow then
// only shows where the keyboard is. False without the watch.
bool keyRevealedFocus();

// How long a release waits to be known as the pupil lifting the key: a held
// key's repeat comes as a release and a press at once.
inline constexpr int kReleaseSettleMs = 30;

// Runs `act` (while `context` lives) once the key `release` lets go of is
// known to be up: a release that a press of the same key follows at once is
// only the key being held, and `act` never runs for it. Without the watch
// (a test that drives a window alone) `act` runs at once.
void afterRealRelease(const QKeyEvent& release, QObject* context, std::function<void()> act);

} // namespace lumora::ui
