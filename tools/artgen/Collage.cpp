// SPDX-License-Identifier: GPL-3.0-or-later
#include "Collage.h"

#include "Paint.h"

namespace artgen {

QImage animalCollage(const QStringList &photoFiles, QStringList *missing)
{
    QImage img = newCanvas(384, 256);
    QPainter p(&img);
    prepare(p);
    board(p, QRectF(0, 0, 384, 256), 0);

    // Three prints in each of two rows, slightly turned, like photographs
    // pinned to a board. The first show of the game crops the collage to
    // its top-left 300 x 200, so the first two columns carry the eye.
    struct Slot { QPointF centre; qreal angle; };
    const Slot places[] = {{{66, 64}, -5}, {{192, 58}, 3}, {{318, 66}, -3},
                          {{64, 184}, 4}, {{190, 190}, -4}, {{318, 182}, 5}};
    const QSizeF print(112, 78);
    int i = 0;
    for (const Slot &s : places) {
        QImage photo;
        if (i < photoFiles.size() && !photo.load(photoFiles.at(i)) && missing)
            *missing << photoFiles.at(i);
        p.save();
        p.translate(s.centre);
        p.rotate(s.angle);
        const QRectF paper(-print.width() / 2 - 5, -print.height() / 2 - 5, print.width() + 10,
                           print.height() + 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRect(paper.translated(2, 3));
        p.setBrush(QColor(0xff, 0xfd, 0xf6));
        p.drawRect(paper);
        const QRectF pic(-print.width() / 2, -print.height() / 2, print.width(), print.height());
        if (!photo.isNull()) {
            // Centre-crop the photograph to the print's shape.
            const qreal want = print.width() / print.height();
            QRectF src(0, 0, photo.width(), photo.height());
            if (src.width() / src.height() > want)
                src.setWidth(src.height() * want), src.moveLeft((photo.width() - src.width()) / 2);
            else
                src.setHeight(src.width() / want), src.moveTop((photo.height() - src.height()) / 2);
            p.drawImage(pic, photo, src);
        } else {
            p.fillRect(pic, Palette::leafPale);
        }
        p.restore();
        ++i;
    }
    // Leaves scattered between the prints.
    leafShape(p, QPointF(128, 122), 22, -20, Palette::leafLight);
    leafShape(p, QPointF(254, 126), 20, 200, Palette::leafLight);
    leafShape(p, QPointF(372, 126), 18, 150, Palette::leaf);
    leafShape(p, QPointF(10, 126), 18, 30, Palette::leaf);
    return img;
}

} // namespace artgen
