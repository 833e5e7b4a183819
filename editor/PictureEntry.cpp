// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureEntry.h"

#include <QFileInfo>
#include <QPainter>

namespace lumora::editor {

// Writes a picture's regions as a string of ones and zeros and reads them back, words its labels,
// draws the framed part and hands a photo from one entry to another. The labels leave out the file
// name when sourcePath is empty. The shorter frameImage passes the entry's overview and size to
// the longer one.
QString PictureEntry::regionCode() const
{
    QString code;
    for (bool on : regions)
        code += on ? u'1' : u'0';
    return code;
}

void PictureEntry::setRegionCode(const QString& code)
{
    // mid gives an empty string past the end, so a short code leaves the remaining regions off.
    for (int i = 0; i < kRegionCount; ++i)
        regions[i] = code.mid(i, 1) == QLatin1String("1");
}

QString PictureEntry::originLabel() const
{
    return fromSet() ? QStringLiteral("obrazek z zestawu") : QFileInfo(sourcePath).fileName();
}

QString stripLabel(int row, const PictureEntry& e)
{
    const QString name = e.name.trimmed().isEmpty() ? QStringLiteral("(bez nazwy)") : e.name.trimmed();
    const QString label = QStringLiteral("Obrazek %1. %2").arg(row + 1).arg(name);
    return e.fromSet() ? label : QStringLiteral("%1 (%2)").arg(label, QFileInfo(e.sourcePath).fileName());
}

QImage frameImage(const QImage& picture, QSize oriented, const QRect& crop, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(QColor(0x00, 0x53, 0x29));
    // Without a picture the plain fill is the result; an empty size would also divide by zero
    // below.
    if (picture.isNull() || oriented.isEmpty())
        return out;
    // A 192-wide overview of a 3840-wide photo gives 0.05, so a crop starting at x 1000 is drawn
    // from x 50.
    const double sx = double(picture.width()) / oriented.width();
    const double sy = double(picture.height()) / oriented.height();
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture,
        QRectF(crop.x() * sx, crop.y() * sy, crop.width() * sx, crop.height() * sy));
    return out;
}

QImage frameImage(const PictureEntry& e, const QRect& crop, QSize size)
{
    return frameImage(e.overview, e.orientedSize, crop, size);
}

void takePhoto(PictureEntry& to, const PictureEntry& from)
{
    // The id isn't taken over either, so a search by id still finds the same picture.
    to.sourcePath = from.sourcePath;
    to.memberJpeg = from.memberJpeg;
    to.initialCrop = from.initialCrop;
    to.damage = from.damage;
    to.orientedSize = from.orientedSize;
    to.crop = from.crop;
    to.overview = from.overview;
    to.preparedJpeg = from.preparedJpeg;
    to.preparedCrop = from.preparedCrop;
    to.prepareError = from.prepareError;
}

} // namespace lumora::editor
