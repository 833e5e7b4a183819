// SPDX-License-Identifier: GPL-3.0-or-later
#include "MovableRowsModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace lumora::editor {

MovableRowsModel::MovableRowsModel(const QString& rowsMimeType, QObject* parent)
    : QAbstractListModel(parent)
    , m_rowsMimeType(rowsMimeType)
{
}

int MovableRowsModel::draggedRow(const QMimeData* mime) const
{
    if (!mime || !mime->hasFormat(m_rowsMimeType))
        return -1;
    // mimeData writes the row numbers one after another and only the first is read here: dragging
    // rows 4 and 6 gives 4.
    QByteArray bytes = mime->data(m_rowsMimeType);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    int from = -1;
    in >> from;
    // Data too short for a number leaves the stream in an error state and counts as no row.
    return in.status() == QDataStream::Ok ? from : -1;
}

Qt::ItemFlags MovableRowsModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // Rows can be dragged but not dropped on; only the invalid index, the space between and after
    // rows, takes a drop.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

QStringList MovableRowsModel::mimeTypes() const
{
    return { m_rowsMimeType };
}

QMimeData* MovableRowsModel::mimeData(const QModelIndexList& indexes) const
{
    // Without data Qt starts no drag.
    if (indexes.isEmpty())
        return nullptr;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const QModelIndex& i : indexes)
        out << i.row();
    auto* mime = new QMimeData;
    mime->setData(m_rowsMimeType, bytes);
    return mime;
}

Qt::DropActions MovableRowsModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

} // namespace lumora::editor
