// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Geometry and drawing of the covered picture of the recognition game. The
// picture (384 x 256) is divided into 8 x 8 tiles of 48 x 32, numbered 0..63
// in reading order. It is drawn on the cover image (386 x 257) one pixel in
// from the left and the top, so it covers x 1..384 and y 1..256.

#include "activities/PictureGrid.h"

#include <QImage>
#include <QRect>

namespace lumora::gdzie {

// Eight columns and rows of 48 x 32, one pixel in from the cover's corner.
constexpr PictureGrid Grid { 8, 8, 48, 32, 1 };
constexpr int TileColumns = Grid.columns;
constexpr int TileRows = Grid.rows;
constexpr int TileCount = Grid.cellCount();
constexpr int CoverWidth = 386;
constexpr int CoverHeight = 257;

// The grey of the cover and the black of its outline.
constexpr QRgb CoverGrey = 0xFF808080;
constexpr QRgb CoverOutline = 0xFF000000;

// Where tile t lies in the picture, and where it is drawn on the cover.
QRect tileInPicture(int tile);
QRect tileOnCover(int tile);
// The tile under cover point (x, y); -1 outside the drawn picture.
int tileAt(int x, int y);
// Where the whole picture is drawn on the cover.
QRect pictureOnCover();

// Hides the whole picture: a grey polygon over the image with a black
// outline along its left, top and right edges.
void coverPicture(QImage& cover);
// Copies tile t of the picture to its place on the cover.
void showTile(QImage& cover, const QImage& picture, int tile);
// Draws the whole picture on the cover.
void showWholePicture(QImage& cover, const QImage& picture);

} // namespace lumora::gdzie
