// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list model whose rows the teacher reorders by dragging them (the
// pictures of the strip, the questions of the "Pytania" page): a drag
// carries the rows' numbers under the model's own type, which
// MovableRowsView reads back to ask for the move. The move itself is an
// undoable command of the model, so the view never moves rows on its own.
//
//   class QuestionList : public MovableRowsModel { ... };
//   QuestionList() : MovableRowsModel("application/x-lumora-question-rows") {}

#include <QAbstractListModel>
#include <QList>

namespace lumora::editor {

class MovableRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit MovableRowsModel(const QString& rowsMimeType, QObject* parent = nullptr);

    QString rowsMimeType() const { return m_rowsMimeType; }
    // The first row a drag of this model's rows carries; -1 for anything else.
    int draggedRow(const QMimeData* mime) const;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;

protected:
    // Moves the item at `from` to `to` in `items`, telling the views.
    template <typename T> void moveItem(QList<T>& items, int from, int to)
    {
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        items.move(from, to);
        endMoveRows();
    }

private:
    QString m_rowsMimeType;
};

} // namespace lumora::editor
