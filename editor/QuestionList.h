// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The set's own quiz questions as the editor holds them, in their order. It
// is the list model of the "Pytania" page and shares the set's undo stack:
// every change goes through an undoable command, so undo and redo step
// through picture and question edits alike.
//
//   QuestionList& q = *doc.questions();
//   q.addQuestions({ fields });                  // undoable
//   q.setField(0, 2, "w Afryce");                // answer 2; typing merges
//   q.setKey(0, 2);
//   QStringList records = q.records();           // "question*a1*a2*a3*key"

#include "MovableRowsModel.h"
#include "data/QuestionRecord.h"

#include <QList>

class QUndoStack;

namespace lumora::editor {

struct QuestionEntry {
    int id = 0; // stable through reordering, for the undo commands
    QuestionFields fields;
};

class QuestionList : public MovableRowsModel {
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, HasErrorsRole };

    explicit QuestionList(QUndoStack* undo, QObject* parent = nullptr);

    int count() const { return int(m_entries.size()); }
    const QuestionFields& at(int row) const { return m_entries.at(row).fields; }
    QList<QuestionFields> questions() const;
    // The records in the order of the list, as "Pytania.txt" holds them.
    QStringList records() const;
    int rowOfId(int id) const;

    // Replaces every question (an opened or new set); not undoable.
    void reset(const QList<QuestionFields>& questions);

    // Undoable edits.
    void addQuestions(const QList<QuestionFields>& questions, int row = -1);
    void removeQuestions(QList<int> rows);
    void moveQuestion(int from, int to);
    // field 0 is the question, 1..3 the answers. Typing in one field of one
    // question merges into one undo step.
    void setField(int row, int field, const QString& text);
    void setKey(int row, int key);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    friend class QuestionCommand;

    void insertEntries(int row, const QList<QuestionEntry>& entries);
    QuestionEntry takeEntry(int row);
    void moveEntry(int from, int to);
    void changeFields(int id, const QuestionFields& fields);

    QList<QuestionEntry> m_entries;
    QUndoStack* m_undo;
    int m_nextId = 1;
};

} // namespace lumora::editor
