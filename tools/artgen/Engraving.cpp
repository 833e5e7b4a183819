// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engraving.h"

#include "Paint.h"

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <cmath>

namespace artgen {

namespace {

QPointF onCircle(QPointF centre, qreal radius, qreal angleDeg)
{
    const qreal a = qDegreesToRadians(angleDeg);
    return centre + QPointF(qCos(a) * radius, qSin(a) * radius);
}

QPointF along(qreal angleDeg, qreal length)
{
    const qreal a = qDegreesToRadians(angleDeg);
    return QPointF(qCos(a) * length, qSin(a) * length);
}

// One branch of the wreath, growing from the ribbon towards the top.
// Angles run clockwise on screen, so the left branch grows with rising
// angles and the right one with falling angles.
void laurelBranch(QPainter &p, QPointF centre, qreal radius, qreal from, qreal to)
{
    const qreal dirSign = to > from ? 1.0 : -1.0;
    QPainterPath stem;
    stem.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -from);
    stem.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -from,
               -(to - from));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink::green, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    const int pairs = 8;
    for (int i = 0; i < pairs; ++i) {
        const qreal t = (i + 0.5) / pairs;
        const qreal a = from + (to - from) * t;
        const QPointF base = onCircle(centre, radius, a);
        const qreal growth = a + 90.0 * dirSign;
        const qreal length = 17.0 - 6.0 * t;
        for (qreal side : {-1.0, 1.0}) {
            const qreal leafAngle = growth + side * 38.0;
            const QPainterPath leaf = leafPath(base + along(leafAngle, length * 0.5), length, leafAngle, 0.3);
            inked(p, leaf, 0.9, Ink::green, Ink::leafTint);
            hatch(p, leaf, leafAngle + 60.0, 2.2, 0.5, Ink::green);
            p.setPen(QPen(Ink::green, 0.6));
            p.drawLine(base + along(leafAngle, length * 0.1), base + along(leafAngle, length * 0.85));
        }
        if (i % 3 == 1) {
            p.setPen(QPen(Ink::green, 0.8));
            p.setBrush(Ink::green);
            p.drawEllipse(onCircle(centre, radius - 5.5, a + 5 * dirSign), 1.6, 1.6);
        }
    }
    // The tip of the branch.
    const QPointF tip = onCircle(centre, radius, to);
    const qreal growth = to + 90.0 * dirSign;
    inked(p, leafPath(tip + along(growth, 5), 11, growth, 0.3), 0.9, Ink::green, Ink::leafTint);
}

void ribbon(QPainter &p, QPointF knot)
{
    for (qreal s : {-1.0, 1.0}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(s * 8, -9), knot + QPointF(s * 17, -6), knot + QPointF(s * 14, 1));
        loop.cubicTo(knot + QPointF(s * 12, 5), knot + QPointF(s * 5, 4), knot);
        inked(p, loop, 1.0, Ink::sepia, Ink::paperDeep);
        QPainterPath tail;
        tail.moveTo(knot + QPointF(s * 1, 2));
        tail.lineTo(knot + QPointF(s * 12, 12));
        tail.lineTo(knot + QPointF(s * 9, 14));
        tail.lineTo(knot + QPointF(s * 14, 15));
        tail.lineTo(knot + QPointF(s * 4, 4));
        tail.closeSubpath();
        inked(p, tail, 1.0, Ink::sepia, Ink::paperDeep);
    }
    QPainterPath middle;
    middle.addEllipse(knot, 3.2, 3.2);
    inked(p, middle, 1.0, Ink::sepia, Ink::paperDeep);
}

QFont fitted(const QFont &base, const QString &text, qreal width, qreal smallest)
{
    QFont f = base;
    while (QFontMetricsF(f).horizontalAdvance(text) > width && f.pixelSize() > smallest)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

} // namespace

void engravedCard(QPainter &p, int w, int h)
{
    const QRectF all(0, 0, w, h);
    QRadialGradient paper(all.center() + QPointF(-10, -20), std::hypot(w, h) * 0.6);
    paper.setColorAt(0, Ink::paper);
    paper.setColorAt(0.7, Ink::paper.darker(103));
    paper.setColorAt(1, Ink::paperDeep);
    p.fillRect(all, paper);

    // Small flecks in the paper, always in the same places so that the
    // pictures come out the same on every run.
    quint32 seed = 0x5eed1234u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) & 0xffffu;
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        const qreal x = next() % w, y = next() % h, r = 0.4 + (next() % 100) / 120.0;
        p.setBrush(QColor(0x6a, 0x4a, 0x22, 18 + next() % 30));
        p.drawEllipse(QPointF(x, y), r, r);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink::sepia, 2.0));
    p.drawRect(all.adjusted(3.5, 3.5, -3.5, -3.5));
    p.setPen(QPen(Ink::sepia, 0.8));
    p.drawRect(all.adjusted(7.5, 7.5, -7.5, -7.5));
    // Little diamonds in the corners between the two rules.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::sepia);
    for (QPointF c : {QPointF(5.5, 5.5), QPointF(w - 5.5, 5.5), QPointF(5.5, h - 5.5), QPointF(w - 5.5, h - 5.5)})
        p.drawPolygon(QPolygonF{c + QPointF(0, -3), c + QPointF(3, 0), c + QPointF(0, 3), c + QPointF(-3, 0)});
}

void hatch(QPainter &p, const QPainterPath &area, qreal angleDeg, qreal spacing, qreal width,
           const QColor &ink)
{
    p.save();
    p.setClipPath(area, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const QRectF b = area.boundingRect();
    const qreal reach = std::hypot(b.width(), b.height()) / 2 + 1;
    p.translate(b.center());
    p.rotate(angleDeg);
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
    for (qreal y = -reach; y <= reach; y += spacing)
        p.drawLine(QPointF(-reach, y), QPointF(reach, y));
    p.restore();
}

void inked(QPainter &p, const QPainterPath &shape, qreal width, const QColor &ink, const QColor &fill)
{
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

void cleanLine(QPainter &p, const QPainterPath &line, qreal width, const QColor &ink)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink::paper, width + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

QPainterPath leafPath(QPointF centre, qreal length, qreal angleDeg, qreal breadth)
{
    const qreal L = length / 2, W = length * breadth;
    QPainterPath path;
    path.moveTo(-L, 0);
    path.cubicTo(-L * 0.4, -W * 1.3, L * 0.5, -W * 1.0, L, 0);
    path.cubicTo(L * 0.5, W * 1.0, -L * 0.4, W * 1.3, -L, 0);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(angleDeg);
    return t.map(path);
}

QPainterPath pictureArea(QPointF centre, qreal radius)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    return disc;
}

void medallionFrame(QPainter &p, QPointF centre, qreal radius)
{
    laurelBranch(p, centre, radius + 14, 98, 250);
    laurelBranch(p, centre, radius + 14, 82, -70);
    ribbon(p, centre + QPointF(0, radius + 12));

    // Beaded double ring.
    QPainterPath ring;
    ring.addEllipse(centre, radius + 6, radius + 6);
    ring.addEllipse(centre, radius, radius);
    inked(p, ring, 1.4, Ink::sepia, Ink::paperDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::sepia);
    for (int i = 0; i < 36; ++i)
        p.drawEllipse(onCircle(centre, radius + 3, i * 10.0), 0.9, 0.9);

    // The disc: paper crossed by fine level lines, the usual ground of an
    // engraved vignette.
    const QPainterPath disc = pictureArea(centre, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::paper);
    p.drawPath(disc);
    QColor faint = Ink::sepia;
    faint.setAlpha(95);
    hatch(p, disc, 0, 2.6, 0.55, faint);
}

void caption(QPainter &p, const QRectF &area, const QStringList &nameLines, const QString &years)
{
    QFont nameFont = serifFont(21, true);
    for (const QString &line : nameLines)
        nameFont = fitted(nameFont, line, area.width(), 12);
    const QFont yearsFont = fitted(condensedFont(17, true), years, area.width(), 11);
    const QFontMetricsF nm(nameFont), ym(yearsFont);
    const qreal nameLine = nm.height() * 0.92, gap = 7;
    const bool withYears = !years.isEmpty();
    const qreal total = nameLine * nameLines.size() + (withYears ? gap + ym.height() : 0);
    qreal y = area.top() + (area.height() - total) / 2;

    p.setFont(nameFont);
    p.setPen(Ink::sepia);
    for (const QString &line : nameLines) {
        p.drawText(QRectF(area.left(), y, area.width(), nameLine), Qt::AlignCenter, line);
        y += nameLine;
    }
    if (!withYears)
        return;
    // A thin rule with a diamond between the name and the years.
    const qreal mid = y + gap / 2, cx = area.center().x();
    p.setPen(QPen(Ink::green, 0.9));
    p.drawLine(QPointF(cx - 34, mid), QPointF(cx - 6, mid));
    p.drawLine(QPointF(cx + 6, mid), QPointF(cx + 34, mid));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::green);
    p.drawPolygon(QPolygonF{QPointF(cx, mid - 3), QPointF(cx + 3.5, mid), QPointF(cx, mid + 3),
                            QPointF(cx - 3.5, mid)});
    y += gap;
    p.setFont(yearsFont);
    p.setPen(Ink::green);
    p.drawText(QRectF(area.left(), y, area.width(), ym.height()), Qt::AlignCenter, years);
}

} // namespace artgen
