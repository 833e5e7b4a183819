// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard shows and a screen reader reads in the program's own
// controls: focus rings drawn on the screen and never into pictures, the
// grid cursor, pictures and hot spots as buttons, and readable changes.

#include "KeyboardRig.h"

#include <QtTest>

using namespace lumora::ui;
using namespace lumora::test;

class TestFocusRing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { watchInput(*qApp); }

    // The rings these tests look at are the keyboard's.
    void init() { showFocusRings(true); }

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
};

QTEST_MAIN(TestFocusRing)
#include "tst_focus_ring.moc"
