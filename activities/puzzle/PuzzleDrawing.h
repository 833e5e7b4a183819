// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Geometry and drawing of the puzzle board. The picture (384 x 256) is cut
// into 6 x 4 squares of 64 pixels; positions and pieces are numbered 1..24
// in reading order. Position p is drawn on the board image (393 x 265) with
// a 4-pixel margin, so the squares cover x 4..387 and y 4..259.

#include "activities/PictureGrid.h"

#include <QImage>
#include <QRect>

namespace lumora::puzzle {

constexpr int Columns = 6;
constexpr int Rows = 4;
constexpr int PieceCount = Columns * Rows;
constexpr int PieceSize = 64;
constexpr int BoardMargin = 4;
constexpr int BoardWidth = 393;
constexpr int BoardHeight = 265;
// Its cells are numbered from 0: cell k - 1 is position (or piece) k.
constexpr PictureGrid Grid { Columns, Rows, PieceSize, PieceSize, BoardMargin };

inline int columnOf(int k) { return (k - 1) % Columns; }
inline int rowOf(int k) { return (k - 1) / Columns; }

// Where position p lies on the board image.
QRect boardSquare(int position);
// Where piece q lies in the picture.
QRect pictureSquare(int piece);
// The position under board point (x, y); 0 outside the drawn squares.
int positionAt(int x, int y);

// A fresh board image: light margins around an empty board.
QImage blankBoard();
// Copies piece `piece` of the picture to position `position` of the board.
void drawPiece(QImage& board, const QImage& picture, int position, int piece);
// Draws the whole picture over the board squares (the solved picture).
void drawWholePicture(QImage& board, const QImage& picture);
// The yellow outline of a picked position: a one-pixel frame along the edge
// of its square, which redrawing the position erases.
void markPiece(QImage& board, int column, int row);

// The colour of the outline.
constexpr QRgb MarkColor = 0xFFFFFF00;

} // namespace lumora::puzzle
