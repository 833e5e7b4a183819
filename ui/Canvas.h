// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pixel-exact drawing on a QImage, the way the program's pictures are drawn:
// one-pixel lines of our own (Bresenham), so that a line drawn twice in
// not-xor mode touches exactly the same pixels and restores the picture.
//
//   ui::Canvas c(&image);
//   c.setPenMode(ui::PenMode::NotXor);
//   c.polyline({ {10, 10}, {50, 10}, {50, 40}, {10, 40}, {10, 10} });

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>

namespace lumora::ui {

enum class PenMode {
    Copy, // pixel := pen
    NotXor // pixel := NOT (pen XOR pixel), per RGB channel
};

class Canvas {
public:
    explicit Canvas(QImage* image = nullptr);

    void setImage(QImage* image) { m_image = image; }
    QImage* image() const { return m_image; }

    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor& c) { m_pen = c; }
    PenMode penMode() const { return m_mode; }
    void setPenMode(PenMode m) { m_mode = m; }
    int penWidth() const { return m_width; }
    void setPenWidth(int w) { m_width = w < 1 ? 1 : w; }
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor& c) { m_brush = c; }

    // Called with the rectangle that changed after each drawing operation,
    // so that an image control repaints only that part.
    void setDirtyCallback(std::function<void(const QRect&)> cb) { m_dirty = std::move(cb); }

    // One pixel with the pen; outside the image nothing happens.
    void pixel(int x, int y);
    // From (x1, y1) to (x2, y2) without the end point, so that lines joined
    // end to start draw every pixel once.
    void line(int x1, int y1, int x2, int y2);
    // Lines through the points; the last point itself is left out.
    void polyline(const QList<QPoint>& points);
    // Fills the inside (even-odd, pixel centres) with the brush, then draws
    // the closed outline with the pen. The fill is always copied.
    void polygon(const QList<QPoint>& points);
    void fillRect(const QRect& r, const QColor& c);
    // Copies the source rectangle of src into dest, scaling when the sizes
    // differ.
    void copyRect(const QRect& dest, const QImage& src, const QRect& source);
    void draw(int x, int y, const QImage& picture);
    void stretchDraw(const QRect& dest, const QImage& picture);

private:
    void plot(int x, int y);
    void collectLine(int x1, int y1, int x2, int y2, QList<QPoint>& out) const;
    void strokePoints(const QList<QPoint>& pts);
    void notifyDirty(const QRect& r);

    QImage* m_image;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
    PenMode m_mode = PenMode::Copy;
    int m_width = 1;
    std::function<void(const QRect&)> m_dirty;
};

} // namespace lumora::ui
