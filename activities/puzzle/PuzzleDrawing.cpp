// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/puzzle/PuzzleDrawing.h"

#include <QPainter>

namespace lumora::puzzle {

QRect boardSquare(int position)
{
    return { BoardMargin + PieceSize * columnOf(position), BoardMargin + PieceSize * rowOf(position),
        PieceSize, PieceSize };
}

QRect pictureSquare(int piece)
{
    return { PieceSize * columnOf(piece), PieceSize * rowOf(piece), PieceSize, PieceSize };
}

int positionAt(int x, int y)
{
    const QRect board(BoardMargin, BoardMargin, Columns * PieceSize, Rows * PieceSize);
    if (!board.contains(x, y))
        return 0;
    const int column = (x - BoardMargin) / PieceSize;
    const int row = (y - BoardMargin) / PieceSize;
    return row * Columns + column + 1;
}

QImage blankBoard()
{
    QImage board(BoardWidth, BoardHeight, QImage::Format_RGB32);
    board.fill(Qt::white);
    return board;
}

void drawPiece(QImage& board, const QImage& picture, int position, int piece)
{
    QPainter painter(&board);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(boardSquare(position).topLeft(), picture, pictureSquare(piece));
}

void drawWholePicture(QImage& board, const QImage& picture)
{
    QPainter painter(&board);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(BoardMargin, BoardMargin), picture,
        QRect(0, 0, Columns * PieceSize, Rows * PieceSize));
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
