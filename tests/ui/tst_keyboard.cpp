// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the screen reader in the program's own controls: focus
// rings drawn on the screen and never into pictures, the grid cursor, Tab
// kept inside a window, Return and Escape in dialogs, and what a screen
// reader reads of each control.

#include "ui/Accessible.h"
#include "ui/ArrowNavigation.h"
#include "ui/ColorButton.h"
#include "ui/FocusRing.h"
#include "ui/Form.h"
#include "ui/Gauge.h"
#include "ui/GridCursor.h"
#include "ui/HeldKeys.h"
#include "ui/ImageControl.h"
#include "ui/InputWatch.h"
#include "ui/Label.h"
#include "ui/PopupMenu.h"
#include "ui/CheckBox.h"
#include "ui/RadioGroup.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace lumora::ui;

namespace {

class DialogForm : public Form {
public:
    DialogForm()
        : Form(nullptr, Kind::Dialog)
    {
    }
    int accepts = 0, cancels = 0;

protected:
    void FormAccept() override { ++accepts; }
    void FormCancel() override { ++cancels; }
};

// A window whose focus works as on a desktop: shown and active.
void activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QColor pixelOf(QWidget* w, QPoint p)
{
    return w->grab().toImage().pixelColor(p);
}

// A key as the window system hands it to a window: X11 repeats a held key
// as a release and a press with one time stamp, mostly not marked as
// repeats. The key goes to the window, which passes it to its focus.
void windowKey(QWidget* w, bool press, int key, quint64 timestamp, bool autoRepeat = false)
{
    QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 36, 0, 0, QString(),
        autoRepeat);
    e.setTimestamp(timestamp);
    QCoreApplication::sendEvent(w->window()->windowHandle(), &e);
}

} // namespace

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

    // The ring shows once the keyboard is used and a click hides it; on a
    // label with a caption it lies around the label and covers no letter.
    void ringShowsAfterTheKeyboardAndNeverOnText()
    {
        showFocusRings(false);
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(10, 20, 30)));
        window.resize(300, 100);
        auto* answer = new Label(&window, QStringLiteral("Bieszczadzkiego"));
        answer->setGeometry(20, 20, 200, 17);
        answer->setFontColor(Qt::white);
        answer->setHotSpot(true);
        activate(&window);
        answer->setFocus(Qt::MouseFocusReason);
        const QImage plain = window.grab().toImage();
        QCOMPARE(plain.pixelColor(16, 16), QColor(10, 20, 30)); // no ring for the mouse

        windowKey(answer, true, Qt::Key_Tab, 10);
        windowKey(answer, false, Qt::Key_Tab, 11);
        QVERIFY(focusRingsShown());
        const QImage ringed = window.grab().toImage();
        QCOMPARE(ringed.pixelColor(16, 16), QColor(Qt::black)); // around the label
        QCOMPARE(ringed.pixelColor(17, 17), QColor(Qt::white));
        QCOMPARE(ringed.pixelColor(19, 25), QColor(10, 20, 30)); // a pixel of air before the text
        // Inside the label nothing changes: the letters stay as they were.
        QCOMPARE(ringed.copy(answer->geometry()), plain.copy(answer->geometry()));

        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(280, 80));
        QVERIFY(!focusRingsShown());
        QCOMPARE(window.grab().toImage().pixelColor(16, 16), QColor(10, 20, 30));
    }

    void gridCursorStopsAtTheEdges_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cell");
        QTest::newRow("right") << 0 << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("right at the edge") << 5 << 0 << int(Qt::Key_Right) << 5;
        QTest::newRow("left at the edge") << 0 << 2 << int(Qt::Key_Left) << 12;
        QTest::newRow("down") << 3 << 2 << int(Qt::Key_Down) << 21;
        QTest::newRow("down at the bottom") << 3 << 3 << int(Qt::Key_Down) << 21;
        QTest::newRow("up at the top") << 4 << 0 << int(Qt::Key_Up) << 4;
        QTest::newRow("home") << 4 << 1 << int(Qt::Key_Home) << 6;
        QTest::newRow("end") << 1 << 1 << int(Qt::Key_End) << 11;
    }
    void gridCursorStopsAtTheEdges()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, cell);
        GridCursor c { 6, 4, column, row };
        QVERIFY(c.move(key));
        QCOMPARE(c.cell(), cell);
        QVERIFY(!c.move(Qt::Key_A));
    }

    // The cursor moves, chooses and passes letters on; it is drawn on the
    // screen over its cell, and the picture the control holds never has it.
    void imageGridMovesChoosesAndTypesWithoutTouchingThePicture()
    {
        QWidget window;
        window.resize(120, 120);
        auto* image = new ImageControl(&window);
        image->setGeometry(0, 0, 100, 100);
        QImage picture(100, 100, QImage::Format_RGB32);
        picture.fill(QColor(0, 128, 0));
        image->setPicture(picture);
        image->setKeyboardGrid(4, 4, [](int cell) { return QRect(25 * (cell % 4), 25 * (cell / 4), 25, 25); });
        QList<int> chosen;
        QStringList typed;
        connect(image, &ImageControl::cellActivated, this, [&](int cell) { chosen << cell; });
        connect(image, &ImageControl::typed, this, [&](QKeyEvent* e) { typed << e->text(); });
        activate(&window);
        image->setFocus();
        QCOMPARE(pixelOf(image, QPoint(0, 0)), QColor(Qt::black));
        QCOMPARE(pixelOf(image, QPoint(1, 1)), QColor(Qt::white));

        QTest::keyClick(image, Qt::Key_Right);
        QTest::keyClick(image, Qt::Key_Down);
        QTest::keyClick(image, Qt::Key_Return);
        QTest::keyClick(image, Qt::Key_Space);
        QTest::keyClick(image, Qt::Key_L, Qt::NoModifier);
        QCOMPARE(image->cursorCell(), 5);
        QCOMPARE(chosen, (QList<int> { 5, 5 }));
        QCOMPARE(typed, QStringList { "l" });
        QCOMPARE(image->accessibleDescription(), QStringLiteral("Kolumna 2, wiersz 2"));
        QCOMPARE(pixelOf(image, QPoint(25, 25)), QColor(Qt::black));
        QCOMPARE(pixelOf(image, QPoint(0, 0)), QColor(0, 128, 0)); // the old cell is clear again
        QCOMPARE(image->picture(), picture);

        image->clearFocus();
        QCOMPARE(pixelOf(image, QPoint(25, 25)), QColor(0, 128, 0));
    }

    void activatablePictureIsAButton()
    {
        QWidget window;
        auto* image = new ImageControl(&window);
        image->resize(40, 30);
        image->setActivatable(true);
        int clicks = 0;
        connect(image, &ImageControl::clicked, this, [&] { ++clicks; });
        activate(&window);
        image->setFocus();
        QTest::keyClick(image, Qt::Key_Return);
        QTest::keyClick(image, Qt::Key_Space);
        QTest::keyClick(image, Qt::Key_Return, Qt::NoModifier, -1);
        QCOMPARE(clicks, 3);
        QCOMPARE(QAccessible::queryAccessibleInterface(image)->role(), QAccessible::Button);
        QCOMPARE(pixelOf(image, QPoint(0, 0)), QColor(Qt::black));
    }

    // Shift+F10 opens a picture's menu as the menu key does, and one Return
    // chooses its first item (the portrait's "Kopiuj zdjęcie").
    void shiftF10OpensThePictureMenuReadyForReturn()
    {
        QWidget window;
        window.resize(100, 100);
        auto* image = new ImageControl(&window);
        image->setGeometry(0, 0, 60, 60);
        image->setActivatable(true);
        auto* menu = new PopupMenu(&window);
        menu->addItem(QStringLiteral("Kopiuj zdjęcie"));
        image->setPopupMenu(menu);
        QList<int> chosen;
        connect(menu, &PopupMenu::itemChosen, this, [&](int i) { chosen << i; });
        activate(&window);
        image->setFocus();
        QTest::keyClick(image, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction(), menu->actions().constFirst());
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(chosen, QList<int> { 0 });
    }

    void hotSpotShowsItsFocusAndSaysWhatItIs()
    {
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(10, 20, 30)));
        auto* spot = new Label(&window);
        spot->setGeometry(10, 10, 33, 33);
        spot->setHint(QStringLiteral("Zamknij"));
        spot->setHotSpot(true);
        activate(&window);
        spot->clearFocus(); // an activated window gives its first control the focus
        QCOMPARE(pixelOf(&window, QPoint(10, 10)), QColor(10, 20, 30));
        spot->setFocus();
        QCOMPARE(pixelOf(&window, QPoint(10, 10)), QColor(Qt::black));
        QCOMPARE(pixelOf(&window, QPoint(11, 11)), QColor(Qt::white));
        QCOMPARE(pixelOf(&window, QPoint(25, 25)), QColor(10, 20, 30)); // the middle stays clear

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spot);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Zamknij"));
        QVERIFY(a->state().focused);
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        auto* caption = new Label(&window, QStringLiteral("Puzzle"));
        QCOMPARE(QAccessible::queryAccessibleInterface(caption)->role(), QAccessible::StaticText);
    }

    // A marked tile: Space toggles it, Return goes on to its window (which
    // judges the marks there), and the screen reader hears its state.
    void checkableTileTakesSpaceAndPassesReturnOn()
    {
        Form form(nullptr);
        form.resize(100, 100);
        auto* tile = new Label(&form);
        tile->setGeometry(0, 0, 49, 49);
        tile->setHint(QStringLiteral("Afryka"));
        tile->setCheckable(true);
        int clicks = 0;
        connect(tile, &Label::clicked, this, [&] { ++clicks; });
        activate(&form);
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Return);
        QCOMPARE(clicks, 0);
        QTest::keyClick(tile, Qt::Key_Space);
        QCOMPARE(clicks, 1);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tile);
        QCOMPARE(a->role(), QAccessible::CheckBox);
        QVERIFY(a->state().checkable);
        QVERIFY(!a->state().checked);
        tile->setChecked(true);
        QVERIFY(a->state().checked);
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

    // What a screen reader reads when it is told of a change (Qt tells it
    // when a name, a description, a state or a value changes; the events
    // themselves are checked over AT-SPI in the end-to-end test).
    void changesAreReadable()
    {
        Label label;
        label.setCaption(QStringLiteral("Pytanie 1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), QStringLiteral("Pytanie 1"));

        Gauge gauge;
        gauge.setMaxValue(100);
        gauge.setProgress(95);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&gauge);
        QCOMPARE(a->role(), QAccessible::ProgressBar);
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 95);
        QCOMPARE(a->valueInterface()->maximumValue().toInt(), 100);
        gauge.setProgress(90);
        QCOMPARE(a->valueInterface()->currentValue().toInt(), 90);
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
