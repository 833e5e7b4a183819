// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture cut into a grid of equal cells, numbered from 0 in reading
// order, and drawn on a board image at an offset from its top-left corner:
// the puzzle's 24 squares and the recognition game's 64 tiles.
//
//   constexpr PictureGrid grid { 6, 4, 64, 64, 4 };
//   grid.drawCell(board, picture, 0, 5); // the picture's cell 0 on board cell 5

#include <QImage>
#include <QRect>

namespace lumora {

struct PictureGrid {
    int columns;
    int rows;
    int cellWidth;
    int cellHeight;
    int offset; // from the board's left and top edges to the picture

    constexpr int cellCount() const { return columns * rows; }
    // Where cell `cell` lies in the picture, and where it is drawn on the board.
    QRect cellInPicture(int cell) const;
    QRect cellOnBoard(int cell) const;
    // Where the whole picture is drawn on the board.
    QRect pictureOnBoard() const;
    // The cell under board point (x, y); -1 outside the drawn picture.
    int cellAt(int x, int y) const;
    // Copies the picture's cell `from` to the board's cell `to`, pixel for pixel.
    void drawCell(QImage& board, const QImage& picture, int from, int to) const;
    // Draws the whole picture over the board's cells.
    void drawWholePicture(QImage& board, const QImage& picture) const;
};

} // namespace lumora
