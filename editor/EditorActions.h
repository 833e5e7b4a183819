// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The actions of the editor's window as one table: the window makes its
// menus and tool bar from it and gives each action its handler by name.

#include <QKeySequence>
#include <QList>

namespace lumora::editor {

// Name, menu, text, shortcuts, hint, whether it is on the tool bar.
struct ActionRow {
    const char* name;
    const char* menu;
    const char* text;
    QList<QKeySequence> keys;
    const char* hint;
    bool toolBar;
};

QList<ActionRow> actionTable();

} // namespace lumora::editor
