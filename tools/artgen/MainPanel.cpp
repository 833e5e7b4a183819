// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainPanel.h"

#include "Landscape.h"
#include "Paint.h"
#include "resources/layouts/MainWindow.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artgen {

namespace {

namespace layouts = lumora::layouts;

// Places on the panel that other pictures and controls sit on.
const QRectF kHeadingSpot(layouts::kHeading);
const QRectF kMenuSpot(layouts::kMenuColumn);
const QRectF kLandscape(28, 102, 578, 452);

QPointF centreOf(const layouts::RoundButton &b) { return QRectF(b.spot).center(); }

void roundGreenButton(QPainter &p, QPointF c, qreal r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(0, 1.5), r + 0.5, r + 0.5);
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.45), r * 1.5);
    g.setColorAt(0, QColor(0x9f, 0xdc, 0x80));
    g.setColorAt(0.5, Palette::leaf);
    g.setColorAt(1, QColor(0x17, 0x55, 0x1d));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Palette::cream, 1.6));
    p.drawEllipse(c, r - 0.8, r - 0.8);
    // Gloss on the upper half.
    QPainterPath gloss;
    gloss.addEllipse(QRectF(c.x() - r * 0.65, c.y() - r * 0.85, r * 1.3, r * 0.8));
    QLinearGradient gg(c + QPointF(0, -r), c);
    gg.setColorAt(0, QColor(255, 255, 255, 110));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawPath(gloss);
    p.restore();
}

void drawLogo(QPainter &p, QPointF c, qreal s)
{
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient g(c + QPointF(-s * 0.3, -s * 0.3), s * 1.4);
    g.setColorAt(0, QColor(0xff, 0xfb, 0xe8));
    g.setColorAt(1, Palette::creamDeep);
    p.setBrush(g);
    p.drawEllipse(c, s, s);
    leafShape(p, c + QPointF(-s * 0.2, s * 0.1), s * 1.5, -50, Palette::leaf);
    leafShape(p, c + QPointF(s * 0.35, -s * 0.05), s * 1.0, -120, Palette::leafLight);
    p.setPen(QPen(Palette::bark, s * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-s * 0.05, s * 0.55), c + QPointF(s * 0.05, s * 0.85));
    p.restore();
}

} // namespace

QImage mainBackground()
{
    QImage img = newCanvas(800, 572, Palette::forestDeep);
    QPainter p(&img);
    prepare(p);
    // Outer panel with a soft gradient and a lighter rim.
    QLinearGradient bg(0, 0, 0, 572);
    bg.setColorAt(0, QColor(0x1f, 0x6e, 0x28));
    bg.setColorAt(0.12, Palette::forest);
    bg.setColorAt(1, QColor(0x0e, 0x3c, 0x14));
    p.fillRect(img.rect(), bg);
    p.setPen(QPen(QColor(0x9c, 0xd0, 0x84, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 48.5, 791, 519), 14, 14);

    // Title bar.
    verticalGradient(p, QRectF(0, 0, 800, 46), QColor(0x0b, 0x3a, 0x10), QColor(0x14, 0x52, 0x1b));
    p.setPen(QPen(Palette::gold, 1.5));
    p.drawLine(QPointF(0, 46), QPointF(800, 46));
    drawLogo(p, QPointF(28, 23), 16);
    p.setFont(serifFont(28));
    shadowedText(p, QRectF(52, 2, 200, 42), Qt::AlignVCenter | Qt::AlignLeft,
                 QStringLiteral("Lumora"), Palette::cream, QColor(0, 0, 0, 140), 1.6);
    p.setFont(sansFont(13, false));
    shadowedText(p, QRectF(190, 6, 300, 40), Qt::AlignVCenter | Qt::AlignLeft,
                 QStringLiteral("poznaj świat przyrody"), Palette::leafPale);
    vine(p, QPointF(420, 30), QPointF(680, 22), 8, 9, 11, QColor(0x6b, 0xa8, 0x5a),
         QColor(0x5f, 0xa8, 0x52));

    // Minimise and close marks in round green buttons.
    const QPointF minC = centreOf(layouts::kMinimize);
    const QPointF closeC = centreOf(layouts::kClose);
    roundGreenButton(p, minC, layouts::kMinimize.radius);
    roundGreenButton(p, closeC, layouts::kClose.radius);
    p.setPen(QPen(Palette::cream, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(minC + QPointF(-7, 1), minC + QPointF(7, 1));
    p.drawLine(closeC + QPointF(-6, -6), closeC + QPointF(6, 6));
    p.drawLine(closeC + QPointF(-6, 6), closeC + QPointF(6, -6));

    // The plate under the heading strip; the strip covers its middle.
    plate(p, kHeadingSpot.adjusted(-5, -4, 5, 4), 8, QColor(0x0a, 0x33, 0x0e), QColor(0x12, 0x48, 0x18),
          Palette::gold, 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x65, 0x24));
    p.drawRect(kHeadingSpot);
    leafShape(p, QPointF(kHeadingSpot.right() + 20, kHeadingSpot.center().y()), 22, -20,
              Palette::leafLight);
    leafShape(p, QPointF(kHeadingSpot.right() + 34, kHeadingSpot.center().y() + 4), 16, 30,
              Palette::leaf);
    vine(p, QPointF(kHeadingSpot.right() + 50, 70), QPointF(600, 80), -6, 8, 10,
         QColor(0x6b, 0xa8, 0x5a), QColor(0x5f, 0xa8, 0x52));

    landscape(p, kLandscape);

    // A recess for the menu column; the round-button picture covers it.
    plate(p, kMenuSpot.adjusted(-5, -5, 5, 5), 12, QColor(0x0a, 0x30, 0x0d), QColor(0x0a, 0x30, 0x0d),
          Palette::gold, 1.2);
    p.fillRect(kMenuSpot, QColor(0x0c, 0x38, 0x11));

    // Corner leaves at the bottom.
    leafShape(p, QPointF(14, 560), 18, -40, Palette::leafLight);
    leafShape(p, QPointF(786, 560), 18, -140, Palette::leafLight);
    return img;
}

QImage roundButtons()
{
    QImage img = newCanvas(178, 496, Palette::forestDeep);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, 496);
    g.setColorAt(0, QColor(0x10, 0x44, 0x15));
    g.setColorAt(0.5, QColor(0x0b, 0x36, 0x0f));
    g.setColorAt(1, QColor(0x0e, 0x40, 0x13));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(0x9c, 0xd0, 0x84, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 163, 492), 10, 10);

    // The round buttons, each painted about the centre of its hot spot.
    enum class Symbol { Question, Trophy, Magnifier, Puzzle, Globe, Book, Info, Help };
    struct Button { layouts::RoundButton place; Symbol symbol; };
    const Button buttons[] = {
        {layouts::kSprawdz, Symbol::Question},
        {layouts::kStolice, Symbol::Trophy},
        {layouts::kPanstwo, Symbol::Magnifier},
        {layouts::kPuzzle, Symbol::Puzzle},
        {layouts::kMapy, Symbol::Globe},
        {layouts::kWielcy, Symbol::Book},
        {layouts::kAutorzy, Symbol::Info},
        {layouts::kPomoc, Symbol::Help},
    };

    // Thin separators between the entries, kept left of the captions' end.
    p.setPen(QPen(QColor(0x9c, 0xd0, 0x84, 45), 1));
    for (qreal y : {78.5, 140.5, 206.5, 272.5, 338.5, 405.5})
        p.drawLine(QPointF(12, y), QPointF(152, y));

    for (const Button &b : buttons) {
        const QPointF c = centreOf(b.place);
        const qreal r = b.place.radius;
        roundGreenButton(p, c, r);
        const QColor ink = Palette::cream;
        p.save();
        p.translate(c);
        const qreal s = r / 21.0;
        p.scale(s, s);
        switch (b.symbol) {
        case Symbol::Question:
        case Symbol::Help:
        case Symbol::Info: {
            const QString t = b.symbol == Symbol::Info ? QStringLiteral("i") : QStringLiteral("?");
            p.setFont(serifFont(b.symbol == Symbol::Question ? 28 : 30));
            shadowedText(p, QRectF(-20, -21, 40, 42), Qt::AlignCenter, t, ink,
                         QColor(0, 0, 0, 120), 1.0);
            break;
        }
        case Symbol::Trophy: {
            p.setPen(QPen(QColor(0x7a, 0x52, 0x08), 1.2));
            p.setBrush(QColor(0xf4, 0xc8, 0x3c));
            QPainterPath cup;
            cup.moveTo(-9, -11);
            cup.lineTo(9, -11);
            cup.cubicTo(9, 0, 5, 3, 0, 4);
            cup.cubicTo(-5, 3, -9, 0, -9, -11);
            p.drawPath(cup);
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(-14, -9, 8, 9), 90 * 16, 180 * 16);
            p.drawArc(QRectF(6, -9, 8, 9), 270 * 16, 180 * 16);
            p.setBrush(QColor(0xf4, 0xc8, 0x3c));
            p.drawRect(QRectF(-2, 4, 4, 5));
            p.drawRoundedRect(QRectF(-7, 9, 14, 4), 1.5, 1.5);
            p.setPen(QPen(QColor(255, 255, 255, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-5, -8), QPointF(-4, -2));
            break;
        }
        case Symbol::Magnifier: {
            p.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(QColor(0xd6, 0xf0, 0xff, 150));
            p.drawEllipse(QPointF(-3, -3), 8, 8);
            p.setPen(QPen(QColor(0x6d, 0x4c, 0x2f), 4.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3.5, 3.5), QPointF(11, 11));
            break;
        }
        case Symbol::Puzzle: {
            QPainterPath piece;
            piece.addRoundedRect(QRectF(-10, -8, 18, 18), 2, 2);
            QPainterPath knob;
            knob.addEllipse(QPointF(-1, -11), 4, 4);
            knob.addEllipse(QPointF(11, 1), 4, 4);
            piece = piece.united(knob);
            QPainterPath hole;
            hole.addEllipse(QPointF(-10, 1), 3.5, 3.5);
            piece = piece.subtracted(hole);
            p.setPen(QPen(QColor(0x6b, 0x3a, 0x08), 1.1));
            p.setBrush(QColor(0xf6, 0xa8, 0x3c));
            p.drawPath(piece);
            break;
        }
        case Symbol::Globe: {
            p.setPen(QPen(ink, 1.4));
            p.setBrush(QColor(0x4d, 0xa6, 0xe0));
            p.drawEllipse(QPointF(0, 0), 12, 12);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x6c, 0xc0, 0x4a));
            p.drawPolygon(QPolygonF{QPointF(-8, -7), QPointF(-2, -9), QPointF(0, -4), QPointF(-3, 0),
                                    QPointF(-2, 5), QPointF(-6, 8), QPointF(-9, 1)});
            p.drawPolygon(QPolygonF{QPointF(2, -10), QPointF(8, -7), QPointF(10, -1), QPointF(6, 2),
                                    QPointF(4, 9), QPointF(1, 4), QPointF(3, -3)});
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, 120), 0.9));
            p.drawEllipse(QPointF(0, 0), 5, 12);
            p.drawLine(QPointF(-12, 0), QPointF(12, 0));
            p.setPen(QPen(ink, 1.4));
            p.drawEllipse(QPointF(0, 0), 12, 12);
            break;
        }
        case Symbol::Book: {
            p.setPen(QPen(QColor(0x5a, 0x3a, 0x12), 1.1));
            p.setBrush(QColor(0x8c, 0x4a, 0x1c));
            p.drawRoundedRect(QRectF(-13, -8, 26, 18), 2, 2);
            p.setBrush(QColor(0xff, 0xfa, 0xea));
            QPainterPath left, right;
            left.moveTo(0, -6);
            left.cubicTo(-4, -9, -9, -9, -12, -7);
            left.lineTo(-12, 8);
            left.cubicTo(-9, 6, -4, 6, 0, 9);
            left.closeSubpath();
            right.moveTo(0, -6);
            right.cubicTo(4, -9, 9, -9, 12, -7);
            right.lineTo(12, 8);
            right.cubicTo(9, 6, 4, 6, 0, 9);
            right.closeSubpath();
            p.drawPath(left);
            p.drawPath(right);
            p.setPen(QPen(QColor(0x9a, 0x8a, 0x6a), 0.8));
            for (int i = 0; i < 3; ++i) {
                p.drawLine(QPointF(-10, -3 + i * 3.5), QPointF(-3, -2.5 + i * 3.5));
                p.drawLine(QPointF(3, -2.5 + i * 3.5), QPointF(10, -3 + i * 3.5));
            }
            leafShape(p, QPointF(7, -10), 8, -60, Palette::leafLight, false);
            break;
        }
        }
        p.restore();
    }

    // A small vine at the top right and bottom right of the column.
    vine(p, QPointF(150, 8), QPointF(112, 24), 5, 3, 8, QColor(0x6b, 0xa8, 0x5a), Palette::leaf);
    vine(p, QPointF(150, 488), QPointF(112, 470), -5, 3, 8, QColor(0x6b, 0xa8, 0x5a), Palette::leaf);
    return img;
}

QImage headingStrip(const QString &title)
{
    QImage img = newCanvas(313, 27);
    QPainter p(&img);
    prepare(p);
    // Only 312 x 26 is ever shown, so the design keeps to that area.
    const QRectF shown(0, 0, 312, 26);
    QLinearGradient g(shown.topLeft(), shown.bottomLeft());
    g.setColorAt(0, QColor(0x2f, 0x86, 0x35));
    g.setColorAt(0.5, Palette::forest);
    g.setColorAt(1, QColor(0x10, 0x4a, 0x16));
    p.fillRect(img.rect(), g);
    QLinearGradient shine(shown.topLeft(), shown.topRight());
    shine.setColorAt(0, QColor(255, 255, 255, 0));
    shine.setColorAt(0.5, QColor(255, 255, 255, 30));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 312, 12), shine);
    p.setPen(QPen(Palette::gold, 1));
    p.drawLine(QPointF(0, 0.5), QPointF(312, 0.5));
    p.drawLine(QPointF(0, 25.5), QPointF(312, 25.5));
    leafShape(p, QPointF(14, 13), 16, -35, Palette::leafLight);
    leafShape(p, QPointF(298, 13), 16, -145, Palette::leafLight);
    p.setFont(sansFont(15));
    shadowedText(p, QRectF(26, 0, 260, 26), Qt::AlignCenter, title, Palette::cream,
                 QColor(0, 0, 0, 150), 1.2);
    return img;
}

} // namespace artgen
