// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The photo with its 3:2 frame. The mouse moves the frame (drag inside it)
// and resizes it (drag a corner); the keys do the same: arrows move it,
// Shift with an arrow moves it further, + and - make it larger and smaller.
// While the mouse drags, `frameChanging` reports every step for the live
// preview; `frameChosen` reports the finished change.

#include "CropFrame.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace lumora::editor {

class CropView : public QWidget {
    Q_OBJECT
public:
    explicit CropView(QWidget* parent = nullptr);

    // The picture on screen, its size in photo pixels and the frame; a null
    // image shows the empty-set prompt.
    void setPicture(const QImage& view, QSize photo, const QRect& frame);
    void setFrame(const QRect& frame);
    QRect frame() const { return m_frame; }

    QSize sizeHint() const override { return { 420, 280 }; }
    QSize minimumSizeHint() const override { return { 300, 200 }; }

signals:
    void frameChanging(const QRect& frame);
    // `keyboard` is set for key presses, whose steps form one undo step.
    void frameChosen(const QRect& frame, bool keyboard);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QRectF pictureRect() const;
    QRectF toScreen(const QRect& photoRect) const;
    QPoint toPhoto(QPointF screen) const;
    std::optional<Corner> cornerAt(QPointF screen) const;
    void updateCursor(QPointF screen);

    QImage m_view;
    QSize m_photo;
    QRect m_frame;

    enum class Drag { None, Move, Resize } m_drag = Drag::None;
    Corner m_corner = Corner::BottomRight;
    QPoint m_pressPhoto;
    QRect m_pressFrame;
};

} // namespace lumora::editor
