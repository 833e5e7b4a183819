// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An image control: holds a picture, shows it unscaled from the top-left
// corner (clipped) or stretched, and offers a canvas to draw on it that
// repaints only the changed rectangle.

#include "ui/Canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace lumora::ui {

class PopupMenu;

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    const QImage& picture() const;
    QImage& picture();
    // The control keeps its own copy; the canvas then draws on that copy.
    // Pass a temporary or std::move to hand the pixels over without copying.
    void setPicture(QImage picture);
    // A picture decoded only when it is first needed: when the control is
    // shown, painted or its picture is read. Windows that stay hidden until
    // the pupil opens them hold no pixels until then. A load that fails
    // leaves the control empty, as an empty picture would.
    void setPictureSource(std::function<QImage()> load);
    Canvas& canvas();
    void setStretch(bool on);
    bool stretch() const { return m_stretch; }
    void setPopupMenu(PopupMenu* menu) { m_menu = menu; }
    void setHint(const QString& hint);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void clicked();
    void mouseMoved(int x, int y);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void pictureChanged(const QRect& r);
    void loadPending() const;

    mutable QImage m_picture;
    mutable std::function<QImage()> m_pending;
    Canvas m_canvas;
    bool m_stretch = false;
    bool m_pressed = false;
    PopupMenu* m_menu = nullptr;
};

} // namespace lumora::ui
