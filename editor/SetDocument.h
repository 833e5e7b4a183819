// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The set being edited: its pictures in order, the set's other files and
// the undo stack. It is also the list model of the thumbnail strip. Every
// change goes through an undoable command; the edit methods below push them.
//
//   SetDocument doc;
//   doc.addPictures({ entry });          // undoable
//   doc.setText(0, TextField::Name, "lis");   // stored as "LIS"
//   doc.undoStack()->undo();

#include "MovableRowsModel.h"
#include "PictureEntry.h"
#include "QuestionList.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QUndoStack>

namespace lumora::editor {

enum class TextField { Name, Description, Author, Licence, Source };

class SetDocument : public MovableRowsModel {
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole + 1, HasProblemsRole };

    explicit SetDocument(QObject* parent = nullptr);

    // The thumbnail strip's size of a picture.
    static constexpr QSize kThumbnailSize { 96, 64 };

    QUndoStack* undoStack() { return &m_undo; }
    // The set's own quiz questions; their edits share the undo stack.
    QuestionList* questions() { return &m_questions; }
    const QuestionList* questions() const { return &m_questions; }
    const QList<PictureEntry>& pictures() const { return m_pictures; }
    int count() const { return int(m_pictures.size()); }
    const PictureEntry& at(int row) const { return m_pictures.at(row); }
    int rowOfId(int id) const;

    // Files of an opened set other than the captions, the pictures and the
    // credits; saved again unchanged.
    QList<QPair<QString, QByteArray>> extraFiles;
    // The text above the per-picture credits of an opened set's Autorzy.txt.
    QString creditsPreamble;

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& path);
    // The file's base name, or "Nowy zestaw" before the set is first saved.
    QString setName() const;
    bool isModified() const { return !m_undo.isClean(); }
    void markSaved() { m_undo.setClean(); }
    // Marks the set as changed since its file was written (a set recovered
    // after a crash), until it is saved.
    void markUnsaved() { m_undo.resetClean(); }

    // Replaces everything by an opened (or empty) set, questions left
    // empty; not undoable, and the undo history starts afresh.
    void reset(QList<PictureEntry> pictures, const QString& filePath);

    // Undoable edits. Entries get their ids here.
    // Additions with the same non-zero `mergeKey`, each right after the
    // last, form one undo step (the photos of one import as they are read).
    void addPictures(QList<PictureEntry> entries, int row = -1, int mergeKey = 0);
    // Another photo under the picture at `row`; its texts stay.
    void replacePhoto(int row, const PictureEntry& photo);
    void removePictures(QList<int> rows);
    void movePicture(int from, int to);
    // Typing in one field of one picture merges into one undo step.
    void setText(int row, TextField field, const QString& text);
    // The same for several pictures at once (the credit of all the selected
    // ones): one undo step for all of them.
    void setTexts(const QList<int>& rows, TextField field, const QString& text);
    // The credit the teacher typed last, field by field: new photos start
    // with it.
    Credit lastCredit() const { return m_lastCredit; }
    void setRegion(int row, int region, bool on); // region 1..11
    // Consecutive frame changes of one picture with `merge` set form one step
    // (the steps of one keyboard nudge series).
    void setCrop(int row, const QRect& crop, bool merge = false);

    // The 384×256 JPEG made off the GUI thread for the picture's frame, or
    // why it could not be made; ignored when the frame has moved on since.
    // Not an edit.
    void storePrepared(int id, const QRect& crop, const QByteArray& jpeg, const QString& error = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::DropActions supportedDropActions() const override;

signals:
    void filePathChanged();

private:
    friend class DocumentCommand;

    // The commands' own operations.
    void insertEntries(int row, const QList<PictureEntry>& entries);
    PictureEntry takeEntry(int row);
    void moveEntry(int from, int to);
    void changeEntry(int row, const std::function<void(PictureEntry&)>& change);

    QList<PictureEntry> m_pictures;
    QString m_filePath;
    QUndoStack m_undo;
    QuestionList m_questions { &m_undo };
    int m_nextId = 1;
    Credit m_lastCredit;
    mutable QHash<int, QImage> m_thumbnails;
};

} // namespace lumora::editor
