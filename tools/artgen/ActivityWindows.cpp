// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivityWindows.h"

#include "Paint.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artgen {

namespace {

// Where the quiz window's arrow panel sits; the arrow picture repeats the
// background there so that it blends in.
const QRect kQuizArrowSpot(320, 290, 94, 58);

void numberBadge(QPainter &p, QPointF c, const QString &digit)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(0, 1.2), 11, 11);
    QRadialGradient g(c + QPointF(-3, -4), 16);
    g.setColorAt(0, QColor(0xa8, 0xdc, 0x8a));
    g.setColorAt(1, Palette::leaf);
    p.setBrush(g);
    p.drawEllipse(c, 11, 11);
    p.setPen(QPen(Palette::cream, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10, 10);
    p.setFont(sansFont(13));
    shadowedText(p, QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, digit, Palette::cream,
                 QColor(0, 0, 0, 120), 1.0);
    p.restore();
}

void cornerLeaves(QPainter &p, QPointF at, qreal dir)
{
    leafShape(p, at, 20, dir, Palette::leafLight);
    leafShape(p, at + QPointF(qCos(qDegreesToRadians(dir + 60)) * 12, qSin(qDegreesToRadians(dir + 60)) * 12),
              15, dir + 60, Palette::leaf);
}

void smallCaption(QPainter &p, const QRectF &r, const QString &text, int flags = Qt::AlignCenter)
{
    p.save();
    p.setFont(sansFont(10, true));
    shadowedText(p, r, flags, text, Palette::leafPale, QColor(0, 0, 0, 120), 1.0);
    p.restore();
}

} // namespace

QImage quizBackground()
{
    QImage img = newCanvas(433, 370);
    QPainter p(&img);
    prepare(p);
    board(p, QRectF(0, 0, 433, 357), 6);
    // Rows below 357 are never shown; continue the board's lower colour.
    p.fillRect(QRectF(0, 357, 433, 13), QColor(0x12, 0x4a, 0x19));

    // Strip for "Pytanie numer: n" in white.
    darkStrip(p, QRectF(138, 12, 180, 23), 8);

    // Countdown disc behind the 12 pt seconds, with clock ticks.
    const QPointF clockC(84, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(clockC + QPointF(0, 2), 29, 29);
    QRadialGradient disc(clockC + QPointF(-8, -10), 40);
    disc.setColorAt(0, QColor(0x2a, 0x7a, 0x30));
    disc.setColorAt(1, QColor(0x07, 0x2e, 0x0b));
    p.setBrush(disc);
    p.drawEllipse(clockC, 28, 28);
    p.setPen(QPen(Palette::gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(clockC, 27, 27);
    p.setPen(QPen(Palette::cream, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const qreal inner = (i % 3 == 0) ? 19.5 : 22;
        p.drawLine(clockC + QPointF(qCos(a), qSin(a)) * inner, clockC + QPointF(qCos(a), qSin(a)) * 24.5);
    }
    // A little bell button on top, like a stopwatch.
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::gold);
    p.drawRoundedRect(QRectF(clockC.x() - 4, clockC.y() - 35, 8, 6), 2, 2);
    smallCaption(p, QRectF(50, 95, 68, 16), QStringLiteral("czas"));

    // Question plate (black bold text) with the red score line below.
    creamPlate(p, QRectF(138, 42, 280, 70), 10);
    p.setPen(QPen(QColor(0xd9, 0xc9, 0x8c), 1, Qt::DotLine));
    p.drawLine(QPointF(148, 90.5), QPointF(408, 90.5));

    // Three answer plates with their numbers.
    const QRectF answers[] = {QRectF(80, 137, 265, 21), QRectF(80, 191, 265, 17), QRectF(80, 246, 265, 21)};
    for (int i = 0; i < 3; ++i) {
        const QRectF a = answers[i];
        const QRectF plateRect(a.left() - 9, a.center().y() - 16, a.width() + 18, 32);
        creamPlate(p, plateRect, 9);
        numberBadge(p, QPointF(plateRect.left() - 18, plateRect.center().y()), QString::number(i + 1));
    }

    // An owl of wisdom beside the plates, and leaves in the corners.
    {
        const QPointF o(386, 196);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8a, 0x5a, 0x2c));
        p.drawEllipse(o, 20, 25);
        p.setBrush(QColor(0xd8, 0xb4, 0x80));
        p.drawEllipse(o + QPointF(0, 8), 12, 14);
        QPolygonF earL{o + QPointF(-17, -16), o + QPointF(-14, -31), o + QPointF(-5, -21)};
        QPolygonF earR{o + QPointF(17, -16), o + QPointF(14, -31), o + QPointF(5, -21)};
        p.setBrush(QColor(0x8a, 0x5a, 0x2c));
        p.drawPolygon(earL);
        p.drawPolygon(earR);
        p.setBrush(Palette::cream);
        p.drawEllipse(o + QPointF(-8, -9), 8, 8);
        p.drawEllipse(o + QPointF(8, -9), 8, 8);
        p.setBrush(QColor(0x22, 0x22, 0x22));
        p.drawEllipse(o + QPointF(-7, -8), 3.5, 3.5);
        p.drawEllipse(o + QPointF(9, -8), 3.5, 3.5);
        p.setBrush(Palette::gold);
        p.drawPolygon(QPolygonF{o + QPointF(-3, -3), o + QPointF(3, -3), o + QPointF(0, 3)});
        // Branch under the owl.
        p.setPen(QPen(Palette::bark, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o + QPointF(-30, 26), o + QPointF(32, 22));
        leafShape(p, o + QPointF(-30, 18), 16, -150, Palette::leafLight);
        leafShape(p, o + QPointF(34, 16), 16, -40, Palette::leafLight);
        p.setPen(QPen(QColor(0xf6, 0xa8, 0x3c), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o + QPointF(-6, 24), o + QPointF(-6, 27));
        p.drawLine(o + QPointF(6, 24), o + QPointF(6, 27));
        // A graduate's cap.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x1a, 0x2a));
        p.drawPolygon(QPolygonF{o + QPointF(-16, -26), o + QPointF(0, -33), o + QPointF(16, -26),
                                o + QPointF(0, -20)});
        p.setPen(QPen(Palette::gold, 1.2));
        p.drawLine(o + QPointF(12, -25), o + QPointF(14, -16));
    }
    vine(p, QPointF(12, 345), QPointF(120, 330), -10, 6, 14, QColor(0x6b, 0xa8, 0x5a), Palette::leafLight);
    vine(p, QPointF(14, 300), QPointF(20, 190), 12, 5, 12, QColor(0x6b, 0xa8, 0x5a), Palette::leaf);
    cornerLeaves(p, QPointF(420, 14), 150);
    cornerLeaves(p, QPointF(14, 14), 30);

    // The spot of the arrow: a lighter round pad that the arrow sits on.
    plate(p, QRectF(kQuizArrowSpot).adjusted(4, 3, -4, -7), 22, QColor(0x2c, 0x7d, 0x33),
          QColor(0x17, 0x57, 0x1d), QColor(0x9c, 0xd0, 0x84), 1.2);
    return img;
}

QImage quizArrow(const QImage &quizBackground)
{
    QImage img = quizBackground.copy(kQuizArrowSpot);
    QPainter p(&img);
    prepare(p);
    // A fat arrow pointing right, in the top 54 rows that are shown.
    QPainterPath arrow;
    arrow.moveTo(16, 19);
    arrow.lineTo(50, 19);
    arrow.lineTo(50, 9);
    arrow.lineTo(80, 27);
    arrow.lineTo(50, 45);
    arrow.lineTo(50, 35);
    arrow.lineTo(16, 35);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(arrow.translated(1.2, 2));
    QLinearGradient g(0, 9, 0, 45);
    g.setColorAt(0, QColor(0xb8, 0xf0, 0x8c));
    g.setColorAt(0.5, QColor(0x5c, 0xc0, 0x3c));
    g.setColorAt(1, QColor(0x2c, 0x8a, 0x24));
    p.setBrush(g);
    p.setPen(QPen(Palette::cream, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arrow);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 22), QPointF(48, 22));
    return img;
}

QImage puzzleBackground()
{
    QImage img = newCanvas(515, 407);
    QPainter p(&img);
    prepare(p);
    board(p, QRectF(0, 0, 515, 407), 6);

    // The board, the preview and the clock, each in a light frame.
    lightFrame(p, QRectF(9, 102, 393, 265), 5, 8);
    lightFrame(p, QRectF(356, 8, 115, 75), 4, 6);

    // Clock plate with its caption; the seconds are written in white.
    darkStrip(p, QRectF(22, 38, 57, 25), 9);
    smallCaption(p, QRectF(22, 20, 57, 16), QStringLiteral("czas"));
    // Strip for the picture's name, written right-aligned in white.
    darkStrip(p, QRectF(98, 68, 250, 21), 7);

    // Buttons and the number box sit on a plate at the lower right.
    plate(p, QRectF(414, 256, 91, 104), 9, QColor(0xe4, 0xee, 0xc8), QColor(0xc2, 0xd8, 0xa6),
          QColor(0xfa, 0xf6, 0xe0), 1.0);
    p.setFont(sansFont(10, true));
    p.setPen(QColor(0x1b, 0x4a, 0x20));
    p.drawText(QRectF(414, 260, 91, 18), Qt::AlignCenter, QStringLiteral("obrazek nr"));

    // Puzzle pieces and leaves as ornaments on the free board.
    auto piece = [&](QPointF at, qreal s, qreal rot, const QColor &c) {
        QPainterPath path;
        path.addRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.08, s * 0.08);
        QPainterPath knobs;
        knobs.addEllipse(QPointF(0, -s * 0.58), s * 0.18, s * 0.18);
        knobs.addEllipse(QPointF(s * 0.58, 0), s * 0.18, s * 0.18);
        path = path.united(knobs);
        QPainterPath hole;
        hole.addEllipse(QPointF(-s * 0.5, 0), s * 0.16, s * 0.16);
        path = path.subtracted(hole);
        p.save();
        p.translate(at);
        p.rotate(rot);
        p.setPen(QPen(c.darker(150), 1.2));
        p.setBrush(c);
        p.drawPath(path);
        p.restore();
    };
    piece(QPointF(140, 34), 26, -12, QColor(0xf6, 0xa8, 0x3c));
    piece(QPointF(180, 40), 22, 18, QColor(0x7c, 0xc2, 0x6b));
    piece(QPointF(218, 30), 24, -30, QColor(0x6a, 0xb4, 0xe6));
    piece(QPointF(256, 42), 20, 8, QColor(0xf0, 0x6b, 0x7a));
    vine(p, QPointF(285, 52), QPointF(340, 20), -8, 4, 12, QColor(0x6b, 0xa8, 0x5a), Palette::leafLight);
    vine(p, QPointF(420, 100), QPointF(500, 240), 14, 6, 14, QColor(0x6b, 0xa8, 0x5a), Palette::leaf);
    cornerLeaves(p, QPointF(14, 394), -30);
    cornerLeaves(p, QPointF(500, 394), -150);
    leafShape(p, QPointF(488, 20), 20, 120, Palette::leafLight);
    return img;
}

QImage recogniseBackground()
{
    QImage img = newCanvas(411, 329);
    QPainter p(&img);
    prepare(p);
    board(p, QRectF(0, 0, 411, 329), 6);
    // White frame behind the covered picture.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(3, 4, 394, 265), 6, 6);
    p.setBrush(QColor(0xfd, 0xfb, 0xf2));
    p.drawRoundedRect(QRectF(3, 2, 394, 265), 6, 6);
    p.setBrush(QColor(0x2e, 0x6c, 0x26));
    p.drawRect(QRectF(7, 6, 386, 257));
    // Slot for the vertical score gauge.
    p.setBrush(QColor(0xfd, 0xfb, 0xf2));
    p.drawRoundedRect(QRectF(398, 3, 9, 264), 3, 3);
    p.setBrush(QColor(0x33, 0x55, 0x33));
    p.drawRect(QRectF(400, 6, 5, 258));

    // Green bar along the bottom under the answer box and the buttons.
    QLinearGradient bar(0, 270, 0, 329);
    bar.setColorAt(0, QColor(0x3a, 0x8a, 0x3c));
    bar.setColorAt(1, QColor(0x1d, 0x5c, 0x22));
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(4, 271, 403, 54), 8, 8);
    p.setPen(QPen(QColor(0xc6, 0xff, 0xc6, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 271.5, 402, 53), 8, 8);
    // Darker inset under the white grade text and the answer box.
    darkStrip(p, QRectF(11, 276, 179, 45), 6);
    return img;
}

QImage naturalistsBackground()
{
    QImage img = newCanvas(489, 366);
    QPainter p(&img);
    prepare(p);
    board(p, QRectF(0, 0, 489, 366), 6);

    // Gold plate for the portrait (the panel covers its inside).
    plate(p, QRectF(2, 2, 108, 129), 8, QColor(0xf6, 0xdc, 0x8a), QColor(0xc8, 0x9a, 0x3a),
          QColor(0x8a, 0x62, 0x1a), 1.2);
    p.fillRect(QRectF(7, 7, 98, 119), Palette::forestDark);

    // Strip for "Dokonaj wyboru" and the list.
    darkStrip(p, QRectF(280, 0, 156, 37), 7);
    // Strip behind the title in white letters.
    darkStrip(p, QRectF(114, 29, 368, 20), 6);

    // The white page for the text, with a shadow and a curled corner.
    const QRectF page(125, 52, 345, 291);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(page.adjusted(-4, -3, 8, 9), 6, 6);
    p.setBrush(QColor(0xf4, 0xee, 0xd8));
    p.drawRoundedRect(page.adjusted(-6, -4, 6, 6), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(Palette::gold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page.adjusted(-6, -4, 6, 6), 6, 6);

    // Below the portrait: a stack of books and a sprouting plant.
    auto book = [&](QRectF r, QColor c) {
        p.setPen(QPen(c.darker(160), 1));
        p.setBrush(c);
        p.drawRoundedRect(r, 2, 2);
        p.setPen(QPen(Palette::gold, 1));
        p.drawLine(QPointF(r.left() + 5, r.top() + 3), QPointF(r.left() + 5, r.bottom() - 3));
        p.drawLine(QPointF(r.right() - 5, r.top() + 3), QPointF(r.right() - 5, r.bottom() - 3));
    };
    book(QRectF(14, 326, 88, 14), QColor(0x8c, 0x3a, 0x2a));
    book(QRectF(20, 312, 78, 14), QColor(0x2a, 0x5a, 0x8c));
    book(QRectF(16, 298, 84, 14), QColor(0x6a, 0x7a, 0x2a));
    // A flower pot with a plant on top of the books.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x6a, 0x3a));
    p.drawPolygon(QPolygonF{QPointF(44, 298), QPointF(72, 298), QPointF(69, 278), QPointF(47, 278)});
    p.setBrush(QColor(0xd4, 0x80, 0x4a));
    p.drawRect(QRectF(45, 275, 26, 5));
    p.setPen(QPen(QColor(0x3e, 0x8e, 0x41), 2));
    p.drawLine(QPointF(58, 275), QPointF(58, 210));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 262 - i * 15;
        leafShape(p, QPointF(48 - i, y), 22 - i * 2, -150 + i * 6, Palette::leafLight);
        leafShape(p, QPointF(68 + i, y - 7), 22 - i * 2, -30 - i * 6, Palette::leaf);
    }
    leafShape(p, QPointF(58, 203), 16, -90, Palette::leafLight);
    // A few decorative leaves along the left edge.
    vine(p, QPointF(10, 150), QPointF(100, 180), -10, 5, 13, QColor(0x6b, 0xa8, 0x5a), Palette::leafLight);
    cornerLeaves(p, QPointF(476, 354), -150);
    return img;
}

QImage aboutBackground()
{
    QImage img = newCanvas(228, 278);
    QPainter p(&img);
    prepare(p);
    // Only 209 x 224 is shown; the design keeps to that area.
    const QRectF shown(0, 0, 209, 224);
    board(p, shown, 10);
    p.fillRect(QRectF(209, 0, 19, 278), QColor(0x12, 0x4a, 0x19));
    p.fillRect(QRectF(0, 224, 228, 54), QColor(0x12, 0x4a, 0x19));
    // A calm, darker field behind the white credit lines.
    darkStrip(p, QRectF(10, 18, 189, 180), 8);
    p.setPen(QPen(Palette::gold, 1));
    p.drawLine(QPointF(16, 48.5), QPointF(193, 48.5));
    // Leaves along the bottom edge.
    vine(p, QPointF(12, 214), QPointF(196, 214), -6, 9, 12, QColor(0x6b, 0xa8, 0x5a), Palette::leafLight);
    return img;
}

} // namespace artgen
