// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for the naturalists' cards: pictures drawn as old engravings,
// in dark ink on cream paper, with fine hatching for shade and a laurel
// round a medallion. Only line art is used, so that no picture pretends
// to be a likeness of a person.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace artgen {

namespace Ink {
inline const QColor sepia{0x3a, 0x24, 0x14};
inline const QColor green{0x1c, 0x48, 0x28};
inline const QColor paper{0xf6, 0xec, 0xd2};
inline const QColor paperDeep{0xe2, 0xcf, 0xa4};
inline const QColor leafTint{0xd8, 0xe2, 0xb8};
} // namespace Ink

// The card itself: aged paper with a double ruled border, w x h pixels.
void engravedCard(QPainter &p, int w, int h);

// Parallel lines across an area at an angle (degrees), as an engraver
// shades: the closer the lines, the darker the area looks.
void hatch(QPainter &p, const QPainterPath &area, qreal angleDeg, qreal spacing, qreal width,
           const QColor &ink);

// A shape filled with a colour (paper by default) and outlined in ink.
void inked(QPainter &p, const QPainterPath &shape, qreal width, const QColor &ink = Ink::sepia,
           const QColor &fill = Ink::paper);

// A line drawn over a thin band of paper, so that it stays clean where it
// crosses hatching.
void cleanLine(QPainter &p, const QPainterPath &line, qreal width, const QColor &ink = Ink::sepia);

// A pointed leaf: centre, length, angle in degrees (0 points right).
QPainterPath leafPath(QPointF centre, qreal length, qreal angleDeg, qreal breadth = 0.28);

// The round medallion: a hatched disc of the given radius inside a double
// beaded ring, and a laurel wreath round it tied with a ribbon below.
// pictureArea() is the disc the symbol may be drawn in.
void medallionFrame(QPainter &p, QPointF centre, qreal radius);
QPainterPath pictureArea(QPointF centre, qreal radius);

// The caption below the medallion: the name on one or two lines, a small
// divider and the years, each shrunk only as far as it must to fit.
void caption(QPainter &p, const QRectF &area, const QStringList &nameLines, const QString &years);

} // namespace artgen
