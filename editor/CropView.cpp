// SPDX-License-Identifier: GPL-3.0-or-later
#include "CropView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumora::editor {

namespace {

// Draws a photo with its crop frame and turns mouse and key input into new frames. The frame is
// kept in photo pixels; toScreen and toPhoto convert through pictureRect, which is worked out from
// the widget's size on each call, so a resized window leaves no stale scale behind. A press
// records where a drag starts, mouse moves recompute the frame from that start through moveFrame
// or dragCorner, and the release reports the result. A key press makes a finished change at once.
constexpr double kHandle = 9; // half the size of a corner handle, screen pixels

} // namespace

CropView::CropView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Painting tests the view while the mouse and keys test the photo size, so both should be empty
// together. Resetting the drag drops a gesture begun on the former picture, and its later release
// then reports nothing.
void CropView::setPicture(const QImage& view, QSize photo, const QRect& frame)
{
    m_view = view;
    m_photo = photo;
    m_frame = frame;
    m_drag = Drag::None;
    update();
}

void CropView::setFrame(const QRect& frame)
{
    // During a drag the mouse owns the frame, so a frame sent back by a listener of frameChanging
    // cannot disturb it.
    if (m_drag != Drag::None || frame == m_frame)
        return;
    m_frame = frame;
    update();
}

QRectF CropView::pictureRect() const
{
    if (m_photo.isEmpty())
        return {};
    // The margin leaves room for the handles of a frame that touches the photo's edge. In a 420 by
    // 280 widget the area is 402 by 262, so a 3000 by 2000 photo becomes 393 by 262 with its top
    // left at (13.5, 9).
    const QRectF area = QRectF(rect()).adjusted(kHandle, kHandle, -kHandle, -kHandle);
    const QSizeF s = QSizeF(m_photo).scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(s.width() / 2, s.height() / 2), s);
}

QRectF CropView::toScreen(const QRect& r) const
{
    const QRectF p = pictureRect();
    // One factor serves both axes because the picture keeps its proportions. 393 screen pixels for
    // 3000 photo pixels give 0.131, so photo x 1000 lands on 13.5 + 131 = 144.5.
    const double k = p.width() / m_photo.width();
    return QRectF(p.x() + r.x() * k, p.y() + r.y() * k, r.width() * k, r.height() * k);
}

QPoint CropView::toPhoto(QPointF screen) const
{
    const QRectF p = pictureRect();
    const double k = m_photo.width() / p.width();
    return QPoint(qRound((screen.x() - p.x()) * k), qRound((screen.y() - p.y()) * k));
}

std::optional<Corner> CropView::cornerAt(QPointF pos) const
{
    const QRectF f = toScreen(m_frame);
    const std::pair<QPointF, Corner> corners[] = { { f.topLeft(), Corner::TopLeft }, { f.topRight(), Corner::TopRight },
        { f.bottomLeft(), Corner::BottomLeft }, { f.bottomRight(), Corner::BottomRight } };
    // The mouse may be up to 11 pixels from a corner in each direction. On a very small frame
    // these areas overlap and the first corner in the list wins.
    for (const auto& [point, corner] : corners)
        if (std::abs(point.x() - pos.x()) <= kHandle + 2 && std::abs(point.y() - pos.y()) <= kHandle + 2)
            return corner;
    return std::nullopt;
}

void CropView::updateCursor(QPointF pos)
{
    if (m_photo.isEmpty()) {
        unsetCursor();
    } else if (auto c = cornerAt(pos)) {
        setCursor(*c == Corner::TopLeft || *c == Corner::BottomRight ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (toScreen(m_frame).contains(pos)) {
        setCursor(Qt::SizeAllCursor);
    } else {
        unsetCursor();
    }
}

void CropView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1f, 0x4d, 0x2a));
    if (m_view.isNull()) {
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
            QStringLiteral("Dodaj zdjęcia przyciskiem „Dodaj zdjęcia” (Ctrl+I) albo przeciągnij je tutaj z menedżera plików."));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF pic = pictureRect();
    p.drawImage(pic, m_view);
    // The part of the photo outside the frame is dimmed.
    const QRectF f = toScreen(m_frame);
    // A painter path fills by the odd-even rule unless told otherwise, so the frame, lying inside
    // the picture, becomes a hole in the dimming.
    QPainterPath outside;
    outside.addRect(pic);
    outside.addRect(f);
    p.fillPath(outside, QColor(0, 0, 0, 140));
    // Thirds help to place the animal.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(f.left() + f.width() * i / 3, f.top()), QPointF(f.left() + f.width() * i / 3, f.bottom()));
        p.drawLine(QPointF(f.left(), f.top() + f.height() * i / 3), QPointF(f.right(), f.top() + f.height() * i / 3));
    }
    p.setPen(QPen(hasFocus() ? QColor(0xff, 0xd8, 0x40) : Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x00, 0x5b, 0x2e), 1));
    for (QPointF c : { f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight() })
        p.drawRect(QRectF(c - QPointF(kHandle / 2 + 1, kHandle / 2 + 1), QSizeF(kHandle + 2, kHandle + 2)));
}

void CropView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_photo.isEmpty())
        return;
    setFocus(Qt::MouseFocusReason);
    m_pressPhoto = toPhoto(e->position());
    m_pressFrame = m_frame;
    // Corners are tried first because their areas reach into the frame, where a press would
    // otherwise count as a move.
    if (auto c = cornerAt(e->position())) {
        m_drag = Drag::Resize;
        m_corner = *c;
    } else if (toScreen(m_frame).contains(e->position())) {
        m_drag = Drag::Move;
    } else {
        // A click beside the frame moves the frame's centre there.
        m_frame = moveFrame(m_frame, m_pressPhoto - m_frame.center(), m_photo);
        // The drag goes on from the moved frame; with the old one kept, the next mouse move would
        // make it jump back.
        m_pressFrame = m_frame;
        m_drag = Drag::Move;
        update();
        emit frameChanging(m_frame);
    }
}

void CropView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drag == Drag::None) {
        updateCursor(e->position());
        return;
    }
    const QPoint at = toPhoto(e->position());
    // Both start from the pressed frame, so a mouse that overshoots the photo's edge and returns
    // stays in step with the frame. Adding small steps to the already clamped frame would lose the
    // overshoot.
    const QRect next = m_drag == Drag::Move ? moveFrame(m_pressFrame, at - m_pressPhoto, m_photo)
                                            : dragCorner(m_pressFrame, m_corner, at, m_photo);
    if (next != m_frame) {
        m_frame = next;
        update();
        emit frameChanging(m_frame);
    }
}

void CropView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_drag == Drag::None)
        return;
    // Cleared before the signal, so a listener that calls setFrame is not turned away.
    m_drag = Drag::None;
    emit frameChosen(m_frame, false);
}

// Unused keys go to the base class, as do all keys while the mouse drags. The step is at least 1
// pixel, so narrow photos still respond; a photo 3000 pixels wide gives 60, or 300 with Shift.
void CropView::keyPressEvent(QKeyEvent* e)
{
    if (m_photo.isEmpty() || m_drag != Drag::None)
        return QWidget::keyPressEvent(e);
    // One step is a fiftieth of the photo's width, ten with Shift.
    const int step = std::max(1, m_photo.width() / 50) * (e->modifiers() & Qt::ShiftModifier ? 5 : 1);
    QRect next = m_frame;
    switch (e->key()) {
    case Qt::Key_Left:
        next = moveFrame(m_frame, { -step, 0 }, m_photo);
        break;
    case Qt::Key_Right:
        next = moveFrame(m_frame, { step, 0 }, m_photo);
        break;
    case Qt::Key_Up:
        next = moveFrame(m_frame, { 0, -step }, m_photo);
        break;
    case Qt::Key_Down:
        next = moveFrame(m_frame, { 0, step }, m_photo);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        next = resizeFrame(m_frame, 1, step, m_photo);
        break;
    case Qt::Key_Minus:
        next = resizeFrame(m_frame, -1, step, m_photo);
        break;
    default:
        return QWidget::keyPressEvent(e);
    }
    if (next != m_frame) {
        m_frame = next;
        update();
        emit frameChosen(m_frame, true);
    }
}

void CropView::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void CropView::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

} // namespace lumora::editor
