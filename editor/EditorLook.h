// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours of Lumora (the green of its boards and buttons, the cream of
// its plates) as one style sheet for the editor's window.

#include <QString>

namespace lumora::editor {

QString editorStyleSheet();

} // namespace lumora::editor
