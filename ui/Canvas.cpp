// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lumora::ui {

Canvas::Canvas(QImage* image)
    : m_image(image)
{
}

void Canvas::notifyDirty(const QRect& r)
{
    if (!m_dirty || !m_image)
        return;
    const QRect clipped = r.intersected(m_image->rect());
    if (!clipped.isEmpty())
        m_dirty(clipped);
}

void Canvas::plot(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_image->width() || y >= m_image->height())
        return;
    if (m_mode == PenMode::Copy) {
        m_image->setPixelColor(x, y, m_pen);
        return;
    }
    // NOT(pen XOR pixel) per channel; applying it twice gives the pixel back.
    const QRgb old = m_image->pixel(x, y);
    const QRgb pen = m_pen.rgb();
    const QRgb mixed = ~(pen ^ old) & 0x00FFFFFFu;
    m_image->setPixel(x, y, qRgba(qRed(mixed), qGreen(mixed), qBlue(mixed), qAlpha(old)));
}

void Canvas::collectLine(int x1, int y1, int x2, int y2, QList<QPoint>& out) const
{
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        out.append(QPoint(x, y));
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::strokePoints(const QList<QPoint>& pts)
{
    if (!m_image || m_image->isNull() || pts.isEmpty())
        return;
    QRect bounds;
    if (m_width == 1) {
        for (const QPoint& p : pts) {
            plot(p.x(), p.y());
            bounds |= QRect(p, QSize(1, 1));
        }
    } else {
        // A wide pen stamps a square around each point; every covered pixel
        // is changed once so that not-xor still undoes itself.
        QList<QPoint> covered;
        const int lo = -(m_width / 2), hi = lo + m_width;
        for (const QPoint& p : pts)
            for (int dy = lo; dy < hi; ++dy)
                for (int dx = lo; dx < hi; ++dx)
                    covered.append(QPoint(p.x() + dx, p.y() + dy));
        std::sort(covered.begin(), covered.end(), [](const QPoint& a, const QPoint& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
        for (const QPoint& p : covered) {
            plot(p.x(), p.y());
            bounds |= QRect(p, QSize(1, 1));
        }
    }
    notifyDirty(bounds);
}

void Canvas::pixel(int x, int y)
{
    strokePoints({ QPoint(x, y) });
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    QList<QPoint> pts;
    collectLine(x1, y1, x2, y2, pts);
    strokePoints(pts);
}

void Canvas::polyline(const QList<QPoint>& points)
{
    QList<QPoint> pts;
    for (qsizetype i = 1; i < points.size(); ++i)
        collectLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), pts);
    strokePoints(pts);
}

void Canvas::polygon(const QList<QPoint>& points)
{
    if (!m_image || m_image->isNull() || points.isEmpty())
        return;
    // Scan-line fill: a pixel is inside when its centre is (even-odd rule).
    int top = points[0].y(), bottom = top;
    for (const QPoint& p : points) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, m_image->height() - 1);
    const qsizetype n = points.size();
    QList<double> xs;
    for (int y = top; y <= bottom; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (qsizetype i = 0; i < n; ++i) {
            const QPoint a = points[i], b = points[(i + 1) % n];
            if ((a.y() <= cy) == (b.y() <= cy))
                continue;
            xs.append(a.x() + (cy - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        for (qsizetype i = 0; i + 1 < xs.size(); i += 2) {
            // Pixel x is covered when x + 0.5 lies in [xs[i], xs[i+1]).
            int from = int(std::ceil(xs[i] - 0.5));
            int to = int(std::ceil(xs[i + 1] - 0.5)) - 1;
            from = std::max(from, 0);
            to = std::min(to, m_image->width() - 1);
            for (int x = from; x <= to; ++x)
                m_image->setPixelColor(x, y, m_brush);
        }
    }
    QList<QPoint> outline = points;
    outline.append(points[0]);
    polyline(outline);
    QRect bounds;
    for (const QPoint& p : points)
        bounds |= QRect(p, QSize(1, 1));
    notifyDirty(bounds.adjusted(-m_width, -m_width, m_width, m_width));
}

void Canvas::fillRect(const QRect& r, const QColor& c)
{
    if (!m_image || m_image->isNull())
        return;
    QPainter p(m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, c);
    p.end();
    notifyDirty(r);
}

void Canvas::copyRect(const QRect& dest, const QImage& src, const QRect& source)
{
    if (!m_image || m_image->isNull() || src.isNull())
        return;
    // Copying within the same picture goes through a copy of the source part.
    const QImage part = src.copy(source);
    QPainter p(m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dest, part);
    p.end();
    notifyDirty(dest);
}

void Canvas::draw(int x, int y, const QImage& picture)
{
    if (!m_image || m_image->isNull() || picture.isNull())
        return;
    QPainter p(m_image);
    p.drawImage(x, y, picture);
    p.end();
    notifyDirty(QRect(QPoint(x, y), picture.size()));
}

void Canvas::stretchDraw(const QRect& dest, const QImage& picture)
{
    if (!m_image || m_image->isNull() || picture.isNull())
        return;
    QPainter p(m_image);
    p.drawImage(dest, picture);
    p.end();
    notifyDirty(dest);
}

} // namespace lumora::ui
