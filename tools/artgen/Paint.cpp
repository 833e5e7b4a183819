// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paint.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artgen {

namespace {
QString g_sans = QStringLiteral("DejaVu Sans");
QString g_serif = QStringLiteral("DejaVu Serif");
QString g_condensed = QStringLiteral("DejaVu Sans Condensed");

QFont makeFont(const QString &family, qreal px, bool bold)
{
    QFont f(family);
    f.setPixelSize(qRound(px));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
} // namespace

bool loadFonts()
{
    // Load the font files themselves so the pictures do not depend on
    // which fonts the platform plugin happens to offer.
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const char *files[] = {"DejaVuSans.ttf",         "DejaVuSans-Bold.ttf",
                           "DejaVuSerif.ttf",        "DejaVuSerif-Bold.ttf",
                           "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"};
    bool all = true;
    for (const char *f : files) {
        const int id = QFontDatabase::addApplicationFont(dir + QLatin1String(f));
        if (id < 0)
            all = false;
    }
    return all;
}

QFont sansFont(qreal px, bool bold) { return makeFont(g_sans, px, bold); }
QFont serifFont(qreal px, bool bold) { return makeFont(g_serif, px, bold); }
QFont condensedFont(qreal px, bool bold) { return makeFont(g_condensed, px, bold); }

QImage newCanvas(int w, int h, const QColor &fill)
{
    // Rounded boards leave their corners in this colour, which is the
    // colour of their dark rim.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void verticalGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom,
                      qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
    p.restore();
}

void board(QPainter &p, const QRectF &r, qreal radius)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x26, 0x7a, 0x2e));
    g.setColorAt(0.55, Palette::forest);
    g.setColorAt(1, QColor(0x12, 0x4a, 0x19));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // A soft light from the top-left corner.
    QRadialGradient glow(r.topLeft() + QPointF(r.width() * 0.25, r.height() * 0.15),
                         qMax(r.width(), r.height()) * 0.7);
    glow.setColorAt(0, QColor(255, 255, 220, 40));
    glow.setColorAt(1, QColor(255, 255, 220, 0));
    p.setBrush(glow);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x08, 0x2a, 0x0c), 2));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    p.restore();
}

void plate(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
           const QColor &rim, qreal rimWidth, bool shadow)
{
    p.save();
    p.setPen(Qt::NoPen);
    if (shadow) {
        for (int i = 3; i >= 1; --i) {
            p.setBrush(QColor(0, 0, 0, 22));
            p.drawRoundedRect(r.translated(0, i * 0.8).adjusted(-i * 0.5, 0, i * 0.5, i * 0.3),
                              radius + i * 0.5, radius + i * 0.5);
        }
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    if (rimWidth > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rim, rimWidth));
        const qreal h = rimWidth / 2;
        p.drawRoundedRect(r.adjusted(h, h, -h, -h), radius, radius);
    }
    p.restore();
}

void creamPlate(QPainter &p, const QRectF &r, qreal radius)
{
    plate(p, r, radius, QColor(0xff, 0xfd, 0xf2), Palette::creamDeep, Palette::gold, 1.5);
}

void darkStrip(QPainter &p, const QRectF &r, qreal radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x06, 0x26, 0x0a, 230));
    g.setColorAt(1, QColor(0x0d, 0x3a, 0x12, 230));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x9c, 0xd0, 0x84, 150), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

void lightFrame(QPainter &p, const QRectF &inner, qreal margin, qreal radius)
{
    const QRectF outer = inner.adjusted(-margin, -margin, margin, margin);
    plate(p, outer, radius, QColor(0xf4, 0xf0, 0xd8), QColor(0xd8, 0xe6, 0xb8),
          QColor(0xfa, 0xf6, 0xe0), 1.0);
    p.save();
    p.setPen(QPen(QColor(0x4a, 0x6a, 0x3a), 1));
    p.setBrush(QColor(0x2e, 0x4a, 0x26));
    p.drawRect(inner.adjusted(-1, -1, 0, 0));
    p.restore();
}

void leafShape(QPainter &p, QPointF centre, qreal length, qreal angleDeg, const QColor &c,
               bool vein)
{
    p.save();
    p.translate(centre);
    p.rotate(angleDeg);
    const qreal L = length / 2, W = length * 0.26;
    QPainterPath path;
    path.moveTo(-L, 0);
    path.cubicTo(-L * 0.4, -W * 1.4, L * 0.5, -W * 1.1, L, 0);
    path.cubicTo(L * 0.5, W * 1.1, -L * 0.4, W * 1.4, -L, 0);
    QLinearGradient g(QPointF(0, -W), QPointF(0, W));
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    if (vein && length > 9) {
        p.setPen(QPen(c.darker(150), qMax<qreal>(0.6, length / 40)));
        p.drawLine(QPointF(-L * 0.95, 0), QPointF(L * 0.8, 0));
        if (length > 20) {
            for (int i = -1; i <= 1; ++i) {
                const qreal x = i * L * 0.35;
                p.drawLine(QPointF(x, 0), QPointF(x + L * 0.25, -W * 0.6));
                p.drawLine(QPointF(x, 0), QPointF(x + L * 0.25, W * 0.6));
            }
        }
    }
    p.restore();
}

void vine(QPainter &p, QPointF a, QPointF b, qreal bend, int leaves, qreal leafLength,
          const QColor &stem, const QColor &leafColour)
{
    p.save();
    const QPointF mid = (a + b) / 2;
    const QPointF d = b - a;
    const QPointF n(-d.y(), d.x());
    const qreal len = qSqrt(d.x() * d.x() + d.y() * d.y());
    const QPointF ctrl = mid + n / len * bend;
    QPainterPath path(a);
    path.quadTo(ctrl, b);
    p.setPen(QPen(stem, qMax<qreal>(1.0, leafLength / 9), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    for (int i = 0; i < leaves; ++i) {
        const qreal t = (i + 0.6) / (leaves + 0.2);
        const QPointF pt = path.pointAtPercent(t);
        const qreal ang = path.angleAtPercent(t);
        const qreal side = (i % 2) ? 1 : -1;
        const qreal la = -ang + side * 50;
        const QPointF off(qCos(qDegreesToRadians(la)) * leafLength * 0.45,
                          qSin(qDegreesToRadians(la)) * leafLength * 0.45);
        leafShape(p, pt + off, leafLength * (1.0 + 0.25 * ((i * 7) % 3) / 2.0), la, leafColour);
    }
    p.restore();
}

void shadowedText(QPainter &p, const QRectF &r, int flags, const QString &text,
                  const QColor &colour, const QColor &shadow, qreal offset)
{
    p.save();
    p.setPen(shadow);
    p.drawText(r.translated(offset, offset), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

bool saveJpeg(const QImage &img, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Always three colour components, even for a picture that is grey.
    return img.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 90);
}

bool savePng(const QImage &img, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return img.save(path, "PNG");
}

} // namespace artgen
