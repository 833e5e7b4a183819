// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorFixtures.h"

#include "PhotoLoader.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "data/Cp1250.h"
#include "data/Jpeg.h"
#include "data/VfsPak.h"
#include "packing/PakWriter.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

using namespace lumora;
using namespace lumora::editor;

namespace editortest {

// Makes, in memory or in a test's folder, the pictures, set files and photos the editor tests work
// on, and reads written sets back so they can be compared. makeSet is the base: it packs captions,
// pictures, credits and notes into one file, which openSetWithPhoto then loads into a document
// beside a fresh photo. members and member unpack a set from disk, while state flattens an open
// document into strings. Failures to write come back as false or an empty path, so callers have to
// check them.
QImage halves(QSize size, QColor left, QColor right)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(right);
    // The painter is a temporary that ends with this statement, so nothing is still painting on
    // the image when it is returned. With a width of 384 the left colour covers columns 0 to 191.
    QPainter(&img).fillRect(0, 0, size.width() / 2, size.height(), left);
    return img;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named, as a buffer has no file suffix to tell it from.
    image.save(&buffer, "PNG");
    return bytes;
}

const QStringList kLines { QStringLiteral("10000000000 LIS - rudy ssak drapieżny"),
    QStringLiteral("01000000001 ŻUBR - największy ssak Europy"), QStringLiteral("00100000000 ŁOŚ - jeleniowaty z łopatami") };

// The explicit length keeps what follows the embedded zero byte: 29 bytes are written out and the
// thirtieth is the literal's own closing zero.
const QByteArray kNotes = QByteArray("Notatki nauczyciela\x00\xff binarne", 30);

QString makeSet(const QString& dir, QList<QByteArray>* pictures)
{
    PakWriter pak;
    QByteArray captions;
    // The encoder's result is used unchecked, so each line in kLines must be expressible in
    // Windows-1250. The credits below are UTF-8 and may hold Cyrillic.
    for (const QString& line : kLines)
        captions += *encodeCp1250(line) + "\r\n";
    (void)pak.add("Teksty.txt", captions);
    const QColor colours[] = { Qt::red, Qt::green, Qt::blue };
    for (int i = 0; i < 3; ++i) {
        const QByteArray jpeg = encodeJpeg(halves(QSize(384, 256), colours[i], Qt::white), 85);
        // The caller gets the very bytes that are packed, since encoding again is not what a
        // byte-for-byte comparison should rest on.
        if (pictures)
            pictures->append(jpeg);
        (void)pak.add(QStringLiteral("Im%1.jpg").arg(i + 1), jpeg);
    }
    (void)pak.add("Autorzy.txt", QStringLiteral("Autorzy zdjęć zestawu „Las”\n\nZdjęcie 1 (Im1.jpg, LIS)\n  autor: Łucja Źdźbło\n"
                                                "  licencja: CC BY 4.0\n  oryginał: https://example.org/lis\n\n"
                                                "Zdjęcie 3 (Im3.jpg, ŁOŚ)\n  autor: Лев\n")
                                     .toUtf8());
    (void)pak.add("Notatki.bin", kNotes);
    const QString path = dir + "/Las.dat";
    if (!pak.writeTo(path))
        return {};
    return path;
}

SetWithPhoto openSetWithPhoto(const QString& dir, SetDocument& doc, QSize photoSize)
{
    const QString path = makeSet(dir);
    const QString photoPath = dir + "/sarna.png";
    if (path.isEmpty() || !writeFile(photoPath, png(halves(photoSize, Qt::yellow, Qt::black))))
        return {};
    loadIntoDocument(doc, readSetFile(path).value(), path);
    return { path, photoPath };
}

QList<Member> members(const QString& path)
{
    TVfsPAK pak;
    auto opened = pak.Open(path, fmOpenRead);
    QList<Member> list;
    // Two checks: whether there is a result at all, then the value it holds. Either failing gives
    // an empty list.
    if (!opened || !*opened)
        return list;
    for (int i = 0; i < pak.Names().size(); ++i)
        list.append({ pak.Names()[i], pak.ExtractAt(i).value() });
    return list;
}

QByteArray member(const QString& path, const QString& name)
{
    for (const Member& m : members(path))
        if (m.name == name)
            return m.bytes;
    // A missing member, an empty one and an unreadable set all end as empty bytes.
    return {};
}

QStringList state(const SetDocument& doc)
{
    QStringList s;
    // One string per picture, in document order, so a reordering shows as a difference too. A crop
    // at 10,20 of 300 by 200 is written "10,20,300,200".
    for (const PictureEntry& e : doc.pictures())
        s.append(QStringLiteral("%1|%2|%3|%4|%5,%6,%7,%8|%9")
                     .arg(e.sourcePath, e.regionCode(), e.name, e.description)
                     .arg(e.crop.x())
                     .arg(e.crop.y())
                     .arg(e.crop.width())
                     .arg(e.crop.height())
                     .arg(e.credit.author + e.credit.licence + e.credit.source));
    return s;
}

PictureEntry photoEntry(const QString& path)
{
    const LoadedPhoto p = loadPhoto(path);
    return entryFromPhoto(p);
}

QByteArray jpegWithOrientation6(const QImage& image)
{
    const QByteArray plain = encodeJpeg(image, 90);
    // Lengths are given throughout because the data contains zero bytes. "II" means little-endian,
    // and the 8 is the offset of the entry table, straight after this header.
    QByteArray tiff("II*\x00\x08\x00\x00\x00", 8);
    tiff += QByteArray("\x01\x00", 2);                                 // one entry
    tiff += QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00", 12); // Orientation = 6
    tiff += QByteArray(4, '\0');                                      // no next IFD
    const QByteArray body = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray app1("\xff\xe1", 2);
    // The segment length is big-endian and counts its own two bytes: 6 + 26 = 32 bytes of body
    // give 34, stored as 0x00 0x22.
    app1 += char((body.size() + 2) >> 8);
    app1 += char((body.size() + 2) & 0xff);
    // The segment goes in right after the two-byte start marker; the pixels stay unturned.
    return plain.left(2) + app1 + body + plain.mid(2);
}

} // namespace editortest
