// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/recognise/AnimalCover.h"

#include <QPainter>

namespace lumora::gdzie {

QRect tileInPicture(int tile)
{
    return { TileWidth * (tile % TileColumns), TileHeight * (tile / TileColumns), TileWidth, TileHeight };
}

QRect tileOnCover(int tile)
{
    return tileInPicture(tile).translated(PictureOffset, PictureOffset);
}

QRect pictureOnCover()
{
    return { PictureOffset, PictureOffset, TileColumns * TileWidth, TileRows * TileHeight };
}

int tileAt(int x, int y)
{
    if (!pictureOnCover().contains(x, y))
        return -1;
    const int column = (x - PictureOffset) / TileWidth;
    const int row = (y - PictureOffset) / TileHeight;
    return row * TileColumns + column;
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
    QPainter painter(&cover);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(tileOnCover(tile).topLeft(), picture, tileInPicture(tile));
}

void showWholePicture(QImage& cover, const QImage& picture)
{
    QPainter painter(&cover);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(pictureOnCover().topLeft(), picture, QRect(QPoint(0, 0), pictureOnCover().size()));
}

} // namespace lumora::gdzie
