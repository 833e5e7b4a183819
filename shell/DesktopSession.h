// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Both programs show windows, so they need a desktop session. Started from
// a terminal without one (over ssh, with sudo, on a text console), Qt would
// end them with its own English message and an abort; instead they say in
// Polish, with the English beside it, what they need, and end with exit
// status 1.
//
//   int main(int argc, char** argv)
//   {
//       requireDesktopSession("lumora");     // before the application object
//       QApplication app(argc, argv);
//       desktopSessionFound();

#include <QString>

namespace lumora {

// The exit status of a program started without a desktop session.
constexpr int kNoDesktopExitCode = 1;

// The message printed on the terminal, naming the program.
QString noDesktopMessage(const char* program);

// Ends the program with the message when no display is named (neither
// DISPLAY nor WAYLAND_DISPLAY, and no platform chosen through
// QT_QPA_PLATFORM); otherwise watches the application object's start, which
// can still fail (a display named but out of reach), for the same message.
// On Windows, where there is always a desktop, it chooses the FreeType font
// engine instead, unless QT_QPA_PLATFORM names a platform.
void requireDesktopSession(const char* program);

// Stops the watching once the application object exists.
void desktopSessionFound();

} // namespace lumora
