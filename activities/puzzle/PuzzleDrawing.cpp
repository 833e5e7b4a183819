// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/puzzle/PuzzleDrawing.h"

#include <QPainter>

namespace lumora::puzzle {

QRect boardSquare(int position)
{
    return Grid.cellOnBoard(position - 1);
}

QRect pictureSquare(int piece)
{
    return Grid.cellInPicture(piece - 1);
}

int positionAt(int x, int y)
{
    return Grid.cellAt(x, y) + 1;
}

QImage blankBoard()
{
    QImage board(BoardWidth, BoardHeight, QImage::Format_RGB32);
    board.fill(Qt::white);
    return board;
}

void drawPiece(QImage& board, const QImage& picture, int position, int piece)
{
    Grid.drawCell(board, picture, piece - 1, position - 1);
}

void drawWholePicture(QImage& board, const QImage& picture)
{
    Grid.drawWholePicture(board, picture);
}

void markPiece(QImage& board, int column, int row)
{
    const int left = PieceSize * column + BoardMargin;
    const int top = PieceSize * row + BoardMargin;
    const int last = PieceSize - 1;
    QPainter painter(&board);
    const QColor yellow = QColor::fromRgb(MarkColor);
    painter.fillRect(QRect(left, top, PieceSize, 1), yellow);
    painter.fillRect(QRect(left, top + last, PieceSize, 1), yellow);
    painter.fillRect(QRect(left, top, 1, PieceSize), yellow);
    painter.fillRect(QRect(left + last, top, 1, PieceSize), yellow);
}

} // namespace lumora::puzzle
