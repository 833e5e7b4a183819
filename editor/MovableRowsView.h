// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list view of a MovableRowsModel: a row dragged to another place asks
// for the move (moveRequested) instead of moving itself, so the model's
// undoable command does it. A drop goes before the row whose upper half it
// lands on, after it on its lower half or in the gap below it, and at the
// end past the last row.

#include <QListView>

namespace lumora::editor {

class MovableRowsModel;

class MovableRowsView : public QListView {
    Q_OBJECT
public:
    explicit MovableRowsView(QWidget* parent = nullptr);

    // The row a drop at `pos` (in the viewport) goes before.
    int dropRow(QPointF pos) const;

signals:
    // `to` is the row the moved one takes.
    void moveRequested(int from, int to);

protected:
    // Takes a drop of the list's own rows; false for anything else.
    bool dropOwnRows(QDropEvent* e);
    void dropEvent(QDropEvent* e) override;
};

} // namespace lumora::editor
