// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lumora's help at its part about making sets, opened in the desktop's web
// browser; without a browser, or without the help, the teacher is told
// where the file is.

class QWidget;

namespace lumora::editor {

void openEditorHelp(QWidget* parent);

} // namespace lumora::editor
