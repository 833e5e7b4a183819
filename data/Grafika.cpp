// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Grafika.h"

#include "data/Jpeg.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QFile>
#include <QFileInfo>

namespace lumora {

namespace {

const QString kResourceDir = QStringLiteral(":/res");

Result<QByteArray> readResource(const QString& name)
{
    const QString path = findResource(name);
    if (path.isEmpty())
        return Error { QStringLiteral("brak zasobu %1").arg(name) };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("nie można odczytać zasobu %1").arg(name) };
    return file.readAll();
}

// Bitmaps and PNG pictures go straight to Qt's own readers. Left to guess
// the format, Qt would load every image plugin (and the libraries behind
// them) to ask whether it knows the data.
QImage readBuiltInFormat(const QByteArray& bytes)
{
    const char* format = bytes.startsWith("BM") ? "BMP" : bytes.startsWith("\x89PNG") ? "PNG" : nullptr;
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QString findResource(const QString& name)
{
    if (name.isEmpty())
        return {};
    const bool withExtension = name.contains(u'.');
    const QStringList entries = QDir(kResourceDir).entryList(QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        const QString candidate = withExtension ? entry : QFileInfo(entry).completeBaseName();
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return kResourceDir + u'/' + entry;
    }
    return {};
}

Status LoadResourceBitmap(const QString& name, QImage& bitmap)
{
    auto bytes = readResource(name);
    if (!bytes)
        return bytes.error();
    auto image = decodeJpeg(*bytes);
    if (!image)
        return Error { QStringLiteral("%1: %2").arg(name, image.error().message) };
    bitmap = std::move(*image);
    return success();
}

Result<QImage> loadResourceImage(const QString& name)
{
    auto bytes = readResource(name);
    if (!bytes)
        return bytes.error();
    if (looksLikeJpeg(*bytes)) {
        auto image = decodeJpeg(*bytes);
        if (!image)
            return Error { QStringLiteral("%1: %2").arg(name, image.error().message) };
        return image;
    }
    QImage image = readBuiltInFormat(*bytes);
    if (image.isNull())
        image = QImage::fromData(*bytes);
    if (image.isNull())
        return Error { QStringLiteral("%1: nieczytelny obraz").arg(name) };
    return image;
}

} // namespace lumora
