// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageControl.h"

#include "ui/Accessible.h"
#include "ui/FocusRing.h"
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
    setAccessibleRole(this, QAccessible::Graphic);
}

void ImageControl::setActivatable(bool on)
{
    m_activatable = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    setAccessibleRole(this, on ? QAccessible::Button : QAccessible::Graphic);
}

void ImageControl::setKeyboardGrid(int columns, int rows, std::function<QRect(int cell)> cellRect)
{
    m_grid = true;
    m_cursor = GridCursor { columns, rows };
    m_cellRect = std::move(cellRect);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, QAccessible::Canvas);
    describeCursor();
}

void ImageControl::setCellDescription(std::function<QString(int cell)> describe)
{
    m_describe = std::move(describe);
    describeCursor();
}

void ImageControl::setCursorCell(int cell)
{
    if (!m_grid || cell < 0 || cell >= m_cursor.columns * m_cursor.rows)
        return;
    updateRing();
    m_cursor.column = cell % m_cursor.columns;
    m_cursor.row = cell / m_cursor.columns;
    updateRing();
    describeCursor();
}

QString ImageControl::cursorDescription() const
{
    const int cell = m_cursor.cell();
    return m_describe ? m_describe(cell)
                      : QStringLiteral("Kolumna %1, wiersz %2").arg(m_cursor.column + 1).arg(m_cursor.row + 1);
}

void ImageControl::describeCursor()
{
    if (!m_grid)
        return;
    const QString text = cursorDescription();
    setAccessibleDescription(text);
    if (hasFocus())
        emit cursorDescribed(text);
}

QRect ImageControl::ringRect() const
{
    if (m_grid && m_cellRect)
        return m_cellRect(m_cursor.cell());
    return rect();
}

void ImageControl::updateRing()
{
    update(ringRect());
}

void ImageControl::keyPressEvent(QKeyEvent* e)
{
    // Shift+F10 opens the menu as the menu key does (Qt gives a context
    // menu event only for the latter).
    if (m_menu && e->key() == Qt::Key_F10 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        openMenuFromKeyboard();
        return;
    }
    const bool choose = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    if (m_grid) {
        const int before = m_cursor.cell();
        GridCursor moved = m_cursor;
        if (moved.move(e->key())) {
            if (moved.cell() != before)
                setCursorCell(moved.cell());
            return;
        }
        if (choose) {
            if (!e->isAutoRepeat())
                emit cellActivated(m_cursor.cell());
            return;
        }
        const QString text = e->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()
            && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            emit typed(e);
            return;
        }
    } else if (m_activatable && choose) {
        if (!e->isAutoRepeat())
            emit clicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ImageControl::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    updateRing();
}

void ImageControl::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    updateRing();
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
    const bool ring = hasFocus() && focusPolicy() != Qt::NoFocus && focusRingsShown();
    if (m_picture.isNull() && !ring)
        return;
    QPainter p(this);
    if (m_stretch) {
        p.drawImage(rect(), m_picture);
    } else if (!m_picture.isNull()) {
        const QRect r = e->rect().intersected(m_picture.rect());
        p.drawImage(r.topLeft(), m_picture, r);
    }
    if (ring)
        drawFocusRing(p, ringRect());
}

void ImageControl::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
    const QPoint p = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    m_click.doubleClick();
    const QPoint p = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_click.release(e, rect()))
        return;
    const QPoint p = e->position().toPoint();
    emit clicked();
    emit clickedAt(p.x(), p.y());
}

void ImageControl::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}

void ImageControl::contextMenuEvent(QContextMenuEvent* e)
{
    // From the keyboard (the menu key, Shift+F10) the menu opens over the
    // picture's middle.
    if (!m_menu)
        return;
    if (e->reason() == QContextMenuEvent::Keyboard)
        openMenuFromKeyboard();
    else
        m_menu->popup(e->globalPos());
}

void ImageControl::openMenuFromKeyboard()
{
    // Its first item is highlighted, so that one Return chooses it.
    const QList<QAction*> items = m_menu->actions();
    m_menu->popup(mapToGlobal(rect().center()), items.isEmpty() ? nullptr : items.first());
    if (!items.isEmpty())
        m_menu->setActiveAction(items.first());
}

} // namespace lumora::ui
