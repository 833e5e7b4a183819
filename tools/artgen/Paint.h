// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared palette and drawing helpers, so that every picture of the program
// has the same look: deep forest greens, leaf greens, warm cream plates,
// soft gradients and small leaf ornaments.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace artgen {

namespace Palette {
inline const QColor forestDeep{0x0c, 0x33, 0x12};
inline const QColor forestDark{0x00, 0x40, 0x00};
inline const QColor forest{0x1b, 0x65, 0x24};
inline const QColor leaf{0x3e, 0x8e, 0x41};
inline const QColor leafLight{0x7c, 0xc2, 0x6b};
inline const QColor leafPale{0xc6, 0xe8, 0xb0};
inline const QColor cream{0xff, 0xf8, 0xe1};
inline const QColor creamDeep{0xf2, 0xe6, 0xbf};
inline const QColor gold{0xe8, 0xc1, 0x5a};
inline const QColor bark{0x6d, 0x4c, 0x2f};
inline const QColor skyTop{0x8f, 0xcf, 0xf0};
inline const QColor skyLow{0xe9, 0xf7, 0xee};
inline const QColor sea{0x9f, 0xd3, 0xee};
inline const QColor seaDeep{0x2f, 0x7f, 0xc0};
} // namespace Palette

// A fresh 32-bit picture of the given size, filled with a colour.
QImage newCanvas(int w, int h, const QColor &fill = QColor(0x08, 0x2a, 0x0c));

// A painter with antialiasing and smooth pixmap transforms switched on.
void prepare(QPainter &p);

// Fills a rectangle with a vertical gradient between two colours.
void verticalGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom,
                      qreal radius = 0);

// The program's board: a deep green, softly lit background with a fine
// darker edge, used behind every activity window.
void board(QPainter &p, const QRectF &r, qreal radius = 10);

// A rounded plate with a soft shadow, a fill gradient and a thin rim.
void plate(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
           const QColor &rim, qreal rimWidth = 1.5, bool shadow = true);

// A cream text plate for black or red text.
void creamPlate(QPainter &p, const QRectF &r, qreal radius = 8);

// A dark inset strip under white text.
void darkStrip(QPainter &p, const QRectF &r, qreal radius = 6);

// A light frame around a rectangle that a control will cover exactly.
void lightFrame(QPainter &p, const QRectF &inner, qreal margin, qreal radius = 6);

// One leaf: centre, length, angle in degrees (0 points right), colour.
void leafShape(QPainter &p, QPointF centre, qreal length, qreal angleDeg, const QColor &c,
               bool vein = true);

// A short vine: a curved stem from a to b with leaves along it.
void vine(QPainter &p, QPointF a, QPointF b, qreal bend, int leaves, qreal leafLength,
          const QColor &stem, const QColor &leafColour);

// Fonts with Polish letters, loaded from the DejaVu files of the system.
QFont sansFont(qreal pixelSize, bool bold = true);
QFont serifFont(qreal pixelSize, bool bold = true);
QFont condensedFont(qreal pixelSize, bool bold = true);
bool loadFonts();

// Text with a soft shadow below it.
void shadowedText(QPainter &p, const QRectF &r, int flags, const QString &text,
                  const QColor &colour, const QColor &shadow = QColor(0, 0, 0, 110),
                  qreal offset = 1.2);

// Saves a picture as a baseline three-component JPEG (quality 90).
bool saveJpeg(const QImage &img, const QString &path);
bool savePng(const QImage &img, const QString &path);

} // namespace artgen
