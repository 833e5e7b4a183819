// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opening a set archive into the editor and saving the editor's set as an
// archive. Pictures an opened set brings are kept as their archive bytes
// and written back unchanged while their frame stays where it was.
//
//   auto opened = readSetFile("Data/ptaki.dat");
//   doc.reset(opened->pictures, path);
//   prepareAllNow(doc);                       // or PicturePreparer::prepareAll
//   QString error; saveSetFile(doc, "Data/ptaki.dat", &error);

#include "PictureEntry.h"
#include "data/QuestionRecord.h"
#include "data/Result.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace lumora::editor {

class SetDocument;

struct OpenedSet {
    QList<PictureEntry> pictures;
    QList<QPair<QString, QByteArray>> extraFiles; // without Autorzy.txt
    QString creditsPreamble;
    // The set's quiz questions ("Pytania.txt").
    QList<QuestionFields> questions;
    // What could not be read (a missing or broken picture): the rest opens.
    QStringList problems;
};

// Any archive Lumora reads as a picture set, a set of questions without
// pictures included.
Result<OpenedSet> readSetFile(const QString& path);

// Puts an opened set into the document; its undo history starts afresh.
void loadIntoDocument(SetDocument& doc, OpenedSet opened, const QString& path);

// Whether saving has to make the picture's 384×256 JPEG first.
bool needsPreparing(const PictureEntry& e);
// The bytes the picture's JPEG is made from: the photo file or the set's
// own picture. Safe on a worker thread.
Result<QByteArray> sourceBytes(const PictureEntry& e);

struct SetContents {
    QStringList captionLines;
    QList<QByteArray> pictureJpegs;
    QList<QPair<QString, QByteArray>> extraFiles;
    QStringList questionRecords;
};

// Everything the archive will hold. Every picture whose frame changed must
// have been prepared for that frame (PicturePreparer): one that was not is
// refused, naming it. `setName` heads a new credits file.
Result<SetContents> assembleSet(const SetDocument& doc, const QString& setName);

// Writes the set atomically and verifies what was written; the document
// takes the new path and is marked saved.
//
// An unfinished set (a picture without a name, text the caption file can't
// hold) is saved too, so that a teacher can go on another day: its caption
// lines get stand-ins the archive accepts ("?" for a missing name) and the
// texts exactly as typed go into kDraftFile beside them, which readSetFile
// prefers. Whether such a set may be saved in a given folder is for the
// window to decide.
bool saveSetFile(SetDocument& doc, const QString& path, QString* error);

// The member of an unfinished set holding its texts as typed.
extern const QString kDraftFile; // "Szkic.json"

// Whether any picture has a problem that keeps the set from being played.
bool isUnfinished(const SetDocument& doc);

} // namespace lumora::editor
