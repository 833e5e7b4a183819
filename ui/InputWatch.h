// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches the pupil's keyboard and mouse for the whole program:
// - a key held down acts once: its repeats never reach a window, whether
//   the platform marks them as repeats or not (see HeldKeys);
// - the focus ring shows once the keyboard is used and hides at a click
//   (see focusRingsShown).
//
//   ui::watchInput(app);

class QApplication;

namespace lumora::ui {

// A control with this property set to true (a text the pupil only reads)
// keeps scrolling while Up, Down, Page Up or Page Down is held.
inline constexpr char kScrollsWhileHeld[] = "lumoraScrollsWhileHeld";

void watchInput(QApplication& app);

} // namespace lumora::ui
