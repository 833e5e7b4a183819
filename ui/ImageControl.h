// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An image control: holds a picture, shows it unscaled from the top-left
// corner (clipped) or stretched, and offers a canvas to draw on it that
// repaints only the changed rectangle.
//
// From the keyboard a picture can act as a button (Return and Space click
// it), or as a grid of cells with a cursor the arrow keys move and Return
// and Space choose. The focus ring and the cursor are drawn over the
// picture on the screen only; the picture itself never holds them.

#include "ui/Canvas.h"
#include "ui/ClickTracker.h"
#include "ui/GridCursor.h"

#include <QImage>
#include <QKeyEvent>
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

    // Takes the focus with Tab; Return and Space then click it.
    void setActivatable(bool on);
    // Takes the focus with Tab and shows a cursor on one of columns x rows
    // cells, each drawn where cellRect(cell) says; cell numbers run in
    // reading order from 0.
    void setKeyboardGrid(int columns, int rows, std::function<QRect(int cell)> cellRect);
    // What a screen reader says about the cell under the cursor; the
    // column and row, from 1, unless the window says more.
    void setCellDescription(std::function<QString(int cell)> describe);
    int cursorCell() const { return m_cursor.cell(); }
    void setCursorCell(int cell);
    // Says the cursor's cell again, after what lies there has changed.
    void describeCursor();
    // What describeCursor gives for the cell under the cursor.
    QString cursorDescription() const;

signals:
    // Every press, the second press of a double click included.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // A completed click, once for a double click; clickedAt gives where the
    // button was released.
    void clicked();
    void clickedAt(int x, int y);
    void mouseMoved(int x, int y);
    // Return or Space on the cell under the cursor.
    void cellActivated(int cell);
    // Text typed while the grid has the focus (letters, not keys that move).
    void typed(QKeyEvent* e);
    // The cursor's cell was described while the control has the focus: the
    // window has it said, since a screen reader drops description changes.
    void cursorDescribed(const QString& text);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    // The menu over the picture's middle, its first item ready for Return.
    void openMenuFromKeyboard();
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QRect ringRect() const;
    void updateRing();
    void pictureChanged(const QRect& r);
    void loadPending() const;

    mutable QImage m_picture;
    mutable std::function<QImage()> m_pending;
    Canvas m_canvas;
    bool m_stretch = false;
    ClickTracker m_click;
    PopupMenu* m_menu = nullptr;
    bool m_activatable = false;
    bool m_grid = false;
    GridCursor m_cursor;
    std::function<QRect(int)> m_cellRect;
    std::function<QString(int)> m_describe;
};

} // namespace lumora::ui
