// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Grafika.h"

#include <QtTest>

using namespace lumora;

// The fixture resources are ":/res/TloTestowe.jpg" (40 x 30, red to blue)
// and ":/res/ZegarTest.bmp" (16 x 16, 16 colours).
class TestGrafika : public QObject {
    Q_OBJECT

private slots:
    void findsNamesWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("as stored") << "TloTestowe" << ":/res/TloTestowe.jpg";
        QTest::newRow("capitals") << "TLOTESTOWE" << ":/res/TloTestowe.jpg";
        QTest::newRow("small letters, extension") << "tlotestowe.JPG" << ":/res/TloTestowe.jpg";
        QTest::newRow("bitmap") << "zegartest" << ":/res/ZegarTest.bmp";
        QTest::newRow("wrong extension") << "TloTestowe.png" << "";
        QTest::newRow("part of a name") << "Tlo" << "";
        QTest::newRow("empty") << "" << "";
    }
    void findsNamesWithoutRegardToCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(findResource(name), path);
    }

    // The bitmap takes the picture's own size, whatever it had before.
    void bitmapTakesThePicturesSize()
    {
        QImage bitmap(384, 256, QImage::Format_RGB888);
        QVERIFY(LoadResourceBitmap("TLOTESTOWE", bitmap).ok());
        QCOMPARE(bitmap.size(), QSize(40, 30));
        QCOMPARE(bitmap.format(), QImage::Format_RGB888);
        QVERIFY(bitmap.pixelColor(20, 0).red() > 200);
        QVERIFY(bitmap.pixelColor(20, 29).blue() > 200);
    }

    void failuresLeaveTheBitmapAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "Brak";
        QTest::newRow("not a jpeg") << "ZegarTest";
    }
    void failuresLeaveTheBitmapAlone()
    {
        QFETCH(QString, name);
        QImage bitmap(384, 256, QImage::Format_RGB888);
        bitmap.fill(Qt::green);
        auto s = LoadResourceBitmap(name, bitmap);
        QVERIFY(!s.ok());
        QVERIFY(s.error().message.contains(name));
        QCOMPARE(bitmap.size(), QSize(384, 256));
        QCOMPARE(bitmap.pixelColor(1, 1), QColor(Qt::green));
    }

    void loadsOtherFormatsToo()
    {
        auto clock = loadResourceImage("zegartest");
        QVERIFY(clock.ok());
        QCOMPARE(clock->size(), QSize(16, 16));
        QCOMPARE(clock->pixelColor(0, 0), QColor(Qt::cyan));
        auto jpeg = loadResourceImage("TloTestowe");
        QVERIFY(jpeg.ok());
        QCOMPARE(jpeg->format(), QImage::Format_RGB888);
        QVERIFY(!loadResourceImage("Brak").ok());
    }
};

QTEST_GUILESS_MAIN(TestGrafika)
#include "tst_grafika.moc"
