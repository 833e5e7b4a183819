// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small builders for the data tests: archives with hand-made (also lying)
// headers and directories, sample pictures, files in temporary folders.

#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "packing/PakWriter.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace lumora::test {

inline QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

// A 128-byte directory entry; the name is written as given (no check).
inline QByteArray pakEntry(const QByteArray& name, qint32 offset, qint32 size)
{
    QByteArray e = name.left(120);
    e.append(QByteArray(120 - e.size(), '\0'));
    return e + le32(offset) + le32(size);
}

inline QByteArray pakHeader(qint32 dirOffset, qint32 dirLength, const char* magic = "PACK")
{
    return QByteArray(magic, 4) + le32(dirOffset) + le32(dirLength);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Lines in Windows-1250, each ended with CR LF: a caption or question file
// as sets hold it.
inline QByteArray cp1250Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += encodeCp1250(l).value() + "\r\n";
    return out;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture whose left half is `left` and right half `right`: enough to see
// that a decoded picture is the one asked for and not another.
inline QImage twoColourImage(QSize size, QColor left, QColor right)
{
    QImage img(size, QImage::Format_RGB888);
    img.fill(right);
    QPainter p(&img);
    p.fillRect(0, 0, size.width() / 2, size.height(), left);
    return img;
}

inline QByteArray sampleJpeg(QSize size, QColor left, QColor right = Qt::white)
{
    return encodeJpeg(twoColourImage(size, left, right), 90);
}

// A set archive: Teksty.txt (Windows-1250, CR LF) and one picture per line,
// picture N coloured so that tests can tell which one they got.
inline QColor pictureColour(int n)
{
    return QColor::fromHsv((n * 47) % 360, 255, 200);
}

inline QByteArray setArchive(const QByteArray& captions, int pictures, QSize size = QSize(384, 256))
{
    PakWriter pak;
    (void)pak.add(QStringLiteral("Teksty.txt"), captions);
    for (int n = 1; n <= pictures; ++n)
        (void)pak.add(QStringLiteral("Im%1.jpg").arg(n), sampleJpeg(size, pictureColour(n)));
    return pak.build();
}

inline bool closeTo(QColor a, QColor b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace lumora::test
