// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoLoader.h"

#include "packing/PicturePrep.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace lumora::editor {

QImage viewImageOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QSize raw = reader.size();
    if (raw.isValid() && (raw.width() > kViewSide || raw.height() > kViewSide)) {
        // The reader scales before it turns the picture, so the target is
        // given in the file's own orientation; JPEG then decodes at a reduced
        // scale instead of at full size.
        reader.setScaledSize(raw.scaled(kViewSide, kViewSide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > kViewSide || image.height() > kViewSide)
        image = image.scaled(kViewSide, kViewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888);
}

LoadedPhoto loadPhoto(const QString& path)
{
    LoadedPhoto photo;
    photo.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        photo.error = QStringLiteral("%1: nie można odczytać pliku (%2)").arg(QFileInfo(path).fileName(), file.errorString());
        return photo;
    }
    const QByteArray bytes = file.readAll();
    photo.orientedSize = packing::orientedSize(bytes);
    photo.viewImage = viewImageOf(bytes);
    if (photo.viewImage.isNull() || photo.orientedSize.isEmpty())
        photo.error = QStringLiteral("%1: to nie jest zdjęcie, które program umie odczytać").arg(QFileInfo(path).fileName());
    return photo;
}

PictureEntry entryFromPhoto(const LoadedPhoto& photo)
{
    PictureEntry e;
    e.sourcePath = photo.path;
    e.orientedSize = photo.orientedSize;
    e.crop = packing::defaultCrop(photo.orientedSize);
    e.initialCrop = e.crop;
    e.viewImage = photo.viewImage;
    return e;
}

QString photoFileFilter()
{
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        if (isPhotoFile(QStringLiteral("x.") + QString::fromLatin1(suffix)))
            patterns.append(QStringLiteral("*.") + QString::fromLatin1(suffix));
    return QStringLiteral("Zdjęcia (%1);;Wszystkie pliki (*)").arg(patterns.join(u' '));
}

bool isPhotoFile(const QString& path)
{
    static const QStringList ours { "jpg", "jpeg", "png", "webp", "bmp", "tif", "tiff" };
    const QString suffix = QFileInfo(path).suffix().toLower();
    return ours.contains(suffix) && QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

} // namespace lumora::editor
