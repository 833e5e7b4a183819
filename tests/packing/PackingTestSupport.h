// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures for the packing tests: photos with a colour per quarter, so that
// a turned, mirrored or cropped result shows which part went where, and EXIF
// orientation added to a JPEG by hand.

#include "data/Jpeg.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace lumora::test {

inline const QColor kQuarterColours[4] = { Qt::red, Qt::green, Qt::blue, Qt::yellow };

// Top left red, top right green, bottom left blue, bottom right yellow.
inline QImage quarters(QSize size)
{
    QImage img(size, QImage::Format_RGB888);
    QPainter p(&img);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    p.fillRect(0, 0, w, h, kQuarterColours[0]);
    p.fillRect(w, 0, size.width() - w, h, kQuarterColours[1]);
    p.fillRect(0, h, w, size.height() - h, kQuarterColours[2]);
    p.fillRect(w, h, size.width() - w, size.height() - h, kQuarterColours[3]);
    return img;
}

// The JPEG with an APP1 "Exif" segment right after its start-of-image
// marker, holding only the orientation tag, in the byte order given.
inline QByteArray withOrientation(const QByteArray& jpeg, int orientation, bool bigEndian = false)
{
    QByteArray tiff(26, '\0');
    auto* t = reinterpret_cast<uchar*>(tiff.data());
    auto put16 = [&](int at, quint16 v) {
        bigEndian ? qToBigEndian(v, t + at) : qToLittleEndian(v, t + at);
    };
    auto put32 = [&](int at, quint32 v) {
        bigEndian ? qToBigEndian(v, t + at) : qToLittleEndian(v, t + at);
    };
    t[0] = t[1] = bigEndian ? 'M' : 'I';
    put16(2, 42);
    put32(4, 8);      // IFD0 right after the header
    put16(8, 1);      // one entry
    put16(10, 0x0112); // orientation
    put16(12, 3);     // SHORT
    put32(14, 1);     // one value
    put16(18, quint16(orientation));
    put32(22, 0);     // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF)).append(payload);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline bool near(QColor a, QColor b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance
        && qAbs(a.blue() - b.blue()) < tolerance;
}

} // namespace lumora::test
