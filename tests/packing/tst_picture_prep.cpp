// SPDX-License-Identifier: GPL-3.0-or-later
// Turning photos into set pictures: the EXIF orientation, the default
// frame, crops of large photos, other picture formats, and broken input.

#include "PackingTestSupport.h"
#include "packing/PicturePrep.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

using namespace lumora;
using namespace lumora::packing;
using namespace lumora::test;

class TestPicturePrep : public QObject {
    Q_OBJECT

private slots:
    void defaultCropIsTheLargestCentred3to2_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("crop");
        QTest::newRow("camera 4:3") << QSize(4000, 3000) << QRect(0, 167, 4000, 2666);
        QTest::newRow("already 3:2") << QSize(384, 256) << QRect(0, 0, 384, 256);
        QTest::newRow("portrait") << QSize(3000, 4000) << QRect(0, 1000, 3000, 2000);
        QTest::newRow("panorama") << QSize(6000, 1000) << QRect(2250, 0, 1500, 1000);
        QTest::newRow("one pixel") << QSize(1, 1) << QRect(0, 0, 1, 0);
        QTest::newRow("nothing") << QSize() << QRect();
    }
    void defaultCropIsTheLargestCentred3to2()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, crop);
        QCOMPARE(defaultCrop(picture), crop);
    }

    // Every EXIF orientation is brought the right way up as Qt's own reader
    // does: the quarters of the result sit where the reader puts them.
    void orientationIsHonoured_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bigEndian");
        for (int o = 1; o <= 8; ++o)
            QTest::addRow("orientation %d", o) << o << (o % 2 == 0);
    }
    void orientationIsHonoured()
    {
        QFETCH(int, orientation);
        QFETCH(bool, bigEndian);
        const QByteArray file = withOrientation(encodeJpeg(quarters(QSize(600, 400)), 95), orientation, bigEndian);
        QCOMPARE(exifOrientation(file), orientation);

        QBuffer buffer;
        buffer.setData(file);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        const QImage expected = reader.read();
        QVERIFY(!expected.isNull());
        QCOMPARE(orientedSize(file), expected.size());

        const QRect crop = defaultCrop(expected.size());
        QString error;
        const QImage picture = preparePictureImage(file, crop, &error);
        QVERIFY2(!picture.isNull(), qPrintable(error));
        QCOMPARE(picture.size(), kSetPictureSize);
        for (double fx : { 0.2, 0.8 }) {
            for (double fy : { 0.2, 0.8 }) {
                const QColor want = expected.pixelColor(crop.x() + int(fx * crop.width()), crop.y() + int(fy * crop.height()));
                const QColor got = picture.pixelColor(int(fx * 384), int(fy * 256));
                QVERIFY2(near(got, want), qPrintable(QStringLiteral("at %1,%2: %3 instead of %4")
                                                         .arg(fx).arg(fy).arg(got.name(), want.name())));
            }
        }
    }

    // The camera was turned right: the stored 600 × 400 picture is shown
    // 400 × 600, its top left (red) quarter at the top right.
    void orientationSixTurnsAQuarterClockwise()
    {
        const QByteArray file = withOrientation(encodeJpeg(quarters(QSize(600, 400)), 95), 6);
        QCOMPARE(orientedSize(file), QSize(400, 600));
        QString error;
        const QImage picture = preparePictureImage(file, QRect(0, 0, 400, 600), &error);
        QVERIFY2(!picture.isNull(), qPrintable(error));
        QVERIFY(near(picture.pixelColor(300, 50), Qt::red));
        QVERIFY(near(picture.pixelColor(80, 50), Qt::blue));
        QVERIFY(near(picture.pixelColor(300, 200), Qt::green));
        QVERIFY(near(picture.pixelColor(80, 200), Qt::yellow));
    }

    // A frame cut from a camera-sized photo: the picture holds exactly that
    // part, at the set's size, as a baseline JPEG.
    void cropOfACameraPhoto()
    {
        const QByteArray file = encodeJpeg(quarters(QSize(4000, 3000)), 85);
        // 1200 × 800 around the centre, a third of it left of the middle
        // and a quarter of it above.
        const QRect crop(1600, 1300, 1200, 800);
        QString error;
        const QByteArray jpeg = preparePicture(file, crop, &error);
        QVERIFY2(!jpeg.isEmpty(), qPrintable(error));
        QVERIFY(jpeg.contains("\xFF\xC0"));
        QVERIFY(!jpeg.contains("\xFF\xC2"));
        const QImage picture = decodeJpeg(jpeg).value();
        QCOMPARE(picture.size(), QSize(384, 256));
        QVERIFY(near(picture.pixelColor(60, 30), Qt::red));      // left third, top quarter
        QVERIFY(near(picture.pixelColor(200, 30), Qt::green));
        QVERIFY(near(picture.pixelColor(60, 200), Qt::blue));
        QVERIFY(near(picture.pixelColor(200, 200), Qt::yellow));
        // The border lies where the frame says: a third across, a quarter down.
        QVERIFY(near(picture.pixelColor(124, 30), Qt::red));
        QVERIFY(near(picture.pixelColor(132, 30), Qt::green));
        QVERIFY(near(picture.pixelColor(60, 60), Qt::red));
        QVERIFY(near(picture.pixelColor(60, 68), Qt::blue));
    }

    // Other formats come through Qt's readers; transparency lands on white.
    void otherFormats_data()
    {
        QTest::addColumn<QByteArray>("file");
        QImage transparent(300, 200, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        QImage img = quarters(QSize(300, 200));
        QTest::newRow("PNG") << encoded(img, "PNG");
        QTest::newRow("BMP") << encoded(img, "BMP");
        if (QImageReader::supportedImageFormats().contains("tiff"))
            QTest::newRow("TIFF") << encoded(img, "TIFF");
        if (QImageReader::supportedImageFormats().contains("webp"))
            QTest::newRow("WebP") << encoded(img, "WEBP");
        QImage half = img.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 100; ++y)
            for (int x = 150; x < 300; ++x)
                half.setPixelColor(x, y, Qt::transparent);
        QTest::newRow("PNG with transparency") << encoded(half, "PNG");
    }
    void otherFormats()
    {
        QFETCH(QByteArray, file);
        QCOMPARE(orientedSize(file), QSize(300, 200));
        QString error;
        const QImage picture = preparePictureImage(file, defaultCrop(QSize(300, 200)), &error);
        QVERIFY2(!picture.isNull(), qPrintable(error));
        QCOMPARE(picture.size(), kSetPictureSize);
        QVERIFY(near(picture.pixelColor(50, 50), Qt::red));
        QVERIFY(near(picture.pixelColor(330, 200), Qt::yellow));
        const QColor topRight = picture.pixelColor(330, 50);
        QVERIFY(near(topRight, Qt::green) || near(topRight, Qt::white));
    }

    void brokenInputFailsWithAReason_data()
    {
        const QByteArray good = encodeJpeg(quarters(QSize(600, 400)), 90);
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QByteArray() << QRect(0, 0, 60, 40) << "pusty";
        QTest::newRow("garbage") << QByteArray("not a picture").repeated(50) << QRect(0, 0, 60, 40) << "odczytać";
        QTest::newRow("JPEG cut short") << good.left(good.size() / 2) << QRect(0, 0, 600, 400) << "uszkodzony";
        QTest::newRow("JPEG header only") << good.left(20) << QRect(0, 0, 600, 400) << "uszkodzony";
        QTest::newRow("frame outside") << good << QRect(100, 100, 600, 400) << "poza obraz";
        QTest::newRow("empty frame") << good << QRect(10, 10, 0, 0) << "poza obraz";
        QTest::newRow("frame outside a turned picture") << withOrientation(good, 6) << QRect(0, 0, 600, 400)
                                                        << "400 × 600";
    }
    void brokenInputFailsWithAReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(QRect, crop);
        QFETCH(QString, says);
        QString error;
        QVERIFY(preparePicture(file, crop, &error).isEmpty());
        QVERIFY2(error.contains(says), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestPicturePrep)
#include "tst_picture_prep.moc"
