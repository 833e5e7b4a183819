// SPDX-License-Identifier: GPL-3.0-or-later
#include "Glyphs.h"

#include "Paint.h"

#include <QPainterPath>
#include <functional>
#include <QtMath>

namespace artgen {

namespace {

// The 16 colours of the clock glyphs. The background is the colour of the
// puzzle's buttons, so the glyph blends into the button it sits on.
enum Ink : uchar {
    Back, Rim, Dial, Hand, Red, White, RimLight, Tick,
    GreyRim, GreyDial, GreyHand, GreyLight, GreyTick, DarkRed, Spare1, Spare2
};

QVector<QRgb> glyphPalette()
{
    return {qRgb(0x00, 0x40, 0x00), qRgb(0x00, 0x00, 0xc0), qRgb(0x00, 0xff, 0xff), qRgb(0x00, 0x00, 0x60),
            qRgb(0xff, 0x00, 0x00), qRgb(0xff, 0xff, 0xff), qRgb(0x40, 0x80, 0xff), qRgb(0x00, 0x60, 0xa0),
            qRgb(0x50, 0x50, 0x50), qRgb(0xc8, 0xc8, 0xc8), qRgb(0x28, 0x28, 0x28), qRgb(0x90, 0x90, 0x90),
            qRgb(0x70, 0x70, 0x70), qRgb(0xa0, 0x00, 0x00), qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x80, 0x80)};
}

Ink toGrey(Ink i)
{
    switch (i) {
    case Rim: return GreyRim;
    case Dial: return GreyDial;
    case Hand: return GreyHand;
    case RimLight: return GreyLight;
    case Tick: return GreyTick;
    default: return i;
    }
}

} // namespace

QImage clockGlyph(ClockGlyph kind)
{
    QImage img(16, 16, QImage::Format_Indexed8);
    img.setColorTable(glyphPalette());
    Ink px[16][16];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const qreal d = qHypot(x - 7.5, y - 7.5);
            px[y][x] = d <= 5.3 ? Dial : d <= 7.2 ? Rim : Back;
            // A lighter arc on the upper left of the rim.
            if (px[y][x] == Rim && x + y < 11 && d > 6.0)
                px[y][x] = RimLight;
        }
    // Quarter ticks, hands pointing to ten past twelve, and the centre.
    px[3][7] = px[3][8] = Tick;
    px[12][7] = px[12][8] = Tick;
    px[7][3] = px[8][3] = Tick;
    px[7][12] = px[8][12] = Tick;
    for (int y = 4; y <= 8; ++y)
        px[y][7] = Hand;
    for (int x = 7; x <= 11; ++x)
        px[8][x] = Hand;
    px[8][7] = Hand;
    px[7][8] = Hand;

    if (kind == ClockGlyph::Locked)
        for (auto &row : px)
            for (Ink &i : row)
                i = toGrey(i);
    if (kind == ClockGlyph::Off)
        for (int i = 1; i <= 14; ++i) {
            px[i][i] = Red;
            px[i][15 - i] = Red;
            if (i < 14) {
                px[i][i + 1] = DarkRed;
                px[i][14 - i] = DarkRed;
            }
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, px[y][x]);
    return img;
}

namespace {

// The green badge both icons stand on, drawn in a 64 x 64 frame.
void iconBadge(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(0x3a, 0x9a, 0x3e));
    g.setColorAt(1, QColor(0x0e, 0x4a, 0x14));
    p.setPen(QPen(QColor(0x06, 0x2a, 0x0a), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 14, 14);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
}

// A photo card: white border, sky, a green hill and a sun.
void photoCard(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(0x1a, 0x3a, 0x1a), 1.2));
    p.setBrush(QColor(0xfd, 0xfb, 0xf2));
    p.drawRoundedRect(r, 2, 2);
    const QRectF pic = r.adjusted(3, 3, -3, -3);
    QLinearGradient sky(pic.topLeft(), pic.bottomLeft());
    sky.setColorAt(0, QColor(0x7c, 0xc4, 0xf0));
    sky.setColorAt(1, QColor(0xd4, 0xee, 0xfa));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(pic);
    p.save();
    p.setClipRect(pic);
    p.setBrush(QColor(0xff, 0xd2, 0x40));
    p.drawEllipse(QPointF(pic.right() - pic.width() * 0.22, pic.top() + pic.height() * 0.3), pic.height() * 0.14,
                  pic.height() * 0.14);
    QPainterPath hill;
    hill.moveTo(pic.left(), pic.bottom());
    hill.cubicTo(pic.left() + pic.width() * 0.3, pic.top() + pic.height() * 0.35, pic.left() + pic.width() * 0.6,
                 pic.top() + pic.height() * 0.55, pic.right(), pic.top() + pic.height() * 0.6);
    hill.lineTo(pic.bottomRight());
    hill.closeSubpath();
    p.setBrush(QColor(0x4c, 0xa8, 0x3c));
    p.drawPath(hill);
    p.restore();
}

// An icon of the given size: the badge, then `draw` in the 64 x 64 frame.
QImage badgeIcon(int size, const std::function<void(QPainter &)> &draw)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    prepare(p);
    p.scale(size / 64.0, size / 64.0);
    iconBadge(p);
    draw(p);
    return img;
}

} // namespace

QImage programIcon(int size)
{
    return badgeIcon(size, [size](QPainter &p) {
        // A big leaf across the badge, light on dark.
        p.save();
        p.translate(32, 33);
        p.rotate(-45);
        QPainterPath leaf;
        leaf.moveTo(-24, 0);
        leaf.cubicTo(-12, -19, 12, -17, 24, 0);
        leaf.cubicTo(12, 17, -12, 19, -24, 0);
        QLinearGradient lg(0, -16, 0, 16);
        lg.setColorAt(0, QColor(0xd8, 0xf5, 0xa8));
        lg.setColorAt(1, QColor(0x8c, 0xd0, 0x5c));
        p.setPen(QPen(QColor(0x1a, 0x50, 0x18), 1.4));
        p.setBrush(lg);
        p.drawPath(leaf);
        p.setPen(QPen(QColor(0x2a, 0x6e, 0x24), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-28, 0), QPointF(20, 0));
        if (size >= 32) {
            p.setPen(QPen(QColor(0x2a, 0x6e, 0x24), 1.4, Qt::SolidLine, Qt::RoundCap));
            for (int i = -1; i <= 1; ++i) {
                const qreal x = i * 9.0;
                p.drawLine(QPointF(x - 3, 0), QPointF(x + 5, -9));
                p.drawLine(QPointF(x - 3, 0), QPointF(x + 5, 9));
            }
        }
        p.restore();
    });
}

QImage editorIcon(int size)
{
    return badgeIcon(size, [](QPainter &p) {
        // Two 3:2 photo cards, one behind the other, like a set of pictures.
        p.save();
        p.translate(32, 30);
        p.rotate(-8);
        photoCard(p, QRectF(-22, -19, 36, 24));
        p.restore();
        p.save();
        p.translate(34, 36);
        p.rotate(6);
        photoCard(p, QRectF(-16, -12, 36, 24));
        p.restore();
        // A small leaf in the corner ties it to the program's own icon.
        p.save();
        p.translate(15, 51);
        p.rotate(-45);
        QPainterPath leaf;
        leaf.moveTo(-9, 0);
        leaf.cubicTo(-4, -7, 4, -6, 9, 0);
        leaf.cubicTo(4, 6, -4, 7, -9, 0);
        p.setPen(QPen(QColor(0x1a, 0x50, 0x18), 1.0));
        p.setBrush(QColor(0xb8, 0xe6, 0x84));
        p.drawPath(leaf);
        p.restore();
    });
}

} // namespace artgen
