// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtServices.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace lumora::ui;

namespace {

class Counting : public QWidget {
public:
    int presses = 0, keys = 0, paints = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TestWaits : public QObject {
    Q_OBJECT
private slots:
    void pauseHoldsInputButKeepsPaintingAndTimers()
    {
        Counting w;
        w.resize(50, 50);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();

        int pressesDuring = -1, keysDuring = -1, paintsBefore = w.paints, paintsDuring = -1;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(10);
        QTimer::singleShot(20, this, [&] {
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::keyClick(&w, Qt::Key_A);
            w.update();
        });
        QTimer::singleShot(80, this, [&] {
            pressesDuring = w.presses;
            keysDuring = w.keys;
            paintsDuring = w.paints;
        });
        QElapsedTimer clock;
        clock.start();
        QtWaits waits;
        waits.pause(120);
        QVERIFY(clock.elapsed() >= 120);
        ticker.stop();

        QCOMPARE(pressesDuring, 0);
        QCOMPARE(keysDuring, 0);
        QVERIFY(paintsDuring > paintsBefore);
        QVERIFY(ticks >= 3);
        // The held input arrives once the pause is over, exactly once.
        QCoreApplication::processEvents();
        QCOMPARE(w.presses, 1);
        QCOMPARE(w.keys, 1);
        QCoreApplication::processEvents();
        QCOMPARE(w.presses, 1);
    }

    void processPendingMessagesDeliversQueuedEvents()
    {
        Counting w;
        w.resize(20, 20);
        w.show();
        QMouseEvent* press = new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::postEvent(&w, press);
        QCOMPARE(w.presses, 0);
        QtWaits().processPendingMessages();
        QCOMPARE(w.presses, 1);
    }
};

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
