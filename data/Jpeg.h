// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// JPEG decoding and encoding through libjpeg-turbo. Every picture becomes a
// 24-bit RGB bitmap (grayscale and progressive pictures included); damaged
// data gives an error, never ends the program.
//
//   Result<QImage> picture = decodeJpeg(bytes);
//   QByteArray jpeg = encodeJpeg(picture.value(), 90);

#include "data/Result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace lumora {

// Pictures wider or taller than this are refused before any pixel memory is
// taken: the program's pictures are a few hundred pixels across.
constexpr int kMaxJpegSide = 8192;

// What libjpeg had to say about data it could still decode: a picture cut
// short is decoded with its missing part filled in, and a warning counted.
struct JpegWarnings {
    int count = 0;
    QString last; // what the last warning means, in Polish
};

// Decodes into QImage::Format_RGB888. When `warnings` is given it receives
// libjpeg's warnings; the picture is still given when there were some.
Result<QImage> decodeJpeg(const QByteArray& data, JpegWarnings* warnings = nullptr);

// Pictures decoded scaled down may be larger at the source (camera photos
// of 50 megapixels and more), as long as what comes out stays within
// kMaxJpegSide. Decoder memory stays under the same cap as a full decode.
constexpr int kMaxScaledJpegSourceSide = 4 * kMaxJpegSide;

// Decodes scaled down in libjpeg-turbo's IDCT, at the smallest scale of
// 1/8, 2/8 ... 8/8 whose output still covers `atLeast` in both directions
// (full size when even that is smaller; never enlarged). The caller then
// resizes or crops the result to the exact size it needs. `originalSize`
// receives the picture's own size when the header could be read.
//
//   Result<QImage> small = decodeJpegScaled(bytes, QSize(384, 256));
Result<QImage> decodeJpegScaled(const QByteArray& data, QSize atLeast, JpegWarnings* warnings = nullptr,
                                QSize* originalSize = nullptr);

// The picture's size as its header gives it, without decoding a pixel.
Result<QSize> readJpegSize(const QByteArray& data);

// A baseline JPEG of the picture at the given quality (1 to 100, clamped);
// empty when the picture is null or encoding fails.
QByteArray encodeJpeg(const QImage& image, int quality);

// Whether the bytes start with a JPEG's start-of-image marker.
bool looksLikeJpeg(const QByteArray& data);

} // namespace lumora
