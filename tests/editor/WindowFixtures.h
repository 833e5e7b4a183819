// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor's window tests share.

#include <QString>

namespace lumora::editor {
class EditorWindow;
}

namespace editortest {

// Adds `count` photos (800 x 600, each its own colour) through the window
// as a drop would, and waits until they are read in the background.
void addPhotos(lumora::editor::EditorWindow& window, const QString& dir, int count);

} // namespace editortest
