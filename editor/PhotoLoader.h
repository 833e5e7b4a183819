// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading photos for the editor, off the GUI thread: the size after EXIF
// orientation and a small picture of the whole photo, kept for the strip.
// The screen-sized working view is read again only for the picture shown
// (WorkingViews), so a thousand photos take little memory. Every function
// here is safe to run on a worker thread.
//
//   LoadedPhoto p = loadPhoto("/home/ola/las.jpg");
//   if (p.error.isEmpty()) entries.append(entryFromPhoto(p));

#include "PictureEntry.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace lumora::editor {

// The longest side of the working view, the picture shown while framing.
constexpr int kViewSide = 1024;
// The longest side of the small picture every entry keeps (the thumbnails).
constexpr int kOverviewSide = 192;

struct LoadedPhoto {
    QString path;
    QSize orientedSize;
    QImage overview;
    QString error; // Polish, for the teacher; empty when the photo was read
};

LoadedPhoto loadPhoto(const QString& path);

// The working view: the picture oriented and scaled to fit kViewSide,
// decoded at a reduced size where the format allows it; null when the bytes
// aren't a picture.
QImage viewImageOf(const QByteArray& bytes);

// A new picture with the largest centred 3:2 frame and empty texts.
PictureEntry entryFromPhoto(const LoadedPhoto& photo);

// The file-dialog filter and the test for dropped files: JPEG, PNG and the
// other formats Qt's image readers know (WebP, BMP, TIFF where installed).
QString photoFileFilter();
bool isPhotoFile(const QString& path);

} // namespace lumora::editor
