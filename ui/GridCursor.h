// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A cursor over a grid of cells, moved by the arrow keys: the keyboard's way
// over the puzzle board and the covered picture. It stops at the edges.
//
//   GridCursor c { 6, 4 };
//   c.move(Qt::Key_Right); c.cell(); // 2: column 1 of row 0

#include <Qt>

namespace lumora::ui {

struct GridCursor {
    int columns = 1;
    int rows = 1;
    int column = 0;
    int row = 0;

    // Moves one cell for an arrow key, Home/End to the row's ends; true when
    // the key was one of these (also when the cursor stood at the edge).
    bool move(int key)
    {
        switch (key) {
        case Qt::Key_Left: column = column > 0 ? column - 1 : 0; return true;
        case Qt::Key_Right: column = column < columns - 1 ? column + 1 : columns - 1; return true;
        case Qt::Key_Up: row = row > 0 ? row - 1 : 0; return true;
        case Qt::Key_Down: row = row < rows - 1 ? row + 1 : rows - 1; return true;
        case Qt::Key_Home: column = 0; return true;
        case Qt::Key_End: column = columns - 1; return true;
        default: return false;
        }
    }
    // The cell in reading order, from 0.
    int cell() const { return row * columns + column; }
};

} // namespace lumora::ui
