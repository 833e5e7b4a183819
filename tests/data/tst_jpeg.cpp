#include "DataTestSupport.h"
#include "data/Jpeg.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

QByteArray fixture(const char* name)
{
    return readFile(QStringLiteral(":/fixtures/") + QLatin1String(name));
}

// Position of the start-of-frame marker (baseline FFC0 or progressive FFC2).
qsizetype frameMarker(const QByteArray& jpeg, uchar kind)
{
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) == kind)
            return i;
    return -1;
}

QByteArray withSize(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = frameMarker(jpeg, 0xC0);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace

class TestJpeg : public QObject {
    Q_OBJECT

private slots:
    void decodesToRgb888AtThePicturesSize()
    {
        const QByteArray jpeg = sampleJpeg(QSize(64, 32), Qt::red, Qt::blue);
        auto image = decodeJpeg(jpeg);
        QVERIFY(image.ok());
        QCOMPARE(image->size(), QSize(64, 32));
        QCOMPARE(image->format(), QImage::Format_RGB888);
        QVERIFY(closeTo(image->pixelColor(8, 16), Qt::red));
        QVERIFY(closeTo(image->pixelColor(56, 16), Qt::blue));
    }

    // Grayscale and progressive pictures come out as the same 24-bit bitmap.
    void otherKindsBecomeRgb888_data()
    {
        QTest::addColumn<QByteArray>("jpeg");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("grey");
        QTest::newRow("grayscale") << fixture("szary.jpg") << QSize(32, 24) << true;
        QTest::newRow("progressive") << fixture("progresywny.jpg") << QSize(48, 32) << false;
    }
    void otherKindsBecomeRgb888()
    {
        QFETCH(QByteArray, jpeg);
        QFETCH(QSize, size);
        QFETCH(bool, grey);
        QVERIFY(!jpeg.isEmpty());
        JpegWarnings warnings;
        auto image = decodeJpeg(jpeg, &warnings);
        QVERIFY(image.ok());
        QCOMPARE(image->format(), QImage::Format_RGB888);
        QCOMPARE(image->size(), size);
        QCOMPARE(warnings.count, 0);
        if (grey) {
            const QColor c = image->pixelColor(3, 12);
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
        }
    }

    void brokenPicturesFailCleanly_data()
    {
        const QByteArray good = sampleJpeg(QSize(64, 48), Qt::green);
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("zero bytes") << QByteArray(4096, '\0') << "";
        QTest::newRow("garbage") << QByteArray("this is not a picture at all").repeated(20) << "";
        QTest::newRow("start-of-image marker only") << QByteArray("\xFF\xD8\xFF", 3) << "";
        QTest::newRow("header cut short") << good.left(40) << "";
        QTest::newRow("huge dimensions") << withSize(good, 9000, 9000) << "9000";
        QTest::newRow("too wide") << withSize(good, 8193, 10) << "8193";
        QTest::newRow("zero width") << withSize(good, 0, 48) << "";
    }
    void brokenPicturesFailCleanly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        auto image = decodeJpeg(bytes);
        QVERIFY(!image.ok());
        QVERIFY(!image.error().message.isEmpty());
        if (!says.isEmpty())
            QVERIFY2(image.error().message.contains(says), qPrintable(image.error().message));
    }

    // A picture cut short still decodes, grey where data is missing, and the
    // warning is there for the packer's check.
    void cutShortPictureDecodesWithAWarning()
    {
        const QByteArray good = sampleJpeg(QSize(384, 256), Qt::red, Qt::blue);
        JpegWarnings clean;
        QVERIFY(decodeJpeg(good, &clean).ok());
        QCOMPARE(clean.count, 0);

        JpegWarnings warnings;
        auto image = decodeJpeg(good.left(good.size() / 2), &warnings);
        QVERIFY(image.ok());
        QCOMPARE(image->size(), QSize(384, 256));
        QVERIFY(warnings.count > 0);
        QVERIFY(!warnings.last.isEmpty());
    }

    // The scaled decode picks the smallest eighth that still covers the
    // asked size, and never enlarges.
    void scaledDecodePicksTheSmallestCoveringScale_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("camera photo to a set picture") << QSize(4000, 3000) << QSize(384, 256) << QSize(500, 375);
        QTest::newRow("one eighth just too small") << QSize(1000, 600) << QSize(384, 256) << QSize(500, 300);
        QTest::newRow("height decides") << QSize(3072, 1000) << QSize(384, 256) << QSize(1152, 375);
        QTest::newRow("exact fit at a quarter") << QSize(1536, 1024) << QSize(384, 256) << QSize(384, 256);
        QTest::newRow("odd size rounds up") << QSize(1001, 667) << QSize(100, 60) << QSize(126, 84);
        QTest::newRow("smaller than asked stays as it is") << QSize(300, 200) << QSize(384, 256) << QSize(300, 200);
        QTest::newRow("no size asked") << QSize(800, 400) << QSize() << QSize(100, 50);
    }
    void scaledDecodePicksTheSmallestCoveringScale()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, decoded);
        const QByteArray jpeg = sampleJpeg(source, Qt::red, Qt::blue);
        JpegWarnings warnings;
        QSize original;
        auto image = decodeJpegScaled(jpeg, atLeast, &warnings, &original);
        QVERIFY2(image.ok(), image.ok() ? "" : qPrintable(image.error().message));
        QCOMPARE(image->size(), decoded);
        QCOMPARE(image->format(), QImage::Format_RGB888);
        QCOMPARE(original, source);
        QCOMPARE(warnings.count, 0);
        // Still the same picture, not a corner of it.
        QVERIFY(closeTo(image->pixelColor(decoded.width() / 8, decoded.height() / 2), Qt::red));
        QVERIFY(closeTo(image->pixelColor(decoded.width() * 7 / 8, decoded.height() / 2), Qt::blue));
    }

    // Camera photos larger than a full decode accepts are decoded scaled;
    // a source too large even for that, or one whose scaled picture would
    // still pass the side limit, is refused before pixel memory is taken.
    void scaledDecodeLimits_data()
    {
        const QByteArray good = sampleJpeg(QSize(64, 48), Qt::green);
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("12000 wide photo") << withSize(good, 12000, 9000) << QSize(384, 256) << QSize(1500, 1125);
        QTest::newRow("beyond the source limit") << withSize(good, 40000, 300) << QSize(384, 256) << QSize();
        QTest::newRow("scaled still too large") << withSize(good, 20000, 20000) << QSize(16000, 16000) << QSize();
        QTest::newRow("broken") << good.left(40) << QSize(384, 256) << QSize();
    }
    void scaledDecodeLimits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, decoded);
        auto image = decodeJpegScaled(bytes, atLeast);
        if (decoded.isEmpty()) {
            QVERIFY(!image.ok());
            QVERIFY(!image.error().message.isEmpty());
        } else {
            QVERIFY2(image.ok(), image.ok() ? "" : qPrintable(image.error().message));
            QCOMPARE(image->size(), decoded);
            QVERIFY(!decodeJpeg(bytes).ok()); // too large for a full decode
        }
    }

    void encoderWritesBaselineJpeg()
    {
        const QImage picture = twoColourImage(QSize(100, 60), Qt::yellow, Qt::darkGreen);
        const QByteArray jpeg = encodeJpeg(picture, 90);
        QVERIFY(looksLikeJpeg(jpeg));
        QVERIFY(frameMarker(jpeg, 0xC0) > 0);
        QCOMPARE(frameMarker(jpeg, 0xC2), -1);
        auto back = decodeJpeg(jpeg);
        QVERIFY(back.ok());
        QCOMPARE(back->size(), QSize(100, 60));
        QVERIFY(closeTo(back->pixelColor(10, 30), Qt::yellow));
        QVERIFY(closeTo(back->pixelColor(90, 30), Qt::darkGreen));
    }

    void encoderQualityTradesSizeForDetail()
    {
        QImage noisy(128, 128, QImage::Format_RGB888);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                noisy.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        QVERIFY(encodeJpeg(noisy, 95).size() > encodeJpeg(noisy, 30).size());
        QVERIFY(encodeJpeg(QImage(), 90).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJpeg)
#include "tst_jpeg.moc"
