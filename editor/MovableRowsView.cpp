// SPDX-License-Identifier: GPL-3.0-or-later
#include "MovableRowsView.h"

#include "MovableRowsModel.h"

#include <QDropEvent>
#include <QMimeData>

namespace lumora::editor {

MovableRowsView::MovableRowsView(QWidget* parent)
    : QListView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
}

int MovableRowsView::dropRow(QPointF pos) const
{
    // By the middles of the rows, so that the gaps between them count too
    // (no row is under the mouse there).
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        if (pos.y() < visualRect(model()->index(row, 0)).center().y())
            return row;
    return rows;
}

bool MovableRowsView::dropOwnRows(QDropEvent* e)
{
    const auto* rows = qobject_cast<const MovableRowsModel*>(model());
    if (!rows || e->source() != this || !e->mimeData()->hasFormat(rows->rowsMimeType()))
        return false;
    const int from = rows->draggedRow(e->mimeData());
    const int row = dropRow(e->position());
    // The view would remove the dragged rows after a move; the model moves
    // them itself, so the drop reports no action.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    setState(NoState);
    viewport()->update();
    if (from >= 0 && row != from && row != from + 1)
        emit moveRequested(from, row > from ? row - 1 : row);
    return true;
}

void MovableRowsView::dropEvent(QDropEvent* e)
{
    if (!dropOwnRows(e))
        e->ignore();
}

} // namespace lumora::editor
