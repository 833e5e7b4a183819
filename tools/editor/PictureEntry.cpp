// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureEntry.h"

#include <QFileInfo>
#include <QPainter>

namespace lumora::editor {

QString PictureEntry::regionCode() const
{
    QString code;
    for (bool on : regions)
        code += on ? u'1' : u'0';
    return code;
}

void PictureEntry::setRegionCode(const QString& code)
{
    for (int i = 0; i < kRegionCount; ++i)
        regions[i] = code.mid(i, 1) == QLatin1String("1");
}

QString PictureEntry::originLabel() const
{
    return fromSet() ? QStringLiteral("obrazek z zestawu") : QFileInfo(sourcePath).fileName();
}

QImage frameImage(const PictureEntry& e, const QRect& crop, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(QColor(0x00, 0x53, 0x29));
    if (e.viewImage.isNull() || e.orientedSize.isEmpty())
        return out;
    const double sx = double(e.viewImage.width()) / e.orientedSize.width();
    const double sy = double(e.viewImage.height()) / e.orientedSize.height();
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), e.viewImage,
        QRectF(crop.x() * sx, crop.y() * sy, crop.width() * sx, crop.height() * sy));
    return out;
}

} // namespace lumora::editor
