// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStrip.h"

#include "PhotoLoader.h"
#include "SetDocument.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QStyledItemDelegate>

namespace lumora::editor {

namespace {

// Every row as wide as the list, so that every name is cut at the same
// width and ends in "…" when it is too long.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The parent is the strip that made the delegate. A viewport 200 wide with a spacing of 3
        // gives rows 194 wide.
        if (auto* view = qobject_cast<QListView*>(parent()))
            size.setWidth(view->viewport()->width() - 2 * view->spacing());
        return size;
    }
};

// Gives the local files among the dragged URLs; web links are left out, so the list can be empty.
QStringList photoPaths(const QMimeData* mime)
{
    QStringList paths;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

} // namespace

PictureStrip::PictureStrip(QWidget* parent)
    : MovableRowsView(parent)
{
    setViewMode(QListView::ListMode);
    setIconSize(SetDocument::kThumbnailSize);
    setSpacing(3);
    // Lets the view measure one row and use its size for the others, which suits a long set.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new RowDelegate(this));
}

void PictureStrip::resizeEvent(QResizeEvent* e)
{
    QListView::resizeEvent(e);
    // The rows take the new width.
    scheduleDelayedItemsLayout();
}

// The rows come in the selection model's order, which need not be ascending. With nothing selected
// the current row stands in, and without one the list is empty.
QList<int> PictureStrip::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        rows.append(i.row());
    if (rows.isEmpty() && currentIndex().isValid())
        rows.append(currentIndex().row());
    return rows;
}

void PictureStrip::showRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    // Makes this the only selected row, dropping a selection of several.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

// Gives true when it has taken the drag. One that started in this strip is left to the base class,
// even if it carries URLs.
bool PictureStrip::acceptFiles(QDropEvent* e)
{
    if (!e->mimeData()->hasUrls() || e->source() == this)
        return false;
    // The view's default action is a move, which could tell the program the files come from to
    // remove them.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
}

void PictureStrip::dragEnterEvent(QDragEnterEvent* e)
{
    if (!acceptFiles(e))
        QListView::dragEnterEvent(e);
}

void PictureStrip::dragMoveEvent(QDragMoveEvent* e)
{
    if (!acceptFiles(e))
        QListView::dragMoveEvent(e);
}

void PictureStrip::dropEvent(QDropEvent* e)
{
    // The strip's own rows have the first say, so moving them isn't taken for a drop of files.
    if (dropOwnRows(e))
        return;
    if (e->mimeData()->hasUrls()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
        emit filesDropped(photoPaths(e->mimeData()), dropRow(e->position()));
        return;
    }
    e->ignore();
}

} // namespace lumora::editor
