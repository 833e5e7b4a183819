// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/PictureGrid.h"

#include <QPainter>

namespace lumora {

QRect PictureGrid::cellInPicture(int cell) const
{
    return { cellWidth * (cell % columns), cellHeight * (cell / columns), cellWidth, cellHeight };
}

QRect PictureGrid::cellOnBoard(int cell) const
{
    return cellInPicture(cell).translated(offset, offset);
}

QRect PictureGrid::pictureOnBoard() const
{
    return { offset, offset, columns * cellWidth, rows * cellHeight };
}

int PictureGrid::cellAt(int x, int y) const
{
    if (!pictureOnBoard().contains(x, y))
        return -1;
    return (y - offset) / cellHeight * columns + (x - offset) / cellWidth;
}

void PictureGrid::drawCell(QImage& board, const QImage& picture, int from, int to) const
{
    QPainter painter(&board);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(cellOnBoard(to).topLeft(), picture, cellInPicture(from));
}

void PictureGrid::drawWholePicture(QImage& board, const QImage& picture) const
{
    QPainter painter(&board);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(pictureOnBoard().topLeft(), picture, QRect(QPoint(0, 0), pictureOnBoard().size()));
}

} // namespace lumora
