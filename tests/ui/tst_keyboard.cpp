// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in the program's own controls: held keys acting once, Tab
// kept inside a window, radio groups, Return and Escape in dialogs, and the
// arrows between controls.

#include "KeyboardRig.h"

#include <QtTest>

using namespace lumora::ui;
using namespace lumora::test;

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { watchInput(*qApp); }

    // The rings these tests look at are the keyboard's.
    void init() { showFocusRings(true); }

    // One stroke per letter: P press, R release, p and r marked as repeats
    // by the platform; each with its time stamp. Which strokes act.
    void heldKeyActsOnce_data()
    {
        QTest::addColumn<QString>("strokes");
        QTest::addColumn<QString>("times"); // the time stamps; 0 when unknown
        QTest::addColumn<QString>("arrivals"); // when the program got them, in ms
        QTest::addColumn<QString>("acting");
        const QString apart = QStringLiteral("0 100 200 300 400 500");
        QTest::newRow("a tap") << "PR" << "1 2" << apart << "PR";
        QTest::newRow("X11 repeats, unmarked") << "PRPRPR" << "1 5 5 6 6 9" << apart << "PR-R-R";
        QTest::newRow("repeats marked") << "PrprR" << "1 5 5 6 9" << apart << "P---R";
        QTest::newRow("press again while down") << "PPPR" << "1 2 3 4" << apart << "P--R";
        QTest::newRow("two quick taps") << "PRPR" << "1 2 3 4" << "0 2 4 6" << "PRPR";
        QTest::newRow("first press missed") << "RPRPR" << "5 5 6 6 7" << apart << "R-R-R";
        QTest::newRow("no time stamps, repeats") << "PRPRPR" << "0 0 0 0 0 0" << "0 500 502 540 547 900" << "PR-R-R";
        QTest::newRow("no time stamps, quick taps") << "PRPRPR" << "0 0 0 0 0 0" << "0 60 120 180 240 300" << "PRPRPR";
    }

    void heldKeyActsOnce()
    {
        QFETCH(QString, strokes);
        QFETCH(QString, times);
        QFETCH(QString, arrivals);
        QFETCH(QString, acting);
        const QStringList at = times.split(QLatin1Char(' '));
        const QStringList came = arrivals.split(QLatin1Char(' '));
        HeldKeys keys;
        QString got;
        for (qsizetype i = 0; i < strokes.size(); ++i) {
            const QChar s = strokes[i];
            const KeyStroke k { s.toUpper() == QLatin1Char('P'), 36, at[i].toULongLong(), s.isLower(),
                came[i].toLongLong() };
            got += keys.accept(k) ? s.toUpper() : QLatin1Char('-');
        }
        QCOMPARE(got, acting);
    }

    void keyLeftDownWhenTheProgramLosesTheKeyboardActsAgain()
    {
        HeldKeys keys;
        QVERIFY(keys.accept({ true, 36, 1, false }));
        keys.clear(); // its release went to another program
        QVERIFY(keys.accept({ true, 36, 50, false }));
    }

    // Return held on a button clicks it once, not once per repeat; a new
    // press clicks again.
    void heldReturnClicksOnce()
    {
        QWidget window;
        window.resize(100, 100);
        auto* spot = new Label(&window);
        spot->setGeometry(10, 10, 33, 33);
        spot->setHotSpot(true);
        int clicks = 0;
        connect(spot, &Label::clicked, this, [&] { ++clicks; });
        activate(&window);
        spot->setFocus();
        windowKey(spot, true, Qt::Key_Return, 1000);
        for (quint64 t = 1500; t < 3000; t += 40) {
            windowKey(spot, false, Qt::Key_Return, t);
            windowKey(spot, true, Qt::Key_Return, t);
        }
        windowKey(spot, false, Qt::Key_Return, 3010);
        QCOMPARE(clicks, 1);
        windowKey(spot, true, Qt::Key_Return, 4000);
        windowKey(spot, false, Qt::Key_Return, 4100);
        QCOMPARE(clicks, 2);
    }

    // What acts when a key comes up (Ctrl+L, Ctrl+U) acts once for a held
    // key, at its real release: a repeat's release is followed at once by
    // its press.
    void heldKeyComesUpOnce()
    {
        struct Releases : QWidget {
            int acted = 0;
            void keyReleaseEvent(QKeyEvent* e) override { afterRealRelease(*e, this, [this] { ++acted; }); }
        } window;
        window.resize(100, 100);
        window.setFocusPolicy(Qt::StrongFocus);
        activate(&window);
        window.setFocus();
        windowKey(&window, true, Qt::Key_L, 1000);
        for (quint64 t = 1500; t < 2000; t += 40) {
            windowKey(&window, false, Qt::Key_L, t);
            windowKey(&window, true, Qt::Key_L, t);
            QTest::qWait(2 * kReleaseSettleMs);
        }
        QCOMPARE(window.acted, 0);
        windowKey(&window, false, Qt::Key_L, 2010);
        QTRY_COMPARE(window.acted, 1);
        windowKey(&window, true, Qt::Key_L, 3000);
        windowKey(&window, false, Qt::Key_L, 3100);
        QTRY_COMPARE(window.acted, 2);
        QTest::qWait(2 * kReleaseSettleMs);
        QCOMPARE(window.acted, 2);
    }

    // A text that is only read scrolls on while an arrow is held; Return
    // held on it still counts once.
    void heldArrowScrollsAReader()
    {
        struct Reader : QWidget {
            QList<int> keys;
            void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
        } reader;
        reader.setFocusPolicy(Qt::StrongFocus);
        reader.setProperty(kScrollsWhileHeld, true);
        activate(&reader);
        reader.setFocus();
        for (int key : { int(Qt::Key_Down), int(Qt::Key_Return) }) {
            windowKey(&reader, true, key, 1000);
            for (quint64 t = 1500; t < 1700; t += 40) {
                windowKey(&reader, false, key, t);
                windowKey(&reader, true, key, t);
            }
            windowKey(&reader, false, key, 1800);
        }
        QCOMPARE(reader.keys.count(Qt::Key_Down), 6);
        QCOMPARE(reader.keys.count(Qt::Key_Return), 1);
    }

    // Tab and Shift+Tab go round one window's controls and never reach the
    // window beside it; Escape asks to go back to the menu.
    void tabStaysInItsWindowAndEscapeLeavesIt()
    {
        QWidget main;
        main.resize(400, 200);
        auto* outside = new ColorButton(&main, QStringLiteral("Zamknij"));
        outside->setGeometry(300, 0, 75, 20);
        auto* form = new Form(&main);
        form->setGeometry(0, 0, 200, 200);
        auto* first = new ColorButton(form, QStringLiteral("Jeden"));
        first->setGeometry(0, 0, 75, 20);
        auto* hidden = new ColorButton(form, QStringLiteral("Ukryty"));
        hidden->hide();
        auto* second = new ColorButton(form, QStringLiteral("Dwa"));
        second->setGeometry(0, 30, 75, 20);
        form->showForm();
        activate(&main);
        QVERIFY(form->focusFirstControl());
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Tab);
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Backtab);
        QVERIFY(second->hasFocus());
        QSignalSpy escape(form, &Form::escapePressed);
        QTest::keyClick(second, Qt::Key_Escape);
        QCOMPARE(escape.size(), 1);
        QVERIFY(!outside->hasFocus());
    }

    // A group of radio buttons is one Tab stop, entered on its chosen
    // button from either side, also when the program chose it; the
    // window's first control is the group's chosen button too.
    void radioGroupIsOneTabStopOnItsChoice()
    {
        DialogForm dialog;
        dialog.resize(220, 160);
        auto* group = new RadioGroup(&dialog);
        group->setGeometry(0, 0, 200, 80);
        group->setItems({ QStringLiteral("Bardzo szybkie"), QStringLiteral("Szybkie"), QStringLiteral("Wolne") });
        auto* box = new CheckBox(&dialog);
        box->setGeometry(0, 90, 150, 20);
        auto* button = new ColorButton(&dialog, QStringLiteral("Anuluj"));
        button->setGeometry(0, 120, 75, 20);
        activate(&dialog);
        group->setItemIndex(1);
        QVERIFY(dialog.focusFirstControl());
        QCOMPARE(QApplication::focusWidget(), group->button(1));
        const auto tab = [](int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); };
        tab(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        tab(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), group->button(1));
        tab(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button);
        tab(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), group->button(1));
        // Chosen by the program while the keyboard was elsewhere.
        tab(Qt::Key_Tab);
        group->setItemIndex(2);
        tab(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), group->button(2));
        // With none chosen the group is still one stop.
        group->setItemIndex(-1);
        tab(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        tab(Qt::Key_Backtab);
        QVERIFY(group->isAncestorOf(QApplication::focusWidget()));
        tab(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button);
    }

    void dialogReturnConfirmsEscapeCancels()
    {
        DialogForm dialog;
        dialog.resize(200, 100);
        auto* edit = new QLineEdit(&dialog);
        auto* button = new ColorButton(&dialog, QStringLiteral("Anuluj"));
        button->setGeometry(0, 40, 75, 20);
        int pressed = 0;
        connect(button, &ColorButton::clicked, this, [&] { ++pressed; });
        activate(&dialog);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(dialog.accepts, 1);
        QCOMPARE(dialog.cancels, 1);
        // Return on a focused button presses that button, not the default.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(pressed, 1);
        QCOMPARE(dialog.accepts, 1);
    }

    void arrowsGoToTheNearestControlThatWay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // Three tiles in a column on the left, two on the right, one below.
        QTest::newRow("down the column") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("across to the right") << 0 << int(Qt::Key_Right) << 3;
        QTest::newRow("straight before slanted") << 1 << int(Qt::Key_Right) << 4;
        QTest::newRow("nothing above") << 0 << int(Qt::Key_Up) << -1;
        QTest::newRow("down to the bottom row") << 2 << int(Qt::Key_Right) << 5;
        QTest::newRow("not an arrow") << 0 << int(Qt::Key_Tab) << -1;
    }

    void arrowsGoToTheNearestControlThatWay()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QWidget window;
        const QList<QPoint> places = { { 0, 0 }, { 0, 70 }, { 0, 140 }, { 300, 0 }, { 300, 70 }, { 70, 150 } };
        QList<QWidget*> tiles;
        for (QPoint p : places) {
            auto* t = new QWidget(&window);
            t->setGeometry(QRect(p, QSize(49, 49)));
            tiles << t;
        }
        QCOMPARE(nearestInDirection(tiles, tiles[from], key), to < 0 ? nullptr : tiles[to]);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
