// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window's Delete and Ctrl+↑/↓ do on the page that is shown: each
// page of the editor ("Obrazki", "Pytania") removes and moves its own
// items, so a picture out of sight is never removed or moved by them.
//
//   if (EditorPage* page = currentPage(); page->canMove(-1))
//       page->moveCurrent(-1);

#include <QString>

namespace lumora::editor {

class EditorPage {
public:
    virtual ~EditorPage() = default;

    // The text of the window's remove action for this page's items.
    virtual QString removeText() const = 0;
    virtual bool canRemove() const = 0;
    virtual void removeCurrent() = 0;
    // Whether the current item can go `delta` places up (-1) or down (1).
    virtual bool canMove(int delta) const = 0;
    virtual void moveCurrent(int delta) = 0;
    // Another source under the current item (a picture's photo); pages
    // without one say no.
    virtual bool canReplace() const { return false; }
    virtual void replaceCurrent() { }
};

} // namespace lumora::editor
