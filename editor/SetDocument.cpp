// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetDocument.h"

#include "Checks.h"
#include "EditCommands.h"

#include <QFileInfo>

namespace lumora::editor {

// Keeps a set's pictures as a list model and turns edits into undo commands. The public edit
// methods drop bad rows, adjust the values and push a command, which QUndoStack runs at once;
// insertEntries(), takeEntry(), moveEntry() and changeEntry() are the steps for commands that
// alter the list and tell the views. Rows shift with edits, so a picture is followed by its id,
// which also keys the thumbnail cache. reset() and storePrepared() go past the undo stack.
SetDocument::SetDocument(QObject* parent)
    : MovableRowsModel(QStringLiteral("application/x-lumora-picture-rows"), parent)
{
}

int SetDocument::rowOfId(int id) const
{
    for (int i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i].id == id)
            return i;
    return -1;
}

void SetDocument::setFilePath(const QString& path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged();
}

QString SetDocument::setName() const
{
    return m_filePath.isEmpty() ? QStringLiteral("Nowy zestaw") : QFileInfo(m_filePath).completeBaseName();
}

void SetDocument::reset(QList<PictureEntry> pictures, const QString& filePath)
{
    beginResetModel();
    // The old commands refer to pictures of the old set, so they go before the list is replaced.
    m_undo.clear();
    // m_nextId carries on from the old set, so a late result for one of its pictures finds no row
    // here.
    for (PictureEntry& e : pictures)
        e.id = m_nextId++;
    m_pictures = std::move(pictures);
    m_thumbnails.clear();
    // New photos in an opened set start with the credit of its last credited picture.
    m_lastCredit = {};
    for (const PictureEntry& e : m_pictures)
        if (!e.credit.isEmpty())
            m_lastCredit = e.credit;
    endResetModel();
    m_questions.reset({});
    setFilePath(filePath);
    m_undo.setClean();
}

void SetDocument::addPictures(QList<PictureEntry> entries, int row, int mergeKey)
{
    if (entries.isEmpty())
        return;
    // The ids are given before the push, so the command receives entries that already carry them.
    for (PictureEntry& e : entries) {
        e.id = m_nextId++;
        // The teacher's own photos are mostly by the same author.
        if (!e.fromSet() && e.credit.isEmpty())
            e.credit = m_lastCredit;
    }
    // The default -1, like a row past the end, appends.
    if (row < 0 || row > count())
        row = count();
    m_undo.push(new AddPicturesCommand(this, row, std::move(entries), mergeKey));
}

void SetDocument::replacePhoto(int row, const PictureEntry& photo)
{
    if (row < 0 || row >= count())
        return;
    m_undo.push(new ReplacePhotoCommand(this, m_pictures[row], photo));
}

void SetDocument::removePictures(QList<int> rows)
{
    // Rows outside the list are dropped; when none is left no command is pushed, so there is no
    // empty undo step.
    rows.removeIf([&](int r) { return r < 0 || r >= count(); });
    if (!rows.isEmpty())
        m_undo.push(new RemovePicturesCommand(this, std::move(rows)));
}

void SetDocument::movePicture(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    m_undo.push(new MovePictureCommand(this, from, to));
}

void SetDocument::setText(int row, TextField field, const QString& text)
{
    setTexts({ row }, field, text);
}

void SetDocument::setTexts(const QList<int>& rows, TextField field, const QString& text)
{
    // Names are kept in capitals as typed; spaces at the ends go when the
    // caption is made, so that the teacher can type a name of two words.
    QString value = field == TextField::Name ? text.toUpper() : text;
    // A caption takes one line of the set's file, so a line break may not stay in the description.
    if (field == TextField::Description)
        value.replace(u'\n', u' ');
    // The two lists run in step: before[i] is the old text of the picture ids[i], and a bad row is
    // skipped in both.
    QList<int> ids;
    QStringList before;
    bool changes = false;
    for (const int row : rows) {
        if (row < 0 || row >= count())
            continue;
        PictureEntry e = m_pictures[row];
        ids.append(e.id);
        before.append(SetTextCommand::fieldOf(e, field));
        // One differing picture is enough for an undo step; when all of them hold the value
        // already, nothing is pushed.
        changes = changes || before.last() != value;
    }
    // Remembered even when no picture changes, so typing the same author again also makes it the
    // credit for new photos.
    if (field == TextField::Author)
        m_lastCredit.author = value;
    else if (field == TextField::Licence)
        m_lastCredit.licence = value;
    else if (field == TextField::Source)
        m_lastCredit.source = value;
    if (changes)
        m_undo.push(new SetTextCommand(this, ids, field, before, value));
}

void SetDocument::setRegion(int row, int region, bool on)
{
    if (row < 0 || row >= count() || region < 1 || region > kRegionCount)
        return;
    // Regions count from 1 and the array from 0: region 11 is regions[10].
    if (m_pictures[row].regions[region - 1] != on)
        m_undo.push(new SetRegionCommand(this, m_pictures[row].id, region, on));
}

void SetDocument::setCrop(int row, const QRect& crop, bool merge)
{
    if (row < 0 || row >= count() || m_pictures[row].crop == crop)
        return;
    m_undo.push(new SetCropCommand(this, m_pictures[row].id, m_pictures[row].crop, crop, merge));
}

void SetDocument::storePrepared(int id, const QRect& crop, const QByteArray& jpeg, const QString& error)
{
    const int row = rowOfId(id);
    if (row < 0 || m_pictures[row].crop != crop)
        return;
    m_pictures[row].preparedJpeg = jpeg;
    // needsPreparing() compares this frame with the current one, so a later frame change makes the
    // JPEG stale without clearing it. After a failure the JPEG is empty and the next save tries
    // again.
    m_pictures[row].preparedCrop = crop;
    m_pictures[row].prepareError = jpeg.isEmpty() ? error : QString();
}

void SetDocument::insertEntries(int row, const QList<PictureEntry>& entries)
{
    // Qt counts the last row in: two entries at row 3 give 3 to 4. The list must not be empty, or
    // the last row would come before the first.
    beginInsertRows({}, row, row + int(entries.size()) - 1);
    for (int i = 0; i < entries.size(); ++i)
        m_pictures.insert(row + i, entries[i]);
    endInsertRows();
    // The numbers shown in front of the names of later pictures change too.
    if (row + entries.size() < count())
        emit dataChanged(index(row + int(entries.size())), index(count() - 1), { Qt::DisplayRole });
}

PictureEntry SetDocument::takeEntry(int row)
{
    beginRemoveRows({}, row, row);
    PictureEntry e = m_pictures.takeAt(row);
    endRemoveRows();
    m_thumbnails.remove(e.id);
    if (row < count())
        emit dataChanged(index(row), index(count() - 1), { Qt::DisplayRole });
    return e;
}

void SetDocument::moveEntry(int from, int to)
{
    moveItem(m_pictures, from, to);
    // Only the rows between the two ends get new numbers: a move from 5 to 2 renumbers rows 2 to
    // 5.
    emit dataChanged(index(qMin(from, to)), index(qMax(from, to)), { Qt::DisplayRole });
}

void SetDocument::changeEntry(int row, const std::function<void(PictureEntry&)>& change)
{
    // rowOfId() gives -1 for a picture that is no longer in the set.
    if (row < 0)
        return;
    change(m_pictures[row]);
    // The change may have altered the frame or the photo, so the thumbnail is drawn afresh when
    // next asked for.
    m_thumbnails.remove(m_pictures[row].id);
    emit dataChanged(index(row), index(row));
}

int SetDocument::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SetDocument::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const PictureEntry& e = m_pictures[index.row()];
    switch (role) {
    case Qt::DisplayRole: {
        const QString name = e.name.isEmpty() ? QStringLiteral("(bez nazwy)") : e.name;
        return QStringLiteral("%1. %2").arg(index.row() + 1).arg(name);
    }
    case Qt::DecorationRole: {
        // Thumbnails are made on first request; as they are kept by id, moving a picture does not
        // cost a new one.
        auto it = m_thumbnails.find(e.id);
        if (it == m_thumbnails.end())
            it = m_thumbnails.insert(e.id, frameImage(e, e.crop, kThumbnailSize));
        return *it;
    }
    case Qt::ToolTipRole: {
        QStringList lines { data(index, Qt::DisplayRole).toString(), e.originLabel() };
        for (const Check& c : pictureChecks(e))
            lines.append(c.message);
        return lines.join(u'\n');
    }
    case IdRole:
        return e.id;
    case HasProblemsRole:
        return !pictureChecks(e).isEmpty();
    default:
        return {};
    }
}

Qt::DropActions SetDocument::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

} // namespace lumora::editor
