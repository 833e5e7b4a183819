// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionList.h"

#include "packing/QuestionRules.h"

#include <QColor>
#include <QUndoCommand>
#include <QUndoStack>

namespace lumora::editor {

// The commands find their question by id, so that an undo still works after
// the questions were reordered in between.
class QuestionCommand : public QUndoCommand {
public:
    QuestionCommand(QuestionList* list, const QString& text)
        : QUndoCommand(text)
        , m_list(list)
    {
    }

protected:
    // QuestionList makes only this class its friend, and friendship isn't inherited, so the
    // commands below reach its private edits through these calls.
    void insertEntries(int row, const QList<QuestionEntry>& e) { m_list->insertEntries(row, e); }
    QuestionEntry takeEntry(int row) { return m_list->takeEntry(row); }
    void moveEntry(int from, int to) { m_list->moveEntry(from, to); }
    void changeFields(int id, const QuestionFields& f) { m_list->changeFields(id, f); }
    QuestionList* m_list;
};

namespace {

// Keeps the entries with their ids, so that a redo after an undo brings back the same ids and
// later changes on the stack still find their questions.
class AddQuestionsCommand : public QuestionCommand {
public:
    AddQuestionsCommand(QuestionList* list, int row, QList<QuestionEntry> entries)
        : QuestionCommand(list, entries.size() == 1 ? QStringLiteral("Dodanie pytania") : QStringLiteral("Dodanie pytań"))
        , m_row(row)
        , m_entries(std::move(entries))
    {
    }
    void redo() override { insertEntries(m_row, m_entries); }
    void undo() override
    {
        // Each removal moves the next entry up, so the same row is taken every time: three
        // questions added at row 5 all leave from row 5.
        for (int i = 0; i < m_entries.size(); ++i)
            takeEntry(m_row);
    }

private:
    int m_row;
    QList<QuestionEntry> m_entries;
};

class RemoveQuestionsCommand : public QuestionCommand {
public:
    RemoveQuestionsCommand(QuestionList* list, QList<int> rows)
        : QuestionCommand(list, QStringLiteral("Usunięcie pytań"))
        , m_rows(std::move(rows))
    {
        // Rows {4, 1, 4} become {1, 4}. A row listed twice would take a second question, the one
        // that moved up into its place, and both loops below count on ascending order.
        std::sort(m_rows.begin(), m_rows.end());
        m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
    }
    void redo() override
    {
        // A redo after an undo fills the list anew.
        m_taken.clear();
        // From the bottom up, so that the rows still to be taken keep their numbers. Prepending
        // puts m_taken in the order of m_rows.
        for (int i = int(m_rows.size()) - 1; i >= 0; --i)
            m_taken.prepend(takeEntry(m_rows[i]));
    }
    void undo() override
    {
        // From the top down: when a question goes back, all those removed above it are in place
        // again, so its old row number fits.
        for (int i = 0; i < m_rows.size(); ++i)
            insertEntries(m_rows[i], { m_taken[i] });
    }

private:
    QList<int> m_rows;
    QList<QuestionEntry> m_taken;
};

class MoveQuestionCommand : public QuestionCommand {
public:
    MoveQuestionCommand(QuestionList* list, int from, int to)
        : QuestionCommand(list, QStringLiteral("Przesunięcie pytania"))
        , m_from(from)
        , m_to(to)
    {
    }
    void redo() override { moveEntry(m_from, m_to); }
    // The swapped rows undo the move only as long as `to` means the row where the question ends
    // up.
    void undo() override { moveEntry(m_to, m_from); }

private:
    int m_from;
    int m_to;
};

// One change of a question's fields or key. Typing in one field merges.
class ChangeQuestionCommand : public QuestionCommand {
public:
    // Holds the whole question before and after, so undo and redo put back a copy and needn't know
    // which field changed.
    ChangeQuestionCommand(QuestionList* list, int id, int field, QuestionFields before, QuestionFields after)
        : QuestionCommand(list, QStringLiteral("Zmiana pytania"))
        , m_id(id)
        , m_field(field)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }
    void redo() override { changeFields(m_id, m_after); }
    void undo() override { changeFields(m_id, m_before); }
    // QUndoStack offers a new command to the last one for merging only when their ids are equal.
    // The cast in mergeWith() relies on that, so no other kind of command on this shared stack may
    // return 3.
    int id() const override { return 3; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* o = static_cast<const ChangeQuestionCommand*>(other);
        // Only the same field of the same question merges. After "K", "Ko" and "Kot" one command
        // is left, with m_before from before the "K", so a single undo takes the whole word back.
        if (o->m_id != m_id || o->m_field != m_field || m_field < 0)
            return false;
        m_after = o->m_after;
        return true;
    }

private:
    int m_id;
    int m_field; // -1: the key, which never merges
    QuestionFields m_before;
    QuestionFields m_after;
};

QString& fieldOf(QuestionFields& f, int field)
{
    // Field 2 is answers[1]. The caller must keep the field within 0 to 3, as setField() does.
    return field == 0 ? f.question : f.answers[field - 1];
}

} // namespace

QuestionList::QuestionList(QUndoStack* undo, QObject* parent)
    : MovableRowsModel(QStringLiteral("application/x-lumora-question-rows"), parent)
    , m_undo(undo)
{
}

QList<QuestionFields> QuestionList::questions() const
{
    QList<QuestionFields> out;
    for (const QuestionEntry& e : m_entries)
        out.append(e.fields);
    return out;
}

QStringList QuestionList::records() const
{
    QStringList out;
    for (const QuestionEntry& e : m_entries)
        out.append(questionRecord(e.fields));
    return out;
}

int QuestionList::rowOfId(int id) const
{
    // Commands keep ids because rows change; the row is searched for each time, and -1 means that
    // the question is not in the list now.
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].id == id)
            return i;
    return -1;
}

void QuestionList::reset(const QList<QuestionFields>& questions)
{
    beginResetModel();
    m_entries.clear();
    // The ids go on counting instead of starting again at 1, so a new question never gets the id
    // of an earlier one.
    for (const QuestionFields& q : questions)
        m_entries.append({ m_nextId++, q });
    endResetModel();
}

void QuestionList::addQuestions(const QList<QuestionFields>& questions, int row)
{
    // Adding nothing must not leave an empty step on the undo stack, and insertEntries() needs at
    // least one entry.
    if (questions.isEmpty())
        return;
    QList<QuestionEntry> entries;
    for (const QuestionFields& q : questions)
        entries.append({ m_nextId++, q });
    // A row outside the list, such as the default -1, means the end.
    if (row < 0 || row > count())
        row = count();
    // push() takes over the command and runs its redo() at once; that is what inserts the
    // questions.
    m_undo->push(new AddQuestionsCommand(this, row, std::move(entries)));
}

void QuestionList::removeQuestions(QList<int> rows)
{
    // Rows that don't exist are dropped here, repeated ones in the command. If none are left, no
    // undo step is made.
    rows.removeIf([&](int r) { return r < 0 || r >= count(); });
    if (!rows.isEmpty())
        m_undo->push(new RemoveQuestionsCommand(this, std::move(rows)));
}

void QuestionList::moveQuestion(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    m_undo->push(new MoveQuestionCommand(this, from, to));
}

void QuestionList::setField(int row, int field, const QString& text)
{
    if (row < 0 || row >= count() || field < 0 || field > 3)
        return;
    QuestionFields after = m_entries[row].fields;
    // Setting the text that is already there makes no undo step.
    if (fieldOf(after, field) == text)
        return;
    fieldOf(after, field) = text;
    m_undo->push(new ChangeQuestionCommand(this, m_entries[row].id, field, m_entries[row].fields, after));
}

void QuestionList::setKey(int row, int key)
{
    if (row < 0 || row >= count() || key < 1 || key > 3 || m_entries[row].fields.key == key)
        return;
    QuestionFields after = m_entries[row].fields;
    after.key = key;
    // Field -1 keeps changes of the key apart, so each one is its own undo step.
    m_undo->push(new ChangeQuestionCommand(this, m_entries[row].id, -1, m_entries[row].fields, after));
}

void QuestionList::insertEntries(int row, const QList<QuestionEntry>& entries)
{
    // The last row is inclusive: three entries at row 5 are announced as 5 to 7. The views must
    // hear of it before m_entries changes.
    beginInsertRows({}, row, row + int(entries.size()) - 1);
    for (int i = 0; i < entries.size(); ++i)
        m_entries.insert(row + i, entries[i]);
    endInsertRows();
}

QuestionEntry QuestionList::takeEntry(int row)
{
    beginRemoveRows({}, row, row);
    QuestionEntry e = m_entries.takeAt(row);
    endRemoveRows();
    return e;
}

void QuestionList::moveEntry(int from, int to)
{
    moveItem(m_entries, from, to);
}

void QuestionList::changeFields(int id, const QuestionFields& fields)
{
    // Looked up by id, since the question may stand in another row than when the command was made.
    // An unknown id changes nothing.
    const int row = rowOfId(id);
    if (row < 0)
        return;
    m_entries[row].fields = fields;
    // No roles are named, so views refresh text, tooltip and colour together; an edit can change
    // all three.
    emit dataChanged(index(row), index(row));
}

int QuestionList::rowCount(const QModelIndex& parent) const
{
    // A flat list: the questions have no rows under them.
    return parent.isValid() ? 0 : count();
}

QVariant QuestionList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const QuestionEntry& e = m_entries[index.row()];
    switch (role) {
    case Qt::DisplayRole: {
        const QString text = e.fields.question.trimmed();
        // Numbers shown to the teacher start at 1, and a question of blanks alone gets a
        // placeholder so that its row isn't bare.
        return QStringLiteral("%1. %2").arg(index.row() + 1).arg(text.isEmpty() ? QStringLiteral("(bez pytania)") : text);
    }
    case Qt::ToolTipRole: {
        QStringList lines;
        // The tooltip lists every remark of the check, one to a line, while the colour below
        // appears only when one of them is an error.
        for (const packing::QuestionCheck& c : packing::checkQuestion(e.fields))
            lines.append(c.message);
        return lines.join(u'\n');
    }
    case Qt::ForegroundRole:
        return packing::hasError(packing::checkQuestion(e.fields)) ? QVariant(QColor(0xb0, 0x00, 0x20)) : QVariant();
    case IdRole:
        return e.id;
    default:
        return {};
    }
}

} // namespace lumora::editor
