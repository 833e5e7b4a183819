// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the end-to-end tests and the start-up benchmarks: prints
// LUMORA_PAINTED once, when the main window's background has first been
// painted with its picture. main() installs it only when LUMORA_REPORT_PAINT
// is set; otherwise the window carries nothing of it.
//
//   if (qEnvironmentVariableIsSet("LUMORA_REPORT_PAINT"))
//       shell::reportFirstPaint(mainWindow->ImTlo);

namespace lumora::ui {
class ImageControl;
}

namespace lumora::shell {

void reportFirstPaint(ui::ImageControl* background);

} // namespace lumora::shell
