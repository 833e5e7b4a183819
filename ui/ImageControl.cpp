#include "ui/ImageControl.h"

#include "ui/EventGuard.h"
#include "ui/PopupMenu.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora::ui {

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent)
    , m_canvas(&m_picture)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_canvas.setDirtyCallback([this](const QRect& r) { pictureChanged(r); });
}

void ImageControl::setPicture(QImage picture)
{
    m_pending = nullptr;
    // A picture handed over is kept as it is; one still shared with the
    // caller is copied, so that drawing on the canvas never changes it.
    m_picture = std::move(picture);
    m_picture.detach();
    m_canvas.setImage(&m_picture);
    update();
}

void ImageControl::setPictureSource(std::function<QImage()> load)
{
    m_picture = QImage();
    m_pending = std::move(load);
    update();
}

void ImageControl::loadPending() const
{
    if (!m_pending)
        return;
    // Taken out first: a load that reads the picture back must not recurse.
    std::function<QImage()> load = std::move(m_pending);
    m_pending = nullptr;
    m_picture = load();
    m_picture.detach();
}

const QImage& ImageControl::picture() const
{
    loadPending();
    return m_picture;
}

QImage& ImageControl::picture()
{
    loadPending();
    return m_picture;
}

Canvas& ImageControl::canvas()
{
    loadPending();
    return m_canvas;
}

void ImageControl::showEvent(QShowEvent* e)
{
    // The picture source is the window's code and may fail.
    guardedEvent([this] { loadPending(); });
    QWidget::showEvent(e);
}

void ImageControl::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void ImageControl::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

void ImageControl::pictureChanged(const QRect& r)
{
    if (m_stretch || m_picture.isNull()) {
        update();
        return;
    }
    update(r);
}

void ImageControl::paintEvent(QPaintEvent* e)
{
    guardedEvent([this] { loadPending(); });
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.drawImage(rect(), m_picture);
    } else {
        const QRect r = e->rect().intersected(m_picture.rect());
        p.drawImage(r.topLeft(), m_picture, r);
    }
}

void ImageControl::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    const QPoint p = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

void ImageControl::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}

void ImageControl::contextMenuEvent(QContextMenuEvent* e)
{
    if (m_menu)
        m_menu->popup(e->globalPos());
}

} // namespace lumora::ui
