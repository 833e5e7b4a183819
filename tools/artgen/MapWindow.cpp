// SPDX-License-Identifier: GPL-3.0-or-later
#include "MapWindow.h"

#include "Paint.h"
#include "WorldShapes.h"

#include <QPainterPath>
#include <QtMath>

#include <limits>
#include <utility>

namespace artgen {

namespace {

enum class TileKind { Continent, Antarctica, Arctic, Poland, AllLands, Seas };

// One tile per region, under the region's click area; the name is printed
// small below the tile.
struct RegionTile {
    QRectF area;
    TileKind kind;
    Landmass landmass;
    const char *label;
};

const RegionTile kTiles[] = {
    {QRectF(398, 112, 49, 49), TileKind::Continent, Landmass::Asia, "Azja"},
    {QRectF(16, 112, 49, 49), TileKind::Antarctica, Landmass::Antarctica, "Antarktyda"},
    {QRectF(16, 184, 49, 49), TileKind::Continent, Landmass::NorthAmerica, "Ameryka Płn."},
    {QRectF(16, 256, 49, 49), TileKind::Continent, Landmass::SouthAmerica, "Ameryka Płd."},
    {QRectF(398, 40, 49, 49), TileKind::Continent, Landmass::Africa, "Afryka"},
    {QRectF(16, 40, 49, 49), TileKind::Continent, Landmass::Europe, "Europa"},
    {QRectF(398, 184, 49, 49), TileKind::Continent, Landmass::Australia, "Australia"},
    {QRectF(88, 256, 49, 49), TileKind::Arctic, Landmass::Europe, "Arktyka"},
    {QRectF(398, 256, 49, 49), TileKind::Poland, Landmass::Europe, "Polska"},
    {QRectF(278, 256, 99, 49), TileKind::AllLands, Landmass::Europe, "Lądy całej Ziemi"},
    {QRectF(158, 256, 99, 49), TileKind::Seas, Landmass::Europe, "Morza i oceany"},
};

const Landmass kAllLandmasses[] = {Landmass::Asia,         Landmass::Antarctica, Landmass::NorthAmerica,
                                   Landmass::SouthAmerica, Landmass::Africa,     Landmass::Europe,
                                   Landmass::Australia};

const QColor kLand(0x4c, 0xa4, 0x3e);
const QColor kLandEdge(0x1f, 0x5a, 0x1c);
const QColor kIce(0xf4, 0xfa, 0xff);

// Squeezes longitudes by the cosine of the middle latitude so that a
// single continent keeps a familiar shape, then fits it into a rectangle.
QVector<QPolygonF> fitted(const QVector<QPolygonF> &shapes, const QRectF &into)
{
    qreal minLat = 90, maxLat = -90;
    for (const QPolygonF &s : shapes)
        for (const QPointF &pt : s) {
            minLat = qMin(minLat, pt.y());
            maxLat = qMax(maxLat, pt.y());
        }
    const qreal k = qCos(qDegreesToRadians((minLat + maxLat) / 2));
    QVector<QPolygonF> projected;
    QRectF box;
    for (const QPolygonF &s : shapes) {
        QPolygonF out;
        for (const QPointF &pt : s)
            out << QPointF(pt.x() * k, -pt.y());
        box = box.isNull() ? out.boundingRect() : box.united(out.boundingRect());
        projected << out;
    }
    const qreal scale = qMin(into.width() / box.width(), into.height() / box.height());
    const QPointF offset = into.center() - box.center() * scale;
    for (QPolygonF &s : projected)
        for (QPointF &pt : s)
            pt = pt * scale + offset;
    return projected;
}

// Equirectangular world map filling a rectangle.
QPolygonF onWorld(const QPolygonF &s, const QRectF &into)
{
    QPolygonF out;
    for (const QPointF &pt : s)
        out << QPointF(into.left() + (pt.x() + 180) / 360 * into.width(),
                       into.top() + (90 - pt.y()) / 180 * into.height());
    return out;
}

// Azimuthal view round a pole; radius in degrees from the pole mapped to
// the given pixel radius.
QPolygonF polar(const QPolygonF &s, QPointF centre, qreal pixelsPerDegree, bool north)
{
    QPolygonF out;
    for (const QPointF &pt : s) {
        const qreal r = (north ? 90 - pt.y() : 90 + pt.y()) * pixelsPerDegree;
        const qreal a = qDegreesToRadians(pt.x());
        out << (north ? centre + QPointF(r * qSin(a), r * qCos(a))
                      : centre + QPointF(r * qSin(a), -r * qCos(a)));
    }
    return out;
}

void drawLand(QPainter &p, const QVector<QPolygonF> &shapes, const QColor &fill, const QColor &edge,
              qreal edgeWidth = 0.8)
{
    p.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    for (const QPolygonF &s : shapes)
        p.drawPolygon(s);
}

QVector<QPolygonF> allLand()
{
    QVector<QPolygonF> all;
    for (Landmass m : kAllLandmasses)
        all += landmass(m);
    all += otherIslands();
    return all;
}

void tileBase(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    plate(p, r, 6, top, bottom, QColor(0xfa, 0xf6, 0xe0), 1.2);
}

// The two world-wide regions share one map: the sea and the land change
// colours, and the tile stays clipped to its rounded corners afterwards.
void worldMapTile(QPainter &p, const QRectF &r, std::pair<QColor, QColor> sea, std::pair<QColor, QColor> land,
    qreal edgeWidth)
{
    tileBase(p, r, sea.first, sea.second);
    QPainterPath clip;
    clip.addRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    p.setClipPath(clip);
    QVector<QPolygonF> shapes;
    for (const QPolygonF &s : allLand())
        shapes << onWorld(s, r.adjusted(3, 2, -3, -1));
    drawLand(p, shapes, land.first, land.second, edgeWidth);
}

void drawTile(QPainter &p, const RegionTile &t)
{
    const QRectF r = t.area;
    p.save();
    switch (t.kind) {
    case TileKind::Continent: {
        tileBase(p, r, QColor(0xcd, 0xec, 0xfa), QColor(0x8c, 0xca, 0xea));
        QPainterPath clip;
        clip.addRoundedRect(r, 6, 6);
        p.setClipPath(clip);
        drawLand(p, fitted(landmass(t.landmass), r.adjusted(5, 5, -5, -5)), kLand, kLandEdge);
        break;
    }
    case TileKind::Antarctica: {
        tileBase(p, r, QColor(0x9c, 0xcf, 0xf0), QColor(0x4e, 0x98, 0xd0));
        QVector<QPolygonF> shape = landmass(Landmass::Antarctica);
        // Drop the two points that close the band at the pole.
        QPolygonF coast = shape.first();
        coast.remove(coast.size() - 2, 2);
        p.setPen(QPen(QColor(0x5a, 0x86, 0xa8), 0.9));
        p.setBrush(kIce);
        p.drawPolygon(polar(coast, r.center() + QPointF(0, 1), 0.9, false));
        break;
    }
    case TileKind::Arctic: {
        tileBase(p, r, QColor(0xcd, 0xec, 0xfa), QColor(0x8c, 0xca, 0xea));
        const QPointF c = r.center();
        const qreal radius = 21.5;
        const qreal ppd = radius / 38.0;
        QPainterPath disc;
        disc.addEllipse(c, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6a, 0xb4, 0xe6));
        p.drawPath(disc);
        p.setClipPath(disc);
        QVector<QPolygonF> north;
        for (Landmass m : {Landmass::Asia, Landmass::NorthAmerica, Landmass::Europe})
            for (const QPolygonF &s : landmass(m))
                north << polar(s, c, ppd, true);
        drawLand(p, north, kLand, kLandEdge, 0.6);
        // The ice of the polar sea.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 215));
        p.drawEllipse(c, 10 * ppd * 1.3, 10 * ppd * 1.2);
        p.setClipping(false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Palette::cream, 1.2));
        p.drawEllipse(c, radius, radius);
        break;
    }
    case TileKind::Poland: {
        tileBase(p, r, QColor(0xe8, 0xf4, 0xd6), QColor(0xc4, 0xe0, 0xa8));
        const QPolygonF shape = fitted({polandOutline()}, r.adjusted(4, 6, -4, -6)).first();
        // Filled in the colours of the flag: white above, red below.
        QPainterPath path;
        path.addPolygon(shape);
        path.closeSubpath();
        p.setClipPath(path);
        const QRectF box = shape.boundingRect();
        p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2 + 0.5), Qt::white);
        p.fillRect(QRectF(box.left(), box.center().y(), box.width(), box.height() / 2 + 1),
                   QColor(0xdc, 0x14, 0x3c));
        p.setClipping(false);
        p.setPen(QPen(QColor(0x3a, 0x3a, 0x3a), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        break;
    }
    case TileKind::AllLands:
        worldMapTile(p, r, { QColor(0xd8, 0xf0, 0xfa), QColor(0xa8, 0xd8, 0xf0) },
            { QColor(0x3e, 0xa0, 0x34), QColor(0x1f, 0x5a, 0x1c) }, 0.6);
        break;
    case TileKind::Seas: {
        worldMapTile(p, r, { QColor(0x3a, 0x8e, 0xd4), QColor(0x1c, 0x5a, 0xa0) },
            { QColor(0xe6, 0xdc, 0xb4), QColor(0xb0, 0xa0, 0x70) }, 0.5);
        // Little waves on the oceans.
        p.setPen(QPen(QColor(255, 255, 255, 190), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QPointF waves[] = {{r.left() + 36, r.top() + 30}, {r.left() + 12, r.top() + 20},
                                 {r.left() + 84, r.top() + 33}, {r.left() + 58, r.top() + 41}};
        for (const QPointF &w : waves) {
            QPainterPath wave(w);
            wave.quadTo(w + QPointF(2, -2.5), w + QPointF(4, 0));
            wave.quadTo(w + QPointF(6, 2.5), w + QPointF(8, 0));
            p.drawPath(wave);
        }
        break;
    }
    }
    p.restore();
}

} // namespace

QImage mapBackground()
{
    QImage img = newCanvas(463, 397);
    QPainter p(&img);
    prepare(p);
    board(p, QRectF(0, 0, 463, 397), 6);

    // Caption strip for the animal's name, in white.
    darkStrip(p, QRectF(80, 6, 206, 22), 7);
    // White frame round the picture.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(QRectF(77, 31, 312, 212), 6, 6);
    p.setBrush(QColor(0xfd, 0xfb, 0xf2));
    p.drawRoundedRect(QRectF(77, 28, 312, 212), 6, 6);
    p.setBrush(QColor(0x00, 0x53, 0x29));
    p.drawRect(QRectF(83, 34, 300, 200));

    for (const RegionTile &t : kTiles) {
        drawTile(p, t);
        p.setFont(condensedFont(10, true));
        const QRectF under(t.area.left() - 14, t.area.bottom() + 2, t.area.width() + 28, 13);
        shadowedText(p, under, Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(t.label),
                     Palette::cream, QColor(0, 0, 0, 140), 1.0);
    }

    // A short instruction where the description appears after a wrong answer.
    p.setFont(sansFont(11, true));
    shadowedText(p, QRectF(16, 330, 330, 20), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("Zaznacz, gdzie żyje to zwierzę."), Palette::leafPale);
    vine(p, QPointF(20, 378), QPointF(330, 374), -6, 12, 13, QColor(0x6b, 0xa8, 0x5a), Palette::leafLight);

    // Plate under the two buttons.
    plate(p, QRectF(355, 321, 95, 67), 9, QColor(0xe4, 0xee, 0xc8), QColor(0xc2, 0xd8, 0xa6),
          QColor(0xfa, 0xf6, 0xe0), 1.0);

    leafShape(p, QPointF(450, 14), 18, 130, Palette::leafLight);
    leafShape(p, QPointF(14, 14), 18, 50, Palette::leafLight);
    return img;
}

} // namespace artgen
