// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the body of one of our controls' event handlers (paint, show, mouse)
// so that nothing it throws unwinds through Qt, which is built without
// exception support: an error is caught here, before control returns to Qt,
// and reported once the event is over, since a message box can't open
// inside a paint. The application's last-resort report stays for code that
// has no such guard.
//
//   void ImageControl::paintEvent(QPaintEvent* e)
//   {
//       ui::guardedEvent([&] { /* may load the picture, which may fail */ });
//   }

#include <functional>

namespace lumora::ui {

void guardedEvent(const std::function<void()>& body);

} // namespace lumora::ui
