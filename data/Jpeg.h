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

namespace lumora {

// Pictures wider or taller than this are refused before any pixel memory is
// taken: the program's pictures are a few hundred pixels across.
constexpr int kMaxJpegSide = 8192;

// What libjpeg had to say about data it could still decode: a picture cut
// short is decoded with its missing part filled in, and a warning counted.
struct JpegWarnings {
    int count = 0;
    QString last; // libjpeg's text of the last warning
};

// Decodes into QImage::Format_RGB888. When `warnings` is given it receives
// libjpeg's warnings; the picture is still given when there were some.
Result<QImage> decodeJpeg(const QByteArray& data, JpegWarnings* warnings = nullptr);

// A baseline JPEG of the picture at the given quality (1 to 100, clamped);
// empty when the picture is null or encoding fails.
QByteArray encodeJpeg(const QImage& image, int quality);

// Whether the bytes start with a JPEG's start-of-image marker.
bool looksLikeJpeg(const QByteArray& data);

} // namespace lumora
