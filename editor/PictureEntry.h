// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One picture of a set as the editor holds it: where its pixels come from,
// the 3:2 frame cut out of it, and its caption and credit.
//
//   PictureEntry e = entryFromPhoto(loadPhoto(path));
//   e.name = "LIS"; e.regions[5 - 1] = true;   // Afryka is region 5

#include "packing/CreditsText.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace lumora::editor {

constexpr int kRegionCount = 11;

using packing::Credit;

struct PictureEntry {
    // Stable through reordering, so that undo commands find their picture.
    int id = 0;
    // The photo file the picture is made from; empty for a picture that came
    // with an opened set.
    QString sourcePath;
    // The set's own picture, written back unchanged while its frame stays
    // where it was when the set was opened.
    QByteArray memberJpeg;
    QRect initialCrop;
    // Why the set's own picture is damaged (it decodes with a part missing):
    // such a picture can't be saved again until the teacher replaces it with
    // a photo or removes it. Empty for a sound picture.
    QString damage;

    // Size after the EXIF orientation is applied; the frame is in these pixels.
    QSize orientedSize;
    QRect crop;

    QString name;
    QString description;
    std::array<bool, kRegionCount> regions {}; // index 0 is region 1 (Azja)
    Credit credit;

    // The whole oriented picture, small (kOverviewSide): the thumbnail, and
    // the crop view until the working view of the picture is read.
    QImage overview;
    // The 384×256 JPEG made for `preparedCrop`; reused at saving while the
    // frame has not moved since.
    QByteArray preparedJpeg;
    QRect preparedCrop;
    // Why the picture could not be made for `preparedCrop`: it is not tried
    // again until the frame moves or the teacher asks.
    QString prepareError;

    bool fromSet() const { return sourcePath.isEmpty(); }
    // An opened set's picture whose frame was not changed: saved byte for byte.
    bool untouched() const { return fromSet() && crop == initialCrop; }
    QString regionCode() const;
    void setRegionCode(const QString& code);
    // Where the picture came from, for the teacher: the photo's file name or
    // its place in the opened set.
    QString originLabel() const;
};

// The picture as the strip shows it, for messages: "Obrazek 3. KOALA", with
// the photo's file name after it for a picture made from a photo.
QString stripLabel(int row, const PictureEntry& e);

// The part `crop` (in photo pixels) of a picture of the whole photo
// (`picture` shows all of `oriented` at any scale), scaled to `size`: the
// thumbnail, and the preview while the real picture is made.
QImage frameImage(const QImage& picture, QSize oriented, const QRect& crop, QSize size);
// The same from the entry's small overview.
QImage frameImage(const PictureEntry& e, const QRect& crop, QSize size);

// Takes the photo of `from` (where its pixels come from, its size, frame,
// overview and what was prepared of it) into `to`, keeping `to`'s texts,
// regions and credit: replacing a picture's photo.
void takePhoto(PictureEntry& to, const PictureEntry& from);

} // namespace lumora::editor
