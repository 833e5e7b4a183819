// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Pointer.h"
#include "ui/ColorButton.h"
#include "ui/Label.h"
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

// A window like the quiz's: a background and, on it, an arrow that is
// hidden while a series is graded and a button.
struct HeldWindow {
    QWidget window;
    lumora::ui::Label* background = new lumora::ui::Label(&window);
    lumora::ui::Label* arrow = new lumora::ui::Label(&window);
    lumora::ui::ColorButton* button = new lumora::ui::ColorButton(&window);
    int backgroundClicks = 0, arrowClicks = 0, buttonClicks = 0;

    HeldWindow()
    {
        window.resize(300, 200);
        background->setGeometry(0, 0, 300, 200);
        arrow->setGeometry(200, 140, 90, 50);
        arrow->setHotSpot(true);
        button->setGeometry(10, 10, 75, 25);
        QObject::connect(background, &lumora::ui::Label::clicked, [this] { ++backgroundClicks; });
        QObject::connect(arrow, &lumora::ui::Label::clicked, [this] { ++arrowClicks; });
        QObject::connect(button, &lumora::ui::ColorButton::clicked, [this] { ++buttonClicks; });
        window.show();
    }

    // Pauses 100 ms; at 20 ms the pupil acts, at the end the program
    // changes the window (as the quiz shows its arrow after the pause).
    void pause(const std::function<void()>& pupil, const std::function<void()>& atTheEnd)
    {
        QTimer::singleShot(20, &window, pupil);
        lumora::ui::QtWaits().pause(100);
        atTheEnd();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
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

    // The quiz's grade pause: a click on the empty spot where the arrow will
    // appear goes to what was there, not to the arrow shown after the pause.
    void heldClickGoesToTheControlThatWasUnderThePointer()
    {
        HeldWindow w;
        w.arrow->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.pause([&] { lumora::test::windowClick(&w.window, QPoint(240, 160)); }, [&] { w.arrow->show(); });
        QCOMPARE(w.arrowClicks, 0);
        QCOMPARE(w.backgroundClicks, 1);

        // With the arrow there, a held click is the arrow's.
        w.pause([&] { lumora::test::windowClick(&w.window, QPoint(240, 160)); }, [] { });
        QCOMPARE(w.arrowClicks, 1);
        QCOMPARE(w.backgroundClicks, 1);
    }

    void heldClickOnAControlHiddenOrDisabledMeanwhileIsDropped_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden") << true;
        QTest::newRow("disabled") << false;
    }
    void heldClickOnAControlHiddenOrDisabledMeanwhileIsDropped()
    {
        QFETCH(bool, hide);
        HeldWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.pause([&] { lumora::test::windowClick(&w.window, QPoint(30, 20)); },
            [&] { hide ? w.button->hide() : w.button->setEnabled(false); });
        w.button->show();
        w.button->setEnabled(true);
        QCoreApplication::processEvents();
        QCOMPARE(w.buttonClicks, 0);
        QCOMPARE(w.backgroundClicks, 0);
    }

    void heldDoubleClickIsOneClick()
    {
        HeldWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.pause([&] { lumora::test::windowDoubleClick(&w.window, QPoint(240, 160)); }, [] { });
        QCOMPARE(w.arrowClicks, 1);
        w.pause([&] { lumora::test::windowDoubleClick(&w.window, QPoint(30, 20)); }, [] { });
        QCOMPARE(w.buttonClicks, 1);
    }

    // Closed with Return, a message box gives the keyboard back to the
    // control that had it, as the program's dialogs do.
    void messageBoxGivesTheKeyboardBack()
    {
        QWidget window;
        auto* first = new lumora::ui::Label(&window);
        auto* second = new lumora::ui::Label(&window);
        first->setHotSpot(true);
        second->setHotSpot(true);
        second->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        second->setFocus(Qt::TabFocusReason);
        bool closed = false;
        QTimer::singleShot(0, &window, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box && box != &window);
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            closed = true;
        });
        QtMessageBoxes().show(QStringLiteral("Nie można otworzyć pomocy."), QStringLiteral("Pomoc"));
        QVERIFY(closed);
        QTRY_COMPARE(QApplication::focusWidget(), second);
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
