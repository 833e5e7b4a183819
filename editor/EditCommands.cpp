// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditCommands.h"

#include <algorithm>

namespace lumora::editor {

// Applies edits to a SetDocument and takes them back, each as a redo and undo pair run by the undo
// stack. Commands that change a picture in place keep its id and look up the row each time;
// adding, removing and moving keep plain rows, so they depend on the stack replaying steps in
// strict order. The stack runs redo when a command is pushed and only then offers it to the
// previous one with the same id(), so mergeWith just joins the stored values and may cast without
// a check.
AddPicturesCommand::AddPicturesCommand(SetDocument* doc, int row, QList<PictureEntry> entries, int mergeKey)
    : DocumentCommand(doc, QString())
    , m_row(row)
    , m_entries(std::move(entries))
    , m_mergeKey(mergeKey)
{
    name();
}

void AddPicturesCommand::name()
{
    setText(m_entries.size() == 1 ? QStringLiteral("dodanie zdjęcia")
                                  : QStringLiteral("dodanie %1 zdjęć").arg(m_entries.size()));
}

bool AddPicturesCommand::mergeWith(const QUndoCommand* other)
{
    const auto* o = static_cast<const AddPicturesCommand*>(other);
    // Only a block that begins right after this one may join: with 2 entries at row 5, the next
    // must start at row 7. Undo can then take the whole run out from m_row.
    if (o->m_mergeKey != m_mergeKey || o->m_row != m_row + m_entries.size())
        return false;
    m_entries += o->m_entries;
    name();
    return true;
}

ReplacePhotoCommand::ReplacePhotoCommand(SetDocument* doc, const PictureEntry& before, const PictureEntry& after)
    : DocumentCommand(doc, QStringLiteral("zastąpienie zdjęcia"))
    , m_pictureId(before.id)
    , m_before(before)
    , m_after(after)
{
}

void ReplacePhotoCommand::redo()
{
    changeEntry(m_doc->rowOfId(m_pictureId), [&](PictureEntry& e) { takePhoto(e, m_after); });
}

void ReplacePhotoCommand::undo()
{
    changeEntry(m_doc->rowOfId(m_pictureId), [&](PictureEntry& e) { takePhoto(e, m_before); });
}

void AddPicturesCommand::redo()
{
    insertEntries(m_row, m_entries);
}

void AddPicturesCommand::undo()
{
    // Each removal slides the next picture into m_row, so the row stays the same. Keeping what was
    // taken out lets redo put back the entries as the document last held them.
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries[i] = takeEntry(m_row);
}

RemovePicturesCommand::RemovePicturesCommand(SetDocument* doc, QList<int> rows)
    : DocumentCommand(doc, rows.size() == 1 ? QStringLiteral("usunięcie obrazka")
                                            : QStringLiteral("usunięcie %1 obrazków").arg(rows.size()))
    , m_rows(std::move(rows))
{
    // Redo walks the rows from the back and undo from the front, so they must ascend. A row listed
    // twice would take out a second picture, the one that slid into its place.
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
}

void RemovePicturesCommand::redo()
{
    // From the last row back, so the earlier rows keep their numbers.
    m_taken.clear();
    // For rows 1 and 3 it takes 3, then 1; prepending leaves m_taken in the order of m_rows, so
    // both share an index in undo.
    for (auto it = m_rows.crbegin(); it != m_rows.crend(); ++it)
        m_taken.prepend(takeEntry(*it));
}

void RemovePicturesCommand::undo()
{
    // Lowest row first: by the time a picture goes back, all the removed ones before it are in
    // place and its old number is right again.
    for (int i = 0; i < m_rows.size(); ++i)
        insertEntries(m_rows[i], { m_taken[i] });
    m_taken.clear();
}

MovePictureCommand::MovePictureCommand(SetDocument* doc, int from, int to)
    : DocumentCommand(doc, QStringLiteral("przesunięcie obrazka"))
    , m_from(from)
    , m_to(to)
{
}

void MovePictureCommand::redo()
{
    moveEntry(m_from, m_to);
}

void MovePictureCommand::undo()
{
    // This relies on the same call with exchanged rows being the exact reverse, so m_to has to be
    // the row the picture ends up in.
    moveEntry(m_to, m_from);
}

SetTextCommand::SetTextCommand(SetDocument* doc, QList<int> ids, TextField field, QStringList before, QString after)
    : DocumentCommand(doc, QString())
    , m_pictureIds(std::move(ids))
    , m_field(field)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
    // Indexed by the value of the field, so the texts must follow the order of TextField, and a
    // new field needs its text here.
    static const char* const names[] = { "zmiana nazwy", "zmiana opisu", "zmiana autora", "zmiana licencji",
        "zmiana źródła" };
    setText(QString::fromUtf8(names[int(field)]));
}

// Returns a reference into the entry, so redo and undo write straight through it.
QString& SetTextCommand::fieldOf(PictureEntry& e, TextField field)
{
    switch (field) {
    case TextField::Name:
        return e.name;
    case TextField::Description:
        return e.description;
    case TextField::Author:
        return e.credit.author;
    case TextField::Licence:
        return e.credit.licence;
    case TextField::Source:
        break;
    }
    return e.credit.source;
}

void SetTextCommand::redo()
{
    for (const int id : m_pictureIds)
        changeEntry(m_doc->rowOfId(id), [&](PictureEntry& e) { fieldOf(e, m_field) = m_after; });
}

void SetTextCommand::undo()
{
    for (int i = 0; i < m_pictureIds.size(); ++i)
        changeEntry(m_doc->rowOfId(m_pictureIds[i]), [&](PictureEntry& e) { fieldOf(e, m_field) = m_before[i]; });
}

bool SetTextCommand::mergeWith(const QUndoCommand* other)
{
    const auto* o = static_cast<const SetTextCommand*>(other);
    // Typing "K", "Ko", "Kot" in one field becomes a single step: m_before stays as it was at the
    // first letter and only m_after moves on. Other pictures or another field start a new step.
    if (o->m_pictureIds != m_pictureIds || o->m_field != m_field)
        return false;
    m_after = o->m_after;
    // Typing back to where the field started leaves nothing to undo.
    setObsolete(std::all_of(m_before.begin(), m_before.end(), [&](const QString& b) { return b == m_after; }));
    return true;
}

SetRegionCommand::SetRegionCommand(SetDocument* doc, int id, int region, bool on)
    : DocumentCommand(doc, on ? QStringLiteral("zaznaczenie obszaru") : QStringLiteral("odznaczenie obszaru"))
    , m_pictureId(id)
    , m_region(region)
    , m_on(on)
{
}

void SetRegionCommand::apply(bool on)
{
    // Regions are numbered from 1 while the container starts at 0, so m_region must be at least 1.
    changeEntry(m_doc->rowOfId(m_pictureId), [&](PictureEntry& e) { e.regions[m_region - 1] = on; });
}

void SetRegionCommand::redo()
{
    apply(m_on);
}

void SetRegionCommand::undo()
{
    // Writes the opposite value and not a remembered one, so the command must be made only for a
    // real change of the region.
    apply(!m_on);
}

SetCropCommand::SetCropCommand(SetDocument* doc, int id, QRect before, QRect after, bool mergeable)
    : DocumentCommand(doc, QStringLiteral("zmiana kadru"))
    , m_pictureId(id)
    , m_before(before)
    , m_after(after)
    , m_mergeable(mergeable)
{
}

void SetCropCommand::apply(const QRect& crop)
{
    changeEntry(m_doc->rowOfId(m_pictureId), [&](PictureEntry& e) { e.crop = crop; });
}

void SetCropCommand::redo()
{
    apply(m_after);
}

void SetCropCommand::undo()
{
    apply(m_before);
}

bool SetCropCommand::mergeWith(const QUndoCommand* other)
{
    const auto* o = static_cast<const SetCropCommand*>(other);
    // Both commands must allow merging, so a change made without the flag stays a step of its own
    // and also ends the run before it.
    if (!m_mergeable || !o->m_mergeable || o->m_pictureId != m_pictureId)
        return false;
    m_after = o->m_after;
    setObsolete(m_after == m_before);
    return true;
}

} // namespace lumora::editor
