// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's style: the platform's own, except that the focus of the
// standard controls (radio buttons, check boxes) is shown with the same ring
// as the program's own controls, not the faint outline most styles draw.
//
//   app.setStyle(ui::makeFocusStyle());

class QStyle;

namespace lumora::ui {

QStyle* makeFocusStyle();

} // namespace lumora::ui
