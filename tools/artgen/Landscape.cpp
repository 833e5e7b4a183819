// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landscape.h"

#include "Paint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artgen {

namespace {

void cloud(QPainter &p, QPointF at, qreal s)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(at + QPointF(-s, 0), s * 0.9, s * 0.6);
    p.drawEllipse(at + QPointF(0, -s * 0.35), s * 1.0, s * 0.8);
    p.drawEllipse(at + QPointF(s * 1.0, 0), s * 0.8, s * 0.55);
    p.drawRoundedRect(QRectF(at.x() - s * 1.7, at.y(), s * 3.4, s * 0.55), s * 0.27, s * 0.27);
    p.restore();
}

void roundTree(QPainter &p, QPointF base, qreal h, const QColor &crown)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::bark);
    p.drawRoundedRect(QRectF(base.x() - h * 0.06, base.y() - h * 0.45, h * 0.12, h * 0.46), 2, 2);
    const QPointF c(base.x(), base.y() - h * 0.65);
    QRadialGradient g(c + QPointF(-h * 0.12, -h * 0.15), h * 0.45);
    g.setColorAt(0, crown.lighter(130));
    g.setColorAt(1, crown.darker(115));
    p.setBrush(g);
    p.drawEllipse(c, h * 0.3, h * 0.34);
    p.drawEllipse(c + QPointF(-h * 0.17, h * 0.1), h * 0.2, h * 0.2);
    p.drawEllipse(c + QPointF(h * 0.17, h * 0.08), h * 0.2, h * 0.2);
    p.restore();
}

void conifer(QPainter &p, QPointF base, qreal h, const QColor &c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::bark);
    p.drawRect(QRectF(base.x() - h * 0.04, base.y() - h * 0.14, h * 0.08, h * 0.15));
    for (int i = 0; i < 3; ++i) {
        const qreal top = base.y() - h * (1.0 - i * 0.22);
        const qreal bottom = base.y() - h * (0.5 - i * 0.16);
        const qreal half = h * (0.16 + i * 0.07);
        QPolygonF tri{QPointF(base.x(), top), QPointF(base.x() + half, bottom),
                      QPointF(base.x() - half, bottom)};
        p.setBrush(i % 2 ? c : c.darker(110));
        p.drawPolygon(tri);
    }
    p.restore();
}

void flower(QPainter &p, QPointF c, qreal r, const QColor &petal)
{
    p.save();
    p.setPen(QPen(Palette::leaf.darker(120), 1));
    p.drawLine(c, c + QPointF(0, r * 3));
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(i * 72.0 - 90);
        p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * r * 0.75, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(0xf6, 0xc2, 0x2b));
    p.drawEllipse(c, r * 0.4, r * 0.4);
    p.restore();
}

void hill(QPainter &p, const QRectF &area, qreal baseY, const QVector<QPointF> &crest,
          const QColor &top, const QColor &bottom)
{
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    path.lineTo(area.left(), baseY);
    QPointF prev(area.left(), baseY);
    for (const QPointF &pt : crest) {
        const QPointF mid = (prev + pt) / 2;
        path.quadTo(prev, mid);
        prev = pt;
    }
    path.lineTo(area.right(), prev.y());
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    QLinearGradient g(QPointF(0, baseY - 40), QPointF(0, area.bottom()));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
}

void bird(QPainter &p, QPointF c, qreal s)
{
    QPainterPath path(c + QPointF(-s, -s * 0.3));
    path.quadTo(c + QPointF(-s * 0.5, -s * 0.6), c);
    path.quadTo(c + QPointF(s * 0.5, -s * 0.6), c + QPointF(s, -s * 0.3));
    p.setPen(QPen(QColor(0x2d, 0x4a, 0x3a), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

} // namespace

void landscape(QPainter &p, const QRectF &r)
{
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 16, 16);
    p.setClipPath(clip);

    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, Palette::skyTop);
    sky.setColorAt(0.55, Palette::skyLow);
    sky.setColorAt(1, Palette::skyLow);
    p.fillRect(r, sky);

    // Sun with soft rays in the upper left.
    const QPointF sun(r.left() + 88, r.top() + 78);
    QRadialGradient halo(sun, 90);
    halo.setColorAt(0, QColor(255, 244, 180, 200));
    halo.setColorAt(1, QColor(255, 244, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(sun, 90, 90);
    p.setPen(QPen(QColor(0xff, 0xd8, 0x4a, 170), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0 + 8);
        p.drawLine(sun + QPointF(qCos(a), qSin(a)) * 38, sun + QPointF(qCos(a), qSin(a)) * 50);
    }
    p.setPen(Qt::NoPen);
    QRadialGradient disc(sun + QPointF(-8, -8), 36);
    disc.setColorAt(0, QColor(0xff, 0xf3, 0x9a));
    disc.setColorAt(1, QColor(0xff, 0xc8, 0x30));
    p.setBrush(disc);
    p.drawEllipse(sun, 30, 30);

    cloud(p, QPointF(r.left() + 250, r.top() + 62), 22);
    cloud(p, QPointF(r.left() + 450, r.top() + 96), 17);
    cloud(p, QPointF(r.left() + 365, r.top() + 40), 11);
    bird(p, QPointF(r.left() + 200, r.top() + 120), 7);
    bird(p, QPointF(r.left() + 222, r.top() + 110), 5);
    bird(p, QPointF(r.left() + 510, r.top() + 150), 6);

    const qreal b = r.bottom();
    const qreal L = r.left(), W = r.width();
    auto X = [&](qreal f) { return L + W * f; };
    hill(p, r, r.top() + 250,
         {QPointF(X(0.1), r.top() + 215), QPointF(X(0.3), r.top() + 240), QPointF(X(0.5), r.top() + 200),
          QPointF(X(0.7), r.top() + 228), QPointF(X(0.88), r.top() + 195), QPointF(X(1.05), r.top() + 225)},
         QColor(0xa9, 0xd8, 0x9a), QColor(0x8c, 0xc6, 0x7c));
    // A row of distant conifers on the far hills.
    for (int i = 0; i < 14; ++i) {
        const qreal x = X(0.04 + i * 0.072);
        const qreal y = r.top() + 238 + ((i * 37) % 17) - (i % 3) * 6;
        conifer(p, QPointF(x, y), 26 + (i * 13) % 10, QColor(0x5f, 0x9e, 0x5a));
    }
    hill(p, r, r.top() + 300,
         {QPointF(X(0.15), r.top() + 275), QPointF(X(0.4), r.top() + 305), QPointF(X(0.62), r.top() + 280),
          QPointF(X(0.85), r.top() + 300), QPointF(X(1.05), r.top() + 270)},
         QColor(0x7c, 0xc2, 0x6b), QColor(0x5a, 0xa6, 0x50));
    // A winding path through the meadow.
    {
        QPainterPath path;
        path.moveTo(X(0.56), r.top() + 290);
        path.cubicTo(X(0.5), r.top() + 330, X(0.7), r.top() + 360, X(0.58), b + 5);
        path.lineTo(X(0.72), b + 5);
        path.cubicTo(X(0.82), r.top() + 365, X(0.56), r.top() + 330, X(0.575), r.top() + 290);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xdc, 0xa8));
        p.drawPath(path);
    }
    hill(p, r, r.top() + 360,
         {QPointF(X(0.2), r.top() + 345), QPointF(X(0.45), r.top() + 372), QPointF(X(0.75), r.top() + 350),
          QPointF(X(1.05), r.top() + 365)},
         QColor(0x4f, 0x9a, 0x45), QColor(0x2f, 0x78, 0x30));

    roundTree(p, QPointF(X(0.08), r.top() + 300), 95, QColor(0x3e, 0x8e, 0x41));
    roundTree(p, QPointF(X(0.17), r.top() + 296), 70, QColor(0x55, 0xa0, 0x48));
    conifer(p, QPointF(X(0.9), r.top() + 300), 110, QColor(0x2c, 0x6e, 0x32));
    conifer(p, QPointF(X(0.97), r.top() + 305), 80, QColor(0x35, 0x7c, 0x38));
    roundTree(p, QPointF(X(0.8), r.top() + 295), 60, QColor(0x4c, 0x98, 0x44));
    roundTree(p, QPointF(X(0.03), b + 10), 130, QColor(0x2e, 0x7a, 0x33));
    roundTree(p, QPointF(X(0.99), b + 12), 140, QColor(0x2a, 0x72, 0x30));

    const QColor petals[] = {QColor(0xff, 0xff, 0xff), QColor(0xf0, 0x6b, 0x7a), QColor(0xf6, 0xd0, 0x3a),
                             QColor(0xb0, 0x8c, 0xf0)};
    for (int i = 0; i < 26; ++i) {
        const qreal x = X(0.05 + ((i * 41) % 90) / 100.0);
        const qreal y = r.top() + 385 + ((i * 29) % 55);
        flower(p, QPointF(x, y), 3.5 + (i % 3), petals[i % 4]);
    }
    // Grass tufts along the bottom.
    p.setPen(QPen(QColor(0x2a, 0x6e, 0x2c), 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 60; ++i) {
        const qreal x = L + (i * 9.7);
        const qreal y = b - 2 - (i * 7) % 5;
        p.drawLine(QPointF(x, y), QPointF(x - 3, y - 8));
        p.drawLine(QPointF(x, y), QPointF(x + 1, y - 10));
        p.drawLine(QPointF(x, y), QPointF(x + 4, y - 7));
    }
    p.restore();

    // Frame round the picture.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x08, 0x2a, 0x0c), 3));
    p.drawRoundedRect(r, 16, 16);
    p.setPen(QPen(Palette::creamDeep, 2));
    p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 18, 18);
    p.restore();
}

} // namespace artgen
