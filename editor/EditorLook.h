// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours of Lumora (the green of its boards and buttons, the cream of
// its plates) as one style sheet for the editor's window.

#include <QString>

class QLabel;
class QWidget;

namespace lumora::editor {

QString editorStyleSheet();

// A heading over a field or list in the style sheet's green, naming the
// field it labels (its mnemonic moves the focus there).
QLabel* editorHeading(const QString& text, QWidget* buddy, QWidget* parent);

} // namespace lumora::editor
