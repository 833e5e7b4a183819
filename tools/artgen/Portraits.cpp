// SPDX-License-Identifier: GPL-3.0-or-later
#include "Portraits.h"

#include "Engraving.h"
#include "Paint.h"

#include <QStringList>
#include <QtMath>

namespace artgen {

namespace {

constexpr int kW = 192, kH = 234;
const QPointF kCentre(96, 76);
constexpr qreal kRadius = 50;
// The symbols are drawn for a disc of this radius round the origin and
// scaled to the medallion.
constexpr qreal kDesign = 54;
const QRectF kCaption(10, 151, 172, 77);

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath curve(QPointF a, QPointF c, QPointF b)
{
    QPainterPath path(a);
    path.quadTo(c, b);
    return path;
}

// The area of the design disc below a level line, for ground and soil.
QPainterPath below(qreal y)
{
    QPainterPath path;
    path.addRect(QRectF(-kDesign, y, 2 * kDesign, kDesign * 2));
    return path;
}

// Arystoteles described hundreds of animals: an owl, the bird of Athens,
// perched on a written scroll.
void owlOnScroll(QPainter &p)
{
    // The scroll: an unrolled sheet between two rolls.
    QPainterPath sheet;
    sheet.moveTo(-40, 27);
    sheet.cubicTo(-20, 23, 20, 31, 40, 27);
    sheet.lineTo(40, 45);
    sheet.cubicTo(20, 49, -20, 41, -40, 45);
    sheet.closeSubpath();
    inked(p, sheet, 1.3);
    p.setPen(QPen(Ink::sepia, 0.8));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i) {
            const qreal x = -33 + i * 14, y = 33 + row * 4.5 + (i % 2) * 0.6;
            p.drawLine(QPointF(x, y), QPointF(x + 9 - (row + i) % 3 * 2, y));
        }
    for (qreal s : {-1.0, 1.0}) {
        const QPainterPath roll = ellipse(QPointF(s * 42, 36), 5.5, 12);
        inked(p, roll, 1.3, Ink::sepia, Ink::paperDeep);
        hatch(p, roll, 90, 1.8, 0.6, Ink::sepia);
        inked(p, ellipse(QPointF(s * 42, 36), 2, 4.5), 0.9);
    }

    // Body and wings.
    const QPainterPath body = ellipse(QPointF(0, 0), 21, 28);
    inked(p, body, 1.5);
    p.setPen(QPen(Ink::sepia, 0.9));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 4; ++row)
        for (int i = -1; i <= 1; ++i) {
            const QPointF c(i * 8 + (row % 2) * 4 - 2, 4 + row * 5.5);
            p.drawPolyline(QPolygonF{c + QPointF(-2.5, -1.5), c, c + QPointF(2.5, -1.5)});
        }
    for (qreal s : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(s * 20, -8);
        wing.cubicTo(s * 27, 4, s * 22, 20, s * 12, 27);
        wing.cubicTo(s * 12, 12, s * 13, 0, s * 20, -8);
        inked(p, wing, 1.2, Ink::sepia, Ink::paperDeep);
        hatch(p, wing, s * 60, 2.0, 0.7, Ink::sepia);
    }
    // Ear tufts and the face.
    for (qreal s : {-1.0, 1.0}) {
        inked(p, polygon({QPointF(s * 7, -25), QPointF(s * 19, -37), QPointF(s * 17, -20)}), 1.3,
              Ink::sepia, Ink::paperDeep);
        const QPointF eye(s * 8.5, -14);
        inked(p, ellipse(eye, 8.5, 8.5), 1.2);
        hatch(p, ellipse(eye, 8.5, 8.5) - ellipse(eye, 5.5, 5.5), 0, 1.6, 0.5, Ink::sepia);
        inked(p, ellipse(eye, 5.5, 5.5), 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::sepia);
        p.drawEllipse(eye, 3.4, 3.4);
        p.setBrush(Ink::paper);
        p.drawEllipse(eye + QPointF(-1, -1), 1, 1);
    }
    inked(p, polygon({QPointF(-3, -8), QPointF(3, -8), QPointF(0, -1)}), 1.0, Ink::sepia, Ink::sepia);
    // Claws gripping the scroll.
    p.setPen(QPen(Ink::sepia, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (qreal s : {-1.0, 1.0})
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(s * 7 + i * 2.5, 25), QPointF(s * 7 + i * 3, 30));
}

// Teofrast, the father of botany, described plants down to their roots.
void plantWithRoots(QPainter &p)
{
    const qreal ground = 12;
    hatch(p, below(ground), 45, 2.6, 0.7, Ink::sepia);
    p.setPen(QPen(Ink::sepia, 1.4));
    p.drawLine(QPointF(-kDesign, ground), QPointF(kDesign, ground));

    // Roots: a tap root with side roots, kept clean of the soil hatching.
    cleanLine(p, curve(QPointF(0, ground), QPointF(3, 30), QPointF(-2, 50)), 2.4);
    const struct { QPointF a, c, b; } roots[] = {
        {{1, 20}, {-12, 22}, {-24, 34}}, {{1, 22}, {14, 24}, {26, 36}},
        {{1, 32}, {-8, 36}, {-14, 46}},  {{1, 34}, {10, 38}, {16, 48}},
        {{-24, 34}, {-30, 38}, {-34, 44}}, {{26, 36}, {32, 40}, {36, 46}},
        {{1, 15}, {-8, 16}, {-16, 22}}, {{1, 16}, {9, 17}, {17, 24}},
    };
    for (const auto &r : roots)
        cleanLine(p, curve(r.a, r.c, r.b), 1.2);

    // The stem with pairs of leaves and a flower.
    p.setPen(QPen(Ink::sepia, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve(QPointF(0, ground), QPointF(-3, -14), QPointF(0, -34)));
    const struct { qreal y, length, lift; } pairs[] = {{4, 30, 20}, {-10, 26, 30}, {-22, 18, 40}};
    for (const auto &pr : pairs)
        for (qreal s : {-1.0, 1.0}) {
            const qreal angle = s > 0 ? -pr.lift : 180 + pr.lift;
            const QPointF base(-1, pr.y);
            const QPainterPath leaf = leafPath(base + QPointF(qCos(qDegreesToRadians(angle)),
                                                              qSin(qDegreesToRadians(angle))) * pr.length * 0.5,
                                               pr.length, angle, 0.3);
            inked(p, leaf, 1.2, Ink::green, Ink::leafTint);
            // Shade the lower half of each leaf.
            QTransform t;
            t.translate(base.x(), base.y());
            t.rotate(angle);
            hatch(p, leaf.intersected(t.map(below(0).translated(0, 0))), angle + 70, 1.9, 0.6, Ink::green);
            p.setPen(QPen(Ink::green, 0.8));
            p.drawLine(base, base + QPointF(qCos(qDegreesToRadians(angle)), qSin(qDegreesToRadians(angle))) *
                                        pr.length * 0.9);
        }
    for (int i = 0; i < 5; ++i) {
        const qreal a = -90 + i * 72;
        const QPointF c = QPointF(0, -40) + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * 5.5;
        inked(p, ellipse(c, 4.2, 4.2), 1.0);
    }
    inked(p, ellipse(QPointF(0, -40), 2.6, 2.6), 0.9, Ink::sepia, Ink::sepia);
}

// Humboldt climbed Chimborazo and drew how plants change with height:
// palms at the foot, forest, grassland, then snow.
void volcanoWithZones(QPainter &p)
{
    const QPainterPath cone = polygon({QPointF(-56, 40), QPointF(-30, 4), QPointF(-12, -26), QPointF(-4, -32),
                                       QPointF(6, -31), QPointF(16, -22), QPointF(34, 6), QPointF(56, 40)});
    inked(p, cone, 1.4);
    // Snow cap with a ragged edge; the slopes below are shaded.
    const QPainterPath snow = polygon({QPointF(-24, -16), QPointF(-12, -26), QPointF(-4, -32), QPointF(6, -31),
                                       QPointF(16, -22), QPointF(22, -12), QPointF(16, -15), QPointF(10, -9),
                                       QPointF(4, -14), QPointF(-3, -8), QPointF(-9, -13), QPointF(-16, -8)});
    const QPainterPath slopes = cone - snow;
    hatch(p, slopes.intersected(below(-14)), 60, 2.4, 0.6, Ink::sepia);
    hatch(p, slopes.intersected(below(-14)).intersected(polygon({QPointF(0, -40), QPointF(60, -40), QPointF(60, 60), QPointF(0, 60)})), -30, 2.4, 0.6, Ink::sepia);
    p.setPen(QPen(Ink::sepia, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(snow);

    // Borders between the zones.
    p.save();
    p.setClipPath(cone, Qt::IntersectClip);
    p.setPen(QPen(Ink::green, 1.0, Qt::DashLine));
    for (qreal y : {6.0, 22.0})
        p.drawLine(QPointF(-56, y), QPointF(56, y));
    p.restore();
    // Grass tufts below the snow.
    p.setPen(QPen(Ink::green, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        const QPointF b(-20 + i * 7, 2 - (i % 2) * 3);
        p.drawLine(b, b + QPointF(-1.5, -4));
        p.drawLine(b, b + QPointF(1.5, -4));
    }
    // Forest: small firs.
    for (int i = 0; i < 7; ++i) {
        const QPointF b(-24 + i * 8, 19 - (i % 2) * 1.5);
        inked(p, polygon({b + QPointF(0, -10), b + QPointF(3.6, 0), b + QPointF(-3.6, 0)}), 0.9, Ink::green,
              Ink::leafTint);
    }
    // Palms at the foot of the mountain.
    for (qreal x : {-34.0, -17.0, 0.0, 17.0, 34.0}) {
        const QPointF foot(x, 38);
        const QPointF top = foot + QPointF(1.5, -10);
        p.setPen(QPen(Ink::green, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve(foot, foot + QPointF(-1.5, -6), top));
        for (qreal a : {-170.0, -130.0, -90.0, -50.0, -10.0})
            inked(p, leafPath(top + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * 3.5, 7, a, 0.22),
                  0.7, Ink::green, Ink::leafTint);
    }
    p.setPen(QPen(Ink::sepia, 1.4));
    p.drawLine(QPointF(-kDesign, 40), QPointF(kDesign, 40));
    hatch(p, below(40), 0, 2.0, 0.7, Ink::sepia);
    // A thin plume of smoke over the crater.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink::sepia, 1.0));
    QPainterPath smoke(QPointF(1, -33));
    smoke.cubicTo(QPointF(-6, -40), QPointF(8, -42), QPointF(2, -47));
    smoke.cubicTo(QPointF(-4, -51), QPointF(10, -53), QPointF(16, -50));
    p.drawPath(smoke);
}

// Darwin's finches: birds of the Galápagos whose beaks differ from island
// to island.
void finchOnBranch(QPainter &p)
{
    QPainterPath branch(QPointF(-56, 34));
    branch.cubicTo(QPointF(-20, 22), QPointF(20, 30), QPointF(56, 18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink::sepia, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(branch);
    p.setPen(QPen(Ink::paperDeep, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(branch);
    p.setPen(QPen(Ink::sepia, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 25), QPointF(44, 36));
    for (const auto &[c, a] : {std::pair{QPointF(48, 40), 40.0}, {QPointF(-44, 24), -120.0}, {QPointF(-30, 36), 140.0}}) {
        const QPainterPath leaf = leafPath(c, 16, a, 0.3);
        inked(p, leaf, 1.0, Ink::green, Ink::leafTint);
    }

    // Tail, body, wing, head and the strong beak of a seed-eater.
    const QPainterPath tail = polygon({QPointF(20, 8), QPointF(48, 0), QPointF(50, 6), QPointF(24, 18)});
    inked(p, tail, 1.2, Ink::sepia, Ink::paperDeep);
    hatch(p, tail, -15, 2.0, 0.7, Ink::sepia);
    QPainterPath body;
    body.moveTo(-24, -12);
    body.cubicTo(-30, 6, -14, 26, 6, 22);
    body.cubicTo(18, 20, 28, 12, 26, 4);
    body.cubicTo(18, -10, -4, -16, -24, -12);
    inked(p, body, 1.5);
    hatch(p, body.intersected(below(10)), 20, 2.4, 0.6, Ink::sepia);
    QPainterPath wing;
    wing.moveTo(-10, -6);
    wing.cubicTo(6, -12, 24, -2, 30, 8);
    wing.cubicTo(18, 14, 0, 12, -10, -6);
    inked(p, wing, 1.2, Ink::sepia, Ink::paperDeep);
    hatch(p, wing, 25, 1.8, 0.7, Ink::sepia);
    p.setPen(QPen(Ink::sepia, 0.9));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(4 + i * 7, 6 + i * 1.2), QPointF(14 + i * 7, 9 + i * 1.4));
    const QPainterPath head = ellipse(QPointF(-22, -18), 13, 12);
    inked(p, head, 1.5);
    hatch(p, head.intersected(polygon({QPointF(-40, -34), QPointF(0, -34), QPointF(0, -20), QPointF(-40, -24)})),
          -35, 1.6, 0.8, Ink::sepia);
    QPainterPath beak;
    beak.moveTo(-32, -26);
    beak.quadTo(-44, -23, -47, -15);
    beak.lineTo(-33, -11);
    beak.closeSubpath();
    inked(p, beak, 1.4, Ink::sepia, Ink::paperDeep);
    p.setPen(QPen(Ink::sepia, 0.9));
    p.drawLine(QPointF(-46, -16), QPointF(-33, -18));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::sepia);
    p.drawEllipse(QPointF(-24, -20), 2.8, 2.8);
    p.setBrush(Ink::paper);
    p.drawEllipse(QPointF(-25, -21), 0.9, 0.9);
    // Legs holding the branch.
    p.setPen(QPen(Ink::sepia, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {-6.0, 4.0}) {
        p.drawLine(QPointF(x, 20), QPointF(x - 1, 27));
        p.drawLine(QPointF(x - 1, 27), QPointF(x - 5, 29));
        p.drawLine(QPointF(x - 1, 27), QPointF(x + 3, 29));
    }
}

// Szafer worked to protect Polish nature and to found the Ojców national
// park: a mountain flower before the club-shaped limestone rock of Ojców.
void flowerAndRocks(QPainter &p)
{
    // The rock: narrow at its foot, wide at the top, with a few pines,
    // and a lower crag beside it.
    const QPainterPath rock = polygon({QPointF(16, 40), QPointF(18, 28), QPointF(14, 18), QPointF(12, 6),
                                       QPointF(8, -4), QPointF(6, -14), QPointF(9, -24), QPointF(16, -29),
                                       QPointF(26, -31), QPointF(36, -28), QPointF(42, -19), QPointF(41, -8),
                                       QPointF(37, 2), QPointF(33, 14), QPointF(31, 26), QPointF(33, 40)});
    const QPainterPath crag = polygon({QPointF(38, 40), QPointF(41, 22), QPointF(46, 12), QPointF(52, 8),
                                       QPointF(58, 10), QPointF(58, 40)});
    for (const QPointF top : {QPointF(14, -28), QPointF(24, -30), QPointF(34, -27), QPointF(52, 8)}) {
        p.setPen(QPen(Ink::green, 1.2));
        p.drawLine(top, top + QPointF(0, 3));
        inked(p, polygon({top + QPointF(0, -13), top + QPointF(4.5, -5), top + QPointF(2.5, -5), top + QPointF(5.5, 1),
                          top + QPointF(-5.5, 1), top + QPointF(-2.5, -5), top + QPointF(-4.5, -5)}),
              0.9, Ink::green, Ink::leafTint);
    }
    for (const QPainterPath &stone : {rock, crag}) {
        inked(p, stone, 1.5);
        hatch(p, stone, 90, 3.6, 0.5, Ink::sepia);
    }
    hatch(p, rock.intersected(polygon({QPointF(26, -40), QPointF(60, -40), QPointF(60, 40), QPointF(24, 40)})), 90,
          1.8, 0.7, Ink::sepia);
    hatch(p, crag.intersected(polygon({QPointF(50, 0), QPointF(60, 0), QPointF(60, 40), QPointF(48, 40)})), 90, 1.8,
          0.7, Ink::sepia);
    // Layers of the limestone.
    p.setPen(QPen(Ink::sepia, 1.0));
    p.setBrush(Qt::NoBrush);
    const struct { QPointF a, b; } layers[] = {{{8, -16}, {24, -14}}, {{18, -20}, {40, -18}}, {{11, -2}, {30, 0}},
                                               {{14, 12}, {26, 14}}, {{20, 26}, {31, 24}}, {{44, 24}, {56, 22}}};
    for (const auto &l : layers)
        p.drawLine(l.a, l.b);
    // Hills behind on the left.
    QPainterPath hills(QPointF(-kDesign, 24));
    hills.cubicTo(QPointF(-40, 10), QPointF(-20, 12), QPointF(-8, 22));
    hills.lineTo(QPointF(10, 40));
    hills.lineTo(QPointF(-kDesign, 40));
    hills.closeSubpath();
    inked(p, hills, 1.2);
    hatch(p, hills, 30, 3.0, 0.6, Ink::sepia);
    p.setPen(QPen(Ink::sepia, 1.4));
    p.drawLine(QPointF(-kDesign, 40), QPointF(kDesign, 40));
    hatch(p, below(40), 0, 2.0, 0.7, Ink::sepia);

    // The flower in front.
    const QPointF head(-20, -14);
    p.setPen(QPen(Ink::green, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve(QPointF(-16, 46), QPointF(-14, 16), head));
    for (const auto &[c, a] : {std::pair{QPointF(-26, 24), 200.0}, {QPointF(-7, 14), -30.0}}) {
        const QPainterPath leaf = leafPath(c, 20, a, 0.3);
        inked(p, leaf, 1.1, Ink::green, Ink::leafTint);
        hatch(p, leaf, a + 70, 2.0, 0.6, Ink::green);
    }
    for (int i = 0; i < 6; ++i) {
        const qreal a = -90 + i * 60;
        const QPainterPath petal = leafPath(head + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * 9,
                                            18, a, 0.32);
        inked(p, petal, 1.2);
        p.setPen(QPen(Ink::sepia, 0.6));
        p.drawLine(head + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * 4,
                   head + QPointF(qCos(qDegreesToRadians(a)), qSin(qDegreesToRadians(a))) * 13);
    }
    inked(p, ellipse(head, 4.2, 4.2), 1.0, Ink::sepia, Ink::paperDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::sepia);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(head + QPointF(qCos(i * M_PI / 3) * 2.2, qSin(i * M_PI / 3) * 2.2), 0.8, 0.8);
}

// An open book with lines of text and a pressed leaf.
void openBook(QPainter &p)
{
    p.rotate(-4);
    for (qreal s : {-1.0, 1.0}) {
        QPainterPath cover;
        cover.moveTo(0, -22);
        cover.cubicTo(s * 16, -30, s * 34, -30, s * 46, -26);
        cover.lineTo(s * 46, 30);
        cover.cubicTo(s * 34, 26, s * 16, 26, 0, 34);
        cover.closeSubpath();
        inked(p, cover, 1.4, Ink::sepia, Ink::paperDeep);
        hatch(p, cover, 45, 1.8, 0.8, Ink::sepia);
        QPainterPath page;
        page.moveTo(0, -26);
        page.cubicTo(s * 14, -34, s * 30, -34, s * 42, -30);
        page.lineTo(s * 42, 26);
        page.cubicTo(s * 30, 22, s * 14, 22, 0, 30);
        page.closeSubpath();
        inked(p, page, 1.3);
        p.setPen(QPen(Ink::sepia, 0.8));
        for (int i = 0; i < 9; ++i) {
            const qreal y = -22 + i * 5.5;
            if (s > 0 && i < 5)
                continue;
            p.drawLine(QPointF(s * 6, y), QPointF(s * (36 - (i % 3) * 4), y - 1.5));
        }
    }
    const QPainterPath leaf = leafPath(QPointF(22, -12), 26, -25, 0.32);
    inked(p, leaf, 1.1, Ink::green, Ink::leafTint);
    hatch(p, leaf, 45, 1.8, 0.6, Ink::green);
    p.setPen(QPen(Ink::green, 0.8));
    p.drawLine(QPointF(10, -6), QPointF(33, -17));
    p.drawLine(QPointF(10, -6), QPointF(6, -2));
    p.setPen(QPen(Ink::sepia, 1.4));
    p.drawLine(QPointF(0, -26), QPointF(0, 30));
    inked(p, polygon({QPointF(4, 28), QPointF(9, 28), QPointF(9, 44), QPointF(6.5, 40), QPointF(4, 44)}), 1.0,
          Ink::sepia, Ink::paperDeep);
}

struct Card {
    void (*symbol)(QPainter &);
    QStringList name;
    QString years;
};

Card cardOf(Naturalist who)
{
    switch (who) {
    case Naturalist::Arystoteles:
        return {owlOnScroll, {QStringLiteral("Arystoteles")}, QStringLiteral("384–322 p.n.e.")};
    case Naturalist::Teofrast:
        return {plantWithRoots, {QStringLiteral("Teofrast"), QStringLiteral("z Eresos")},
                QStringLiteral("ok. 371–287 p.n.e.")};
    case Naturalist::Humboldt:
        return {volcanoWithZones, {QStringLiteral("Aleksander"), QStringLiteral("von Humboldt")},
                QStringLiteral("1769–1859")};
    case Naturalist::Darwin:
        return {finchOnBranch, {QStringLiteral("Karol"), QStringLiteral("Darwin")}, QStringLiteral("1809–1882")};
    case Naturalist::Szafer:
        return {flowerAndRocks, {QStringLiteral("Władysław"), QStringLiteral("Szafer")},
                QStringLiteral("1886–1970")};
    }
    return {};
}

QImage drawCard(void (*symbol)(QPainter &), const QStringList &name, const QString &years)
{
    QImage img = newCanvas(kW, kH, Ink::paper);
    QPainter p(&img);
    prepare(p);
    engravedCard(p, kW, kH);
    medallionFrame(p, kCentre, kRadius);
    p.save();
    p.setClipPath(pictureArea(kCentre, kRadius));
    p.translate(kCentre);
    p.scale(kRadius / kDesign, kRadius / kDesign);
    symbol(p);
    p.restore();
    // Redraw the inner rule over the picture's edge.
    p.setPen(QPen(Ink::sepia, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, kRadius, kRadius);
    caption(p, kCaption, name, years);
    return img;
}

} // namespace

QImage naturalistCard(Naturalist who)
{
    const Card c = cardOf(who);
    return drawCard(c.symbol, c.name, c.years);
}

QImage bookPicture()
{
    return drawCard(openBook, {QStringLiteral("Wielcy"), QStringLiteral("przyrodnicy")}, QString());
}

} // namespace artgen
