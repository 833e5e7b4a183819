// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Canvas.h"

#include <QtTest>

using lumora::ui::Canvas;
using lumora::ui::PenMode;

namespace {

// A picture where every pixel differs from its neighbours, so that a stray
// or missing pixel shows.
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * 5 + y * 71) & 255, (x * y + 13) & 255));
    return img;
}

QImage white(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(Qt::white);
    return img;
}

QSet<QPair<int, int>> changedPixels(const QImage& a, const QImage& b)
{
    QSet<QPair<int, int>> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                out.insert({ x, y });
    return out;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void notXorTwiceRestoresEveryPixel()
    {
        const QImage before = pattern(40, 30);
        QImage img = before;
        Canvas c(&img);
        c.setPenMode(PenMode::NotXor);
        c.setPenColor(QColor(0x12, 0x34, 0x56));
        const QList<QPoint> frame { { 3, 4 }, { 30, 4 }, { 30, 25 }, { 3, 25 }, { 3, 4 } };
        c.polyline(frame);
        // Each outline pixel is NOT(pen XOR old), per channel.
        const QRgb old = before.pixel(30, 10), now = img.pixel(30, 10);
        QCOMPARE(qRed(now), 255 - (0x12 ^ qRed(old)));
        QCOMPARE(qGreen(now), 255 - (0x34 ^ qGreen(old)));
        QCOMPARE(qBlue(now), 255 - (0x56 ^ qBlue(old)));
        c.polyline(frame);
        QCOMPARE(img, before);
    }

    void closedOutlineDrawsEachPixelOnce()
    {
        // With a black pen not-xor inverts; a pixel drawn twice in one call
        // would come back unchanged. The start point must be inverted too.
        const QImage before = pattern(20, 20);
        QImage img = before;
        Canvas c(&img);
        c.setPenMode(PenMode::NotXor);
        c.setPenColor(Qt::black);
        c.polyline({ { 2, 2 }, { 12, 2 }, { 12, 9 }, { 2, 9 }, { 2, 2 } });
        const auto changed = changedPixels(before, img);
        QCOMPARE(changed.size(), 2 * 10 + 2 * 7);
        QCOMPARE(img.pixel(2, 2), (~before.pixel(2, 2) & 0xFFFFFF) | 0xFF000000);
    }

    void polylineLeavesOutItsLastPoint_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<QList<QPoint>>("drawn");
        QTest::newRow("horizontal") << QList<QPoint> { { 1, 1 }, { 4, 1 } }
                                    << QList<QPoint> { { 1, 1 }, { 2, 1 }, { 3, 1 } };
        QTest::newRow("corner") << QList<QPoint> { { 1, 1 }, { 3, 1 }, { 3, 3 } }
                                << QList<QPoint> { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 } };
        QTest::newRow("steep") << QList<QPoint> { { 0, 0 }, { 2, 4 } }
                               << QList<QPoint> { { 0, 0 }, { 1, 1 }, { 1, 2 }, { 2, 3 } };
        QTest::newRow("backwards") << QList<QPoint> { { 5, 2 }, { 2, 2 } }
                                   << QList<QPoint> { { 5, 2 }, { 4, 2 }, { 3, 2 } };
        QTest::newRow("one point") << QList<QPoint> { { 3, 3 } } << QList<QPoint> {};
    }
    void polylineLeavesOutItsLastPoint()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(QList<QPoint>, drawn);
        QImage img = white(8, 8);
        Canvas c(&img);
        c.setPenColor(Qt::red);
        c.polyline(points);
        QSet<QPair<int, int>> expected;
        for (const QPoint& p : drawn)
            expected.insert({ p.x(), p.y() });
        QCOMPARE(changedPixels(white(8, 8), img), expected);
    }

    void polygonIsFilledAndOutlined()
    {
        QImage img = white(12, 10);
        Canvas c(&img);
        c.setPenColor(Qt::blue);
        c.setBrushColor(Qt::red);
        c.polygon({ { 2, 2 }, { 8, 2 }, { 8, 6 }, { 2, 6 } });
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool border = (x >= 2 && x <= 8 && (y == 2 || y == 6)) || (y >= 2 && y <= 6 && (x == 2 || x == 8));
                const bool inside = x > 2 && x < 8 && y > 2 && y < 6;
                const QColor want = border ? QColor(Qt::blue) : inside ? QColor(Qt::red) : QColor(Qt::white);
                QVERIFY2(img.pixelColor(x, y) == want, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void triangleFillStaysInsideItsOutline()
    {
        QImage img = white(20, 20);
        Canvas c(&img);
        c.setPenColor(Qt::black);
        c.setBrushColor(Qt::green);
        c.polygon({ { 1, 1 }, { 18, 1 }, { 1, 18 } });
        QCOMPARE(img.pixelColor(3, 3), QColor(Qt::green));
        QCOMPARE(img.pixelColor(15, 15), QColor(Qt::white)); // beyond the slanted side
        QCOMPARE(img.pixelColor(18, 1), QColor(Qt::black));
        QCOMPARE(img.pixelColor(1, 18), QColor(Qt::black));
    }

    void drawingIsClippedAtTheEdges()
    {
        const QImage before = pattern(10, 10);
        QImage img = before;
        Canvas c(&img);
        c.setPenMode(PenMode::NotXor);
        const QList<QPoint> wide { { -5, -5 }, { 20, -5 }, { 20, 5 }, { -5, 5 }, { -5, -5 } };
        c.polyline(wide);
        QVERIFY(img.pixel(0, 5) != before.pixel(0, 5));
        QVERIFY(img.pixel(9, 5) != before.pixel(9, 5));
        c.polyline(wide);
        QCOMPARE(img, before);

        c.setPenMode(PenMode::Copy);
        c.setBrushColor(Qt::red);
        c.setPenColor(Qt::red);
        c.polygon({ { -10, -10 }, { 30, -10 }, { 30, 30 }, { -10, 30 } });
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(img.pixelColor(x, y), QColor(Qt::red));
    }

    void copyDrawAndStretch()
    {
        QImage src(4, 4, QImage::Format_RGB888);
        src.fill(Qt::black);
        src.setPixelColor(2, 1, Qt::yellow);
        QImage img = white(8, 8);
        Canvas c(&img);
        c.copyRect(QRect(5, 5, 2, 2), src, QRect(2, 1, 2, 2));
        QCOMPARE(img.pixelColor(5, 5), QColor(Qt::yellow));
        QCOMPARE(img.pixelColor(6, 5), QColor(Qt::black));
        QCOMPARE(img.pixelColor(4, 4), QColor(Qt::white));

        QImage dot(2, 2, QImage::Format_RGB888);
        dot.fill(Qt::blue);
        dot.setPixelColor(0, 0, Qt::red);
        c.draw(0, 0, dot);
        QCOMPARE(img.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(img.pixelColor(1, 1), QColor(Qt::blue));
        c.stretchDraw(QRect(0, 0, 4, 4), dot);
        QCOMPARE(img.pixelColor(1, 1), QColor(Qt::red)); // the red pixel covers 2 x 2
        QCOMPARE(img.pixelColor(3, 3), QColor(Qt::blue));
    }

    void copyWithinTheSamePicture()
    {
        QImage img = pattern(10, 10);
        const QImage before = img;
        Canvas c(&img);
        c.copyRect(QRect(1, 1, 5, 5), img, QRect(0, 0, 5, 5));
        QCOMPARE(img.pixel(1, 1), before.pixel(0, 0));
        QCOMPARE(img.pixel(5, 5), before.pixel(4, 4));
    }

    void dirtyRectangleCoversWhatChanged()
    {
        QImage img = white(50, 50);
        Canvas c(&img);
        QRect dirty;
        c.setDirtyCallback([&](const QRect& r) { dirty |= r; });
        c.polyline({ { 10, 20 }, { 30, 20 }, { 30, 35 } });
        QCOMPARE(dirty, QRect(QPoint(10, 20), QPoint(30, 34)));
    }
};

QTEST_GUILESS_MAIN(TestCanvas)
#include "tst_canvas.moc"
