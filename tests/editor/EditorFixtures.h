// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small fixtures the editor's document tests share: pictures made on the
// spot, a set as the packer makes it, the members of a written set and
// everything an edit can change in a document.

#include "PictureEntry.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumora::editor {
class SetDocument;
}

namespace editortest {

// A picture whose left half is `left` and right half `right`.
QImage halves(QSize size, QColor left, QColor right);
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray png(const QImage& image);

// The caption lines of makeSet's set and its file of the teacher's own.
extern const QStringList kLines;
extern const QByteArray kNotes;

// A set as the packer makes it ("Las.dat" in `dir`): captions in
// Windows-1250, three pictures, credits for two of them and a file of the
// teacher's own.
QString makeSet(const QString& dir, QList<QByteArray>* pictures = nullptr);

// makeSet's set opened into `doc`, with a photo "sarna.png" of `photoSize`
// (yellow and black halves) beside it in `dir`; both paths are empty when
// either file could not be written.
struct SetWithPhoto {
    QString path;
    QString photoPath;
};
SetWithPhoto openSetWithPhoto(const QString& dir, lumora::editor::SetDocument& doc, QSize photoSize);

struct Member {
    QString name;
    QByteArray bytes;
};
QList<Member> members(const QString& path);
QByteArray member(const QString& path, const QString& name);

// Everything an edit can change, to compare a document before and after.
QStringList state(const lumora::editor::SetDocument& doc);

lumora::editor::PictureEntry photoEntry(const QString& path);

// A JPEG whose EXIF says "turn 90° clockwise to view" (orientation 6).
QByteArray jpegWithOrientation6(const QImage& image);

} // namespace editortest
