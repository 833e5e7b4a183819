// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStrip.h"

#include "PhotoLoader.h"
#include "SetDocument.h"

#include <QDataStream>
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
        if (auto* view = qobject_cast<QListView*>(parent()))
            size.setWidth(view->viewport()->width() - 2 * view->spacing());
        return size;
    }
};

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
    : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setIconSize(SetDocument::kThumbnailSize);
    setSpacing(3);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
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
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int PictureStrip::dropRow(QPointF pos) const
{
    // By the middles of the thumbnails, so that the gaps between them
    // count too (no thumbnail is under the mouse there).
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        if (pos.y() < visualRect(model()->index(row, 0)).center().y())
            return row;
    return rows;
}

bool PictureStrip::acceptFiles(QDropEvent* e)
{
    if (!e->mimeData()->hasUrls() || e->source() == this)
        return false;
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
    const int row = dropRow(e->position());
    if (e->source() == this && e->mimeData()->hasFormat(SetDocument::kRowsMimeType)) {
        QByteArray bytes = e->mimeData()->data(SetDocument::kRowsMimeType);
        QDataStream in(&bytes, QIODevice::ReadOnly);
        int from = -1;
        in >> from;
        // The view would remove the dragged rows after a move; the document
        // has moved them itself, so the drop reports no action.
        e->setDropAction(Qt::IgnoreAction);
        e->accept();
        setState(NoState);
        viewport()->update();
        if (from >= 0 && row != from && row != from + 1)
            emit moveRequested(from, row > from ? row - 1 : row);
        return;
    }
    if (e->mimeData()->hasUrls()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
        emit filesDropped(photoPaths(e->mimeData()), row);
        return;
    }
    e->ignore();
}

} // namespace lumora::editor
