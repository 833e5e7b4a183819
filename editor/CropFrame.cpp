// SPDX-License-Identifier: GPL-3.0-or-later
#include "CropFrame.h"

#include <algorithm>

namespace lumora::editor {

namespace {

int maxWidth(QSize photo)
{
    return std::min(photo.width(), photo.height() * 3 / 2);
}

int minWidth(QSize photo)
{
    return std::min(kMinFrameWidth, maxWidth(photo));
}

// A frame of width w with its centre as near `centre` as the photo allows.
QRect frameAround(QPointF centre, int w, QSize photo)
{
    w = std::clamp(w, minWidth(photo), maxWidth(photo));
    const int h = frameHeight(w);
    const int x = std::clamp(int(centre.x() - w / 2.0 + 0.5), 0, photo.width() - w);
    const int y = std::clamp(int(centre.y() - h / 2.0 + 0.5), 0, photo.height() - h);
    return QRect(x, y, w, h);
}

} // namespace

int frameHeight(int width)
{
    return (width * 2 + 1) / 3;
}

QRect moveFrame(const QRect& frame, QPoint delta, QSize photo)
{
    QRect r = frame.translated(delta);
    r.moveLeft(std::clamp(r.left(), 0, std::max(0, photo.width() - r.width())));
    r.moveTop(std::clamp(r.top(), 0, std::max(0, photo.height() - r.height())));
    return r;
}

QRect dragCorner(const QRect& frame, Corner corner, QPoint point, QSize photo)
{
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The corner that stays where it is, in edge coordinates (right and
    // bottom one past the last pixel).
    const int ax = left ? frame.x() + frame.width() : frame.x();
    const int ay = top ? frame.y() + frame.height() : frame.y();
    // Room from the fixed corner to the photo's edges in the drag direction.
    const int roomX = left ? ax : photo.width() - ax;
    const int roomY = top ? ay : photo.height() - ay;
    // Distances from the fixed corner in the dragged corner's direction; a
    // mouse across the fixed corner gives the smallest frame.
    const int dx = left ? ax - point.x() : point.x() - ax;
    const int dy = top ? ay - point.y() : point.y() - ay;
    int w = std::max(dx, (dy * 3 + 1) / 2);
    w = std::min({ w, roomX, roomY * 3 / 2 });
    w = std::max(w, std::min(minWidth(photo), std::min(roomX, roomY * 3 / 2)));
    const int h = frameHeight(w);
    return QRect(left ? ax - w : ax, top ? ay - h : ay, w, h);
}

QRect resizeFrame(const QRect& frame, int steps, int stepWidth, QSize photo)
{
    return frameAround(QRectF(frame).center(), frame.width() + steps * stepWidth, photo);
}

} // namespace lumora::editor
