// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's application object, at a scale at which the panel fits the
// screen. On a small screen with a large desktop scale (1024 x 768 at 1.5)
// the 800 x 572 panel would be drawn partly off the screen, with the close
// hot spot out of reach; the program then draws at the largest scale that
// fits, down to 1. Qt fixes the scale when the application object is made,
// so a scale that does not fit makes the object again with a correcting
// QT_SCALE_FACTOR.
//
//   std::unique_ptr<ui::Application> app = shell::startApplication(argc, argv);

#include "ui/ErrorReport.h"

#include <memory>

namespace lumora::shell {

std::unique_ptr<ui::Application> startApplication(int& argc, char** argv);

} // namespace lumora::shell
