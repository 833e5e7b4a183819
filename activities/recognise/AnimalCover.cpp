// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/recognise/AnimalCover.h"

#include <QPainter>

namespace lumora::gdzie {

QRect tileInPicture(int tile)
{
    return Grid.cellInPicture(tile);
}

QRect tileOnCover(int tile)
{
    return Grid.cellOnBoard(tile);
}

QRect pictureOnCover()
{
    return Grid.pictureOnBoard();
}

int tileAt(int x, int y)
{
    return Grid.cellAt(x, y);
}

void coverPicture(QImage& cover)
{
    // The polygon (0,0)-(385,0)-(385,257)-(0,257) is filled grey and outlined
    // with a one-pixel black pen; its bottom edge lies just below the image.
    QPainter painter(&cover);
    painter.fillRect(cover.rect(), QColor::fromRgb(CoverGrey));
    const QColor black = QColor::fromRgb(CoverOutline);
    painter.fillRect(QRect(0, 0, CoverWidth, 1), black);
    painter.fillRect(QRect(0, 0, 1, CoverHeight), black);
    painter.fillRect(QRect(CoverWidth - 1, 0, 1, CoverHeight), black);
}

void showTile(QImage& cover, const QImage& picture, int tile)
{
    Grid.drawCell(cover, picture, tile, tile);
}

void showWholePicture(QImage& cover, const QImage& picture)
{
    Grid.drawWholePicture(cover, picture);
}

} // namespace lumora::gdzie
