// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns a photo as it comes from a camera or a file manager into a set
// picture: 384 × 256, a baseline JPEG, cut from a 3:2 frame the teacher
// chose, the right way up.
//
//   QByteArray file = ...;                     // JPEG, PNG, WebP, BMP, TIFF
//   QRect crop = defaultCrop(orientedSize(file));
//   QString why;
//   QByteArray jpeg = preparePicture(file, crop, &why); // empty on failure
//
// A JPEG is decoded scaled down inside libjpeg-turbo, at the smallest scale
// whose crop still covers 384 × 256, so a 12-megapixel photo costs about as
// much as decoding a 500 × 375 picture; the rest is resized with an
// area-averaging filter.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace lumora::packing {

// The size of every picture of a set.
constexpr QSize kSetPictureSize(384, 256);

// The quality of the JPEGs written into sets.
constexpr int kSetPictureQuality = 90;

// The EXIF orientation of a JPEG (1 to 8; 1 when it has none or it can't be
// read). 6 means the camera was turned right: the picture is shown turned a
// quarter clockwise.
int exifOrientation(const QByteArray& jpegBytes);

// The picture's size the right way up (EXIF orientation applied); empty when
// the file is not a picture that can be read.
QSize orientedSize(const QByteArray& fileBytes);

// The largest photo, in pixels a side, that is prepared in full: every
// format but the baseline JPEG, which is decoded scaled down and may be as
// large as kMaxScaledJpegSourceSide (data/Jpeg.h).
constexpr int kMaxPhotoSide = 8192;

// Why a photo is too large to be prepared, read from its header alone (its
// size and the largest size taken, in Polish); empty when it is not.
QString photoSizeProblem(const QByteArray& fileBytes);

// The whole photo the right way up, scaled to fit `longestSide` (never
// enlarged), decoded at a reduced scale where the format allows it; null
// when the bytes aren't a picture that can be read. A JPEG that decodes
// with a part missing still gives its picture, and `damage` says why.
QImage photoOverview(const QByteArray& fileBytes, int longestSide, QString* damage = nullptr);

// The largest 3:2 rectangle centred in a picture of the given size.
QRect defaultCrop(QSize oriented);

// The set picture cut from `cropInOrientedPixels` (coordinates in the
// picture turned the right way up; a frame that is not 3:2 is stretched).
// Empty, with the reason in `error`, when the file can't be read, is damaged
// or the frame lies outside the picture.
QByteArray preparePicture(const QByteArray& fileBytes, const QRect& cropInOrientedPixels, QString* error);

// The same as an image, before JPEG encoding (for previews).
QImage preparePictureImage(const QByteArray& fileBytes, const QRect& cropInOrientedPixels, QString* error);

} // namespace lumora::packing
