// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One undo command per kind of edit of a set (Qt's Undo Framework). The
// commands find their picture by id, so an undo still works after the
// pictures were reordered in between.

#include "SetDocument.h"

#include <QUndoCommand>

namespace lumora::editor {

class DocumentCommand : public QUndoCommand {
public:
    DocumentCommand(SetDocument* doc, const QString& text)
        : QUndoCommand(text)
        , m_doc(doc)
    {
    }

protected:
    void insertEntries(int row, const QList<PictureEntry>& e) { m_doc->insertEntries(row, e); }
    PictureEntry takeEntry(int row) { return m_doc->takeEntry(row); }
    void moveEntry(int from, int to) { m_doc->moveEntry(from, to); }
    void changeEntry(int row, const std::function<void(PictureEntry&)>& change) { m_doc->changeEntry(row, change); }

    SetDocument* m_doc;
};

// Photos read one after another by one import, added right after each
// other, merge into one step (`mergeKey` names the import; 0 never merges).
class AddPicturesCommand : public DocumentCommand {
public:
    AddPicturesCommand(SetDocument* doc, int row, QList<PictureEntry> entries, int mergeKey = 0);
    void redo() override;
    void undo() override;
    int id() const override { return m_mergeKey ? 3 : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void name();
    int m_row;
    QList<PictureEntry> m_entries;
    int m_mergeKey;
};

// Puts another photo under a picture, keeping its texts: how a damaged
// picture of an opened set is mended.
class ReplacePhotoCommand : public DocumentCommand {
public:
    ReplacePhotoCommand(SetDocument* doc, const PictureEntry& before, const PictureEntry& after);
    void redo() override;
    void undo() override;

private:
    int m_pictureId;
    PictureEntry m_before;
    PictureEntry m_after;
};

class RemovePicturesCommand : public DocumentCommand {
public:
    RemovePicturesCommand(SetDocument* doc, QList<int> rows);
    void redo() override;
    void undo() override;

private:
    QList<int> m_rows; // ascending
    QList<PictureEntry> m_taken;
};

class MovePictureCommand : public DocumentCommand {
public:
    MovePictureCommand(SetDocument* doc, int from, int to);
    void redo() override;
    void undo() override;

private:
    int m_from;
    int m_to;
};

// One field of one or more pictures (the credit of all selected ones).
class SetTextCommand : public DocumentCommand {
public:
    SetTextCommand(SetDocument* doc, QList<int> ids, TextField field, QStringList before, QString after);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

    static QString& fieldOf(PictureEntry& e, TextField field);

private:
    QList<int> m_pictureIds;
    TextField m_field;
    QStringList m_before; // one per picture
    QString m_after;
};

class SetRegionCommand : public DocumentCommand {
public:
    SetRegionCommand(SetDocument* doc, int id, int region, bool on);
    void redo() override;
    void undo() override;

private:
    void apply(bool on);
    int m_pictureId;
    int m_region;
    bool m_on;
};

class SetCropCommand : public DocumentCommand {
public:
    SetCropCommand(SetDocument* doc, int id, QRect before, QRect after, bool mergeable);
    void redo() override;
    void undo() override;
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void apply(const QRect& crop);
    int m_pictureId;
    QRect m_before;
    QRect m_after;
    bool m_mergeable;
};

} // namespace lumora::editor
