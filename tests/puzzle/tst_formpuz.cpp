// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle window driven like a pupil would, offscreen: games played to a
// win and to a loss with a fixture picture set.

#include "activities/puzzle/PuzzleDrawing.h"
#include "activities/puzzle/TFormPuz.h"
#include "data/Random.h"
#include "support/Fakes.h"
#include "ui/ColorButton.h"
#include "ui/Edit.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/InputWatch.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Timer.h"
#include "PictureFixture.h"

#include <QAccessible>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
namespace pz = lumora::puzzle;

namespace {

struct WindowRig : PictureGameParts {
    Settings settings;
    TFormPuz form { nullptr, set, SetPicture, random, services, [this] { return settings; } };

    WindowRig(int tempo, int blokada, int pictures = 20)
        : PictureGameParts(pictures, 3)
    {
        settings.Tempo = tempo;
        settings.Blokada = blokada;
        ui::setErrorBoxes(&fakes.boxes);
        form.showForm();
    }
    ~WindowRig() { ui::setErrorBoxes(nullptr); }

    void clickPosition(int p)
    {
        QTest::mousePress(form.ImPuzzle, Qt::LeftButton, {}, pz::boardSquare(p).center());
        QTest::mouseRelease(form.ImPuzzle, Qt::LeftButton, {}, pz::boardSquare(p).center());
    }

    // Where piece p lies while the positions before p are solved: at some
    // position after p.
    int holderOf(int piece) const
    {
        int q = piece + 1;
        while (form.game().PuzzleBoard(q) != piece)
            ++q;
        return q;
    }

    // Moves the keyboard's cursor on the board to position p with the arrows.
    void cursorTo(int p)
    {
        while (form.ImPuzzle->cursorCell() % pz::Columns < pz::columnOf(p))
            QTest::keyClick(form.ImPuzzle, Qt::Key_Right);
        while (form.ImPuzzle->cursorCell() % pz::Columns > pz::columnOf(p))
            QTest::keyClick(form.ImPuzzle, Qt::Key_Left);
        while (form.ImPuzzle->cursorCell() / pz::Columns < pz::rowOf(p))
            QTest::keyClick(form.ImPuzzle, Qt::Key_Down);
        while (form.ImPuzzle->cursorCell() / pz::Columns > pz::rowOf(p))
            QTest::keyClick(form.ImPuzzle, Qt::Key_Up);
    }

    // What the board control shows at position p equals piece q of the picture.
    bool showsPiece(int p, int q) const
    {
        return form.ImPuzzle->picture().convertToFormat(QImage::Format_RGB32).copy(pz::boardSquare(p))
            == SetPicture.convertToFormat(QImage::Format_RGB32).copy(pz::pictureSquare(q));
    }
};

} // namespace

class TestFormPuz : public QObject {
    Q_OBJECT
private slots:
    void showingTheWindowWaitsForAPicture()
    {
        WindowRig rig(3, 1);
        QVERIFY(rig.form.Panel2->isHidden());
        QVERIFY(rig.form.Panel1->isHidden());
        QVERIFY(rig.form.Nastepny->isEnabled());
        QVERIFY(rig.form.bb1->isEnabled());
        QVERIFY(!rig.form.Zeg1->enabled());
        const int suggested = rig.form.Nr1Edit->text().toInt();
        QVERIFY(suggested >= 1 && suggested <= 20);
        QVERIFY(rig.set.loaded.isEmpty());
        QCOMPARE(rig.form.size(), QSize(515, 407));
        QCOMPARE(rig.form.ImPuzzle->size(), QSize(393, 265));
        QVERIFY(!rig.form.Image2->picture().isNull()); // the background
    }

    void gamePlayedToAWin()
    {
        WindowRig rig(1, 1);
        rig.form.Nastepny->click();
        const PuzzleGame& game = rig.form.game();
        QVERIFY(rig.form.Panel2->isVisible());
        QVERIFY(rig.form.Panel1->isVisible());
        QCOMPARE(rig.form.Nazwa->caption(), game.PuzzleName());
        QCOMPARE(rig.form.Nr1Edit->text(), QString::number(game.PuzzleNumber()));
        QVERIFY(!rig.form.Nastepny->isEnabled());
        QVERIFY(!rig.form.NrBut1->isEnabled());
        QVERIFY(!rig.form.bb1->isEnabled());
        QVERIFY(rig.form.Zeg1->enabled());
        QCOMPARE(rig.form.Image1->picture(), rig.SetPicture);
        for (int p = 1; p <= 24; ++p)
            QVERIFY(rig.showsPiece(p, game.PuzzleBoard(p)));

        // Put every piece in its place, one swap at a time.
        for (int p = 1; p <= 24 && !game.PuzzleOver(); ++p) {
            if (game.PuzzleBoard(p) == p)
                continue;
            const int q = rig.holderOf(p);
            rig.clickPosition(p);
            rig.clickPosition(q);
        }

        QVERIFY(game.PuzzleOver());
        QCOMPARE(rig.form.Nazwa->caption(), u"FANTASTYCZNIE!"_s);
        QVERIFY(!rig.form.Zeg1->enabled());
        QVERIFY(rig.form.Nastepny->isEnabled());
        QVERIFY(rig.form.NrBut1->isEnabled());
        QVERIFY(rig.form.bb1->isEnabled());
        for (int p = 1; p <= 24; ++p)
            QVERIFY(rig.showsPiece(p, p));
        QCOMPARE(rig.fakes.sound.played.size(), 1);
        QCOMPARE(rig.fakes.sound.played.first().sound, Sound::Plum);
    }

    // The same game with the keyboard alone: Tab to "Następny", Return, then
    // the arrows and Return or Space on the board. The cursor is drawn inside
    // the square, apart from the yellow outline of the picked piece, and only
    // on the screen: the board's picture holds the pieces and nothing else.
    void gamePlayedToAWinWithTheKeys()
    {
        // As in the program: the keys the pupil uses show the focus ring.
        static const bool watching = (ui::watchInput(*qApp), true);
        Q_UNUSED(watching);
        WindowRig rig(1, 1);
        QApplication::setActiveWindow(&rig.form);
        QVERIFY(QTest::qWaitForWindowActive(&rig.form));
        QVERIFY(rig.form.focusFirstControl());
        while (!rig.form.Nastepny->hasFocus())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(rig.form.Nastepny, Qt::Key_Return);
        const PuzzleGame& game = rig.form.game();
        QVERIFY(rig.form.Panel2->isVisible());
        QVERIFY(rig.form.ImPuzzle->hasFocus());

        bool checkedLook = false;
        for (int p = 1; p <= 24 && !game.PuzzleOver(); ++p) {
            if (game.PuzzleBoard(p) == p)
                continue;
            const int q = rig.holderOf(p);
            rig.cursorTo(p);
            QTest::keyClick(rig.form.ImPuzzle, Qt::Key_Return);
            QVERIFY(!game.FirstPick());
            QCOMPARE(game.PickedPosition(), p);
            QVERIFY(rig.form.ImPuzzle->accessibleDescription().contains(u"wybrany"_s));
            if (!checkedLook) {
                const QImage screen = rig.form.ImPuzzle->grab().toImage();
                const QPoint corner = pz::boardSquare(p).topLeft();
                QCOMPARE(screen.pixelColor(corner), QColor(Qt::yellow));
                QCOMPARE(screen.pixelColor(corner + QPoint(2, 2)), QColor(Qt::black));
                QCOMPARE(screen.pixelColor(corner + QPoint(3, 3)), QColor(Qt::white));
                checkedLook = true;
            }
            rig.cursorTo(q);
            QTest::keyClick(rig.form.ImPuzzle, Qt::Key_Space);
            QVERIFY(game.FirstPick());
            QCOMPARE(game.PuzzleBoard(p), p);
        }
        QVERIFY(game.PuzzleOver());
        QCOMPARE(rig.form.Nazwa->caption(), u"FANTASTYCZNIE!"_s);
        for (int p = 1; p <= 24; ++p)
            QVERIFY(rig.showsPiece(p, p));
        QCOMPARE(QAccessible::queryAccessibleInterface(rig.form.Nazwa)->text(QAccessible::Name), u"FANTASTYCZNIE!"_s);
        // A finished game takes no more picks.
        QTest::keyClick(rig.form.ImPuzzle, Qt::Key_Return);
        QVERIFY(game.FirstPick());
    }

    // A set of 130 pictures: a drawn number of 100 or more is shown whole,
    // "Wprowadź" takes that number, and typing still stops at two digits.
    void threeDigitNumbersAreShownWhole()
    {
        WindowRig rig(3, 0, 130);
        for (int i = 0; i < 200 && rig.form.game().PuzzleNumber() < 100; ++i)
            rig.form.Nastepny->click();
        const int drawn = rig.form.game().PuzzleNumber();
        QVERIFY(drawn >= 100);
        QCOMPARE(rig.form.Nr1Edit->text(), QString::number(drawn));
        rig.set.loaded.clear();
        rig.form.NrBut1->click();
        QCOMPARE(rig.set.loaded, QList<int> { drawn });
        QCOMPARE(rig.form.game().PuzzleNumber(), drawn);

        rig.form.Nr1Edit->selectAll();
        QTest::keyClicks(rig.form.Nr1Edit, u"1234"_s);
        QCOMPARE(rig.form.Nr1Edit->text(), u"12"_s);
    }

    // A set that names no picture: the box gives the set's own reason.
    void unusableSetGivesItsReason()
    {
        WindowRig rig(3, 1, 0);
        rig.set.problem = unreadableCaptionsText(u"ZESTAW.DAT"_s);
        rig.form.Nastepny->click();
        QCOMPARE(rig.fakes.boxes.shown.size(), 1);
        QCOMPARE(rig.fakes.boxes.shown.first().first, unreadableCaptionsText(u"ZESTAW.DAT"_s));
        QVERIFY(rig.set.loaded.isEmpty());
    }

    void gamePlayedToALoss()
    {
        WindowRig rig(1, 0);
        QTest::keyClicks(rig.form.Nr1Edit, u"x1a5\r"_s);
        rig.form.Nr1Edit->selectAll();
        QTest::keyClicks(rig.form.Nr1Edit, u"7"_s);
        QCOMPARE(rig.form.Nr1Edit->text(), u"7"_s);
        rig.form.NrBut1->click();
        QCOMPARE(rig.form.game().PuzzleNumber(), 7);
        QVERIFY(rig.form.Nastepny->isEnabled()); // Blokada 0 leaves the buttons free

        for (int tick = 1; tick <= 59; ++tick)
            emit rig.form.Zeg1->timeout();
        QCOMPARE(rig.form.ZegLabel->caption(), u"1"_s);
        QVERIFY(!rig.form.game().PuzzleOver());
        emit rig.form.Zeg1->timeout();

        QCOMPARE(rig.form.ZegLabel->caption(), u"0"_s);
        QCOMPARE(rig.form.Nazwa->caption(), u"NIESTETY"_s);
        QVERIFY(!rig.form.Zeg1->enabled());
        QVERIFY(rig.form.bb1->isEnabled());
        for (int p = 1; p <= 24; ++p)
            QVERIFY(rig.showsPiece(p, p));
        QCOMPARE(rig.fakes.sound.played.size(), 1);
        QCOMPARE(rig.fakes.sound.played.first().sound, Sound::Plim);

        // Clicks on the board do nothing now.
        const QImage shown = rig.form.ImPuzzle->picture();
        rig.clickPosition(1);
        QCOMPARE(rig.form.ImPuzzle->picture(), shown);
    }

    void failedPictureIsReportedAndTheGameDoesNotStart()
    {
        WindowRig rig(3, 1);
        rig.set.failLoads = true;
        rig.form.Nastepny->click();
        QCOMPARE(rig.fakes.boxes.shown.size(), 1);
        QCOMPARE(rig.fakes.boxes.shown.first().second, u"Lumora 2.1"_s);
        QVERIFY(rig.fakes.boxes.shown.first().first.contains(rig.form.Nr1Edit->text()));
        QVERIFY(rig.form.Panel2->isHidden());
        QVERIFY(rig.form.Nastepny->isEnabled());
        QVERIFY(!rig.form.Zeg1->enabled());
    }

    void closingStopsTheClock()
    {
        WindowRig rig(3, 1);
        rig.form.Nastepny->click();
        QVERIFY(rig.form.Zeg1->enabled());
        rig.form.closeForm();
        QVERIFY(!rig.form.Zeg1->enabled());
        QVERIFY(rig.form.isHidden());
    }
};

QTEST_MAIN(TestFormPuz)
#include "tst_formpuz.moc"
