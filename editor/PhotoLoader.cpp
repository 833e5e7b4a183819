// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoLoader.h"

#include "data/FileReason.h"
#include "data/Jpeg.h"
#include "packing/PicturePrep.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace lumora::editor {

// Turns a photo file into a LoadedPhoto, that into a new PictureEntry, and decides which file
// names count as photos. loadPhoto reads the file, judges its size and then decodes a small
// overview, and what goes wrong ends up in the photo's error. entryFromPhoto doesn't look at that
// error, so its caller must do so first.
QImage viewImageOf(const QByteArray& bytes)
{
    return packing::photoOverview(bytes, kViewSide);
}

LoadedPhoto loadPhoto(const QString& path)
{
    LoadedPhoto photo;
    photo.path = path;
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        photo.error = QStringLiteral("%1: nie można odczytać pliku (%2)").arg(name, fileErrorReason(file));
        return photo;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before a failure, so only the file's error state tells a
    // broken-off read from a whole one.
    if (file.error() != QFileDevice::NoError) {
        photo.error = QStringLiteral("%1: nie można odczytać pliku (%2)").arg(name, fileErrorReason(file));
        return photo;
    }
    // Decided from the header, before any pixel is decoded: a photo that
    // could be shown but never prepared is refused at once.
    if (const QString tooBig = packing::photoSizeProblem(bytes); !tooBig.isEmpty()) {
        photo.error = QStringLiteral("%1: %2").arg(name, tooBig);
        return photo;
    }
    photo.orientedSize = packing::orientedSize(bytes);
    QString damage;
    photo.overview = packing::photoOverview(bytes, kOverviewSide, &damage);
    if (photo.overview.isNull() || photo.orientedSize.isEmpty())
        photo.error = QStringLiteral("%1: to nie jest zdjęcie, które program umie odczytać").arg(name);
    else if (!damage.isEmpty())
        photo.error = QStringLiteral("%1: zdjęcie jest uszkodzone (%2)").arg(name, damage);
    // A damaged photo may still have given a partial picture; a refused one carries none.
    if (!photo.error.isEmpty())
        photo.overview = QImage();
    return photo;
}

PictureEntry entryFromPhoto(const LoadedPhoto& photo)
{
    PictureEntry e;
    e.sourcePath = photo.path;
    e.orientedSize = photo.orientedSize;
    e.crop = packing::defaultCrop(photo.orientedSize);
    // This has no bearing on untouched(), which stays false while sourcePath is set.
    e.initialCrop = e.crop;
    e.overview = photo.overview;
    return e;
}

QString photoFileFilter()
{
    // isPhotoFile judges a made-up name such as x.png, so the dialog's photo filter and the test
    // for dropped files agree.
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
    // The suffix must be in the list and known to Qt here: a webp is refused where its image
    // plugin isn't installed.
    return ours.contains(suffix) && QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

} // namespace lumora::editor
