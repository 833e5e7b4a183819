// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/PicturePrep.h"

#include "data/Jpeg.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace lumora::packing {

namespace {

// What the JPEG's markers say before any pixel is decoded.
struct JpegHeader {
    QSize size;
    int orientation = 1;
    bool progressive = false;
};

quint16 read16(const uchar* p, bool littleEndian)
{
    return littleEndian ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
}

quint32 read32(const uchar* p, bool littleEndian)
{
    return littleEndian ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
}

// The orientation tag (0x0112) of IFD0 of an APP1 "Exif" segment's TIFF
// data; 1 when it is missing or the data is damaged.
int orientationFromTiff(const uchar* tiff, qsizetype size)
{
    if (size < 8)
        return 1;
    const bool le = tiff[0] == 'I' && tiff[1] == 'I';
    if (!le && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    if (read16(tiff + 2, le) != 42)
        return 1;
    const quint32 ifd = read32(tiff + 4, le);
    if (ifd > quint32(size) - 2)
        return 1;
    const int count = read16(tiff + ifd, le);
    for (int i = 0; i < count; ++i) {
        const quint64 entry = quint64(ifd) + 2 + quint64(i) * 12;
        if (entry + 12 > quint64(size))
            return 1;
        if (read16(tiff + entry, le) == 0x0112) {
            const int value = read16(tiff + entry + 8, le);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

// Walks the marker segments up to the start of the scan: the frame header
// gives the size, APP1 the EXIF orientation.
JpegHeader readJpegHeader(const QByteArray& bytes)
{
    JpegHeader h;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF)
            break;
        const uchar marker = p[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const qsizetype length = qFromBigEndian<quint16>(p + i + 2);
        if (length < 2 || i + 2 + length > n)
            break;
        const uchar* segment = p + i + 4;
        const qsizetype segmentSize = length - 2;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && segmentSize >= 5) {
            h.size = QSize(qFromBigEndian<quint16>(segment + 3), qFromBigEndian<quint16>(segment + 1));
            // SOF2, SOF6, SOF10 and SOF14 start progressive pictures.
            h.progressive = (marker & 0x03) == 0x02;
        }
        if (marker == 0xE1 && segmentSize > 6 && std::memcmp(segment, "Exif\0\0", 6) == 0)
            h.orientation = orientationFromTiff(segment + 6, segmentSize - 6);
        i += 2 + length;
    }
    return h;
}

bool swapsSides(int orientation)
{
    return orientation >= 5;
}

// The picture brought the right way up from how it is stored with this EXIF
// orientation: 5 and 7 are the two mirrored quarter turns.
QImage upright(const QImage& stored, int orientation)
{
    static constexpr struct {
        int degrees;
        bool mirrorH, mirrorV;
    } kTurns[9] = { {}, { 0, false, false }, { 0, true, false }, { 180, false, false }, { 0, false, true },
                    { 90, true, false }, { 90, false, false }, { 90, false, true }, { 270, false, false } };
    const auto& turn = kTurns[orientation >= 1 && orientation <= 8 ? orientation : 1];
    QImage out = turn.degrees ? stored.transformed(QTransform().rotate(turn.degrees)) : stored;
    return turn.mirrorH || turn.mirrorV ? out.mirrored(turn.mirrorH, turn.mirrorV) : out;
}

// A picture from Qt's readers on white (transparent parts of a PNG would
// otherwise turn black in a JPEG), as 24-bit RGB.
QImage onWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage out(image.size(), QImage::Format_RGB888);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// Qt's readers refuse pictures whose pixels would take more than their
// allocation limit; the limit is raised once to what the largest photo the
// editor takes needs (8192 × 8192 at 4 bytes a pixel), so that a photo
// accepted by its header is also read.
void allowLargestPhoto()
{
    static const bool done = [] {
        const int needed = int(qint64(kMaxPhotoSide) * kMaxPhotoSide * 4 / (1024 * 1024)) + 16;
        if (QImageReader::allocationLimit() > 0 && QImageReader::allocationLimit() < needed)
            QImageReader::setAllocationLimit(needed);
        return true;
    }();
    Q_UNUSED(done);
}

// The crop scaled to a picture decoded at `decoded` instead of `oriented`,
// kept inside the picture and at least a pixel large.
QRect scaledCrop(const QRect& crop, QSize oriented, QSize decoded)
{
    const double sx = double(decoded.width()) / oriented.width();
    const double sy = double(decoded.height()) / oriented.height();
    QRect r(QPoint(int(std::floor(crop.left() * sx)), int(std::floor(crop.top() * sy))),
            QPoint(int(std::ceil((crop.right() + 1) * sx)) - 1, int(std::ceil((crop.bottom() + 1) * sy)) - 1));
    r = r.intersected(QRect(QPoint(0, 0), decoded));
    return r.isEmpty() ? QRect(r.topLeft(), QSize(1, 1)) : r;
}

QImage cutAndResize(const QImage& oriented, const QRect& crop)
{
    return oriented.copy(crop).scaled(kSetPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage prepareJpeg(const QByteArray& bytes, const QRect& crop, QString* error)
{
    const JpegHeader h = readJpegHeader(bytes);
    if (h.size.isEmpty()) {
        setError(error, QStringLiteral("uszkodzony obraz JPEG: brak nagłówka obrazu"));
        return {};
    }
    const QSize oriented = swapsSides(h.orientation) ? h.size.transposed() : h.size;
    if (!QRect(QPoint(0, 0), oriented).contains(crop) || crop.isEmpty()) {
        setError(error, QStringLiteral("kadr wychodzi poza obraz %1 × %2").arg(oriented.width()).arg(oriented.height()));
        return {};
    }
    // The whole picture must come out large enough for its crop to cover the
    // set picture; in stored (not yet turned) directions.
    QSize atLeast(int(std::ceil(double(oriented.width()) * kSetPictureSize.width() / crop.width())),
                  int(std::ceil(double(oriented.height()) * kSetPictureSize.height() / crop.height())));
    if (swapsSides(h.orientation))
        atLeast.transpose();
    JpegWarnings warnings;
    auto decoded = decodeJpegScaled(bytes, atLeast, &warnings);
    if (!decoded) {
        setError(error, decoded.error().message);
        return {};
    }
    if (warnings.count > 0) {
        setError(error, QStringLiteral("uszkodzony obraz JPEG (%1)").arg(warnings.last));
        return {};
    }
    const QImage turned = upright(*decoded, h.orientation);
    return cutAndResize(turned, scaledCrop(crop, oriented, turned.size()));
}

QImage prepareOther(const QByteArray& bytes, const QRect& crop, QString* error)
{
    allowLargestPhoto();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        setError(error, QStringLiteral("nie można odczytać obrazu (%1)").arg(reader.errorString()));
        return {};
    }
    if (!QRect(QPoint(0, 0), image.size()).contains(crop) || crop.isEmpty()) {
        setError(error, QStringLiteral("kadr wychodzi poza obraz %1 × %2").arg(image.width()).arg(image.height()));
        return {};
    }
    return cutAndResize(onWhite(image), crop);
}

} // namespace

int exifOrientation(const QByteArray& jpegBytes)
{
    return looksLikeJpeg(jpegBytes) ? readJpegHeader(jpegBytes).orientation : 1;
}

QSize orientedSize(const QByteArray& fileBytes)
{
    if (looksLikeJpeg(fileBytes)) {
        const JpegHeader h = readJpegHeader(fileBytes);
        return swapsSides(h.orientation) ? h.size.transposed() : h.size;
    }
    allowLargestPhoto();
    QBuffer buffer;
    buffer.setData(fileBytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return {};
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

QString photoSizeProblem(const QByteArray& fileBytes)
{
    QSize size;
    int largest = kMaxPhotoSide;
    if (looksLikeJpeg(fileBytes)) {
        const JpegHeader h = readJpegHeader(fileBytes);
        size = h.size;
        // A baseline JPEG is decoded scaled down line by line, whatever its
        // size; a progressive one needs memory for all of its pixels first.
        if (!h.progressive)
            largest = kMaxScaledJpegSourceSide;
    } else {
        allowLargestPhoto();
        QBuffer buffer;
        buffer.setData(fileBytes);
        QImageReader reader(&buffer);
        size = reader.size();
    }
    if (size.isEmpty() || (size.width() <= largest && size.height() <= largest))
        return {};
    return QStringLiteral("zdjęcie ma %1 × %2 pikseli, a program przyjmuje zdjęcia najwyżej %3 × %3 pikseli")
        .arg(size.width())
        .arg(size.height())
        .arg(largest);
}

QImage photoOverview(const QByteArray& fileBytes, int longestSide, QString* damage)
{
    if (looksLikeJpeg(fileBytes)) {
        const JpegHeader h = readJpegHeader(fileBytes);
        if (h.size.isEmpty())
            return {};
        // Decoded at the smallest scale that still covers the wanted size,
        // in stored directions; turned upright afterwards.
        const QSize fit = h.size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).boundedTo(h.size);
        JpegWarnings warnings;
        auto decoded = decodeJpegScaled(fileBytes, fit, &warnings);
        if (!decoded)
            return {};
        if (warnings.count > 0 && damage)
            *damage = warnings.last;
        const QImage turned = upright(*decoded, h.orientation);
        const QSize target = turned.size().scaled(longestSide, longestSide, Qt::KeepAspectRatio).boundedTo(turned.size());
        return turned.size() == target ? turned : turned.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    allowLargestPhoto();
    QBuffer buffer;
    buffer.setData(fileBytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize raw = reader.size();
    if (raw.isValid() && (raw.width() > longestSide || raw.height() > longestSide))
        reader.setScaledSize(raw.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > longestSide || image.height() > longestSide)
        image = image.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return onWhite(image);
}

QRect defaultCrop(QSize oriented)
{
    if (oriented.isEmpty())
        return {};
    // Compare 2·w with 3·h in whole numbers: wider than 3:2 keeps the height.
    QSize frame;
    if (qint64(oriented.width()) * 2 >= qint64(oriented.height()) * 3)
        frame = QSize(int(qint64(oriented.height()) * 3 / 2), oriented.height());
    else
        frame = QSize(oriented.width(), int(qint64(oriented.width()) * 2 / 3));
    return QRect(QPoint((oriented.width() - frame.width()) / 2, (oriented.height() - frame.height()) / 2), frame);
}

QImage preparePictureImage(const QByteArray& fileBytes, const QRect& cropInOrientedPixels, QString* error)
{
    if (fileBytes.isEmpty()) {
        setError(error, QStringLiteral("pusty plik"));
        return {};
    }
    QImage picture = looksLikeJpeg(fileBytes) ? prepareJpeg(fileBytes, cropInOrientedPixels, error)
                                              : prepareOther(fileBytes, cropInOrientedPixels, error);
    if (!picture.isNull() && picture.size() != kSetPictureSize) {
        setError(error, QStringLiteral("brak pamięci na obraz"));
        return {};
    }
    return picture;
}

QByteArray preparePicture(const QByteArray& fileBytes, const QRect& cropInOrientedPixels, QString* error)
{
    const QImage picture = preparePictureImage(fileBytes, cropInOrientedPixels, error);
    if (picture.isNull())
        return {};
    QByteArray jpeg = encodeJpeg(picture, kSetPictureQuality);
    if (jpeg.isEmpty())
        setError(error, QStringLiteral("nie udało się zapisać obrazu jako JPEG"));
    return jpeg;
}

} // namespace lumora::packing
