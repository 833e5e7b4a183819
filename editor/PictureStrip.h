// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The thumbnails of the set in their order. Dragging a thumbnail to another
// place asks for a move (MovableRowsView); photos dragged in from the file
// manager ask to be added where they are dropped.

#include "MovableRowsView.h"

namespace lumora::editor {

class PictureStrip : public MovableRowsView {
    Q_OBJECT
public:
    explicit PictureStrip(QWidget* parent = nullptr);

    int currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    QList<int> selectedRows() const;
    // Puts `row` on screen as the one selected picture. Unlike
    // setCurrentIndex it ignores the keys held down, so a picture the program
    // chooses (after an undo while Ctrl is still down) never joins the
    // teacher's selection.
    void showRow(int row);

signals:
    void filesDropped(const QStringList& paths, int row);

protected:
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragMoveEvent(QDragMoveEvent*) override;
    void dropEvent(QDropEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // Photos dragged in from outside are taken as a copy; false for others.
    bool acceptFiles(QDropEvent* e);
};

} // namespace lumora::editor
