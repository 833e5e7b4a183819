// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle's rules: shuffling, picking and swapping pieces, the clock, the
// end of a game and what the window is told to show, all without a display.

#include "activities/puzzle/PictureChoice.h"
#include "activities/puzzle/PuzzleDrawing.h"
#include "activities/puzzle/PuzzleGame.h"
#include "data/Random.h"
#include "services/ReadAloud.h"
#include "support/Fakes.h"
#include "PictureFixture.h"

#include <QtTest>
#include <optional>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
namespace pz = lumora::puzzle;

namespace {

// Keeps what the window would show; nullopt for what was never set.
struct RecordingPuzzleScreen final : PuzzleScreen {
    // The optional keeps "set to an empty text" apart from "never set": with no picture set the
    // number box must have been given an empty string, while a clock that stays off must leave
    // Zeg1 at nullopt. Tests also write to these fields directly to stand for what the window
    // already shows.
    std::optional<QString> Nazwa, ZegLabel, Nr1Edit;
    std::optional<bool> pictureButtons, Zeg1, boardVisible;
    std::optional<ClockGlyph> glyph;
    std::optional<bool> bb1Enabled;
    QImage preview;
    QList<QRect> changed;
    QStringList said;
    // Counts the setters and boardChanged, but not say, so a test can take the value before an
    // action and prove that the window was left alone. A new override that changes the window has
    // to add to it as well.
    int calls = 0;

    void setNazwa(const QString& t) override { Nazwa = t; ++calls; }
    void setZegLabel(const QString& t) override { ZegLabel = t; ++calls; }
    void setNr1Edit(const QString& t) override { Nr1Edit = t; ++calls; }
    void setPictureButtonsEnabled(bool e) override { pictureButtons = e; ++calls; }
    void setClockButton(ClockGlyph g, bool e) override { glyph = g; bb1Enabled = e; ++calls; }
    void setZeg1Enabled(bool e) override { Zeg1 = e; ++calls; }
    void setPreview(const QImage& p) override { preview = p; ++calls; }
    void setBoardVisible(bool v) override { boardVisible = v; ++calls; }
    void boardChanged(const QRect& r) override { changed.append(r); ++calls; }
    void say(const QString& sentence) override { said.append(sentence); }
};

// The base class is built before the members, and screen is declared before game, so what the game
// is given already exists when its constructor runs, and screen outlives it. Keep that declaration
// order.
struct Rig : PictureGameParts {
    RecordingPuzzleScreen screen;
    PuzzleGame game;

    // The fixed seed makes the picture drawn and the shuffle the same on every run. A textCount of
    // 0 stands for a missing picture set.
    explicit Rig(int textCount = 20, std::uint32_t seed = 1)
        : PictureGameParts(textCount, seed)
        , game(screen, set, SetPicture, random, services)
    {
    }
};

// A point in the middle of board position p.
QPoint centreOf(int p)
{
    // QRect::center rounds down: position 1 covers pixels 4 to 67 both ways, so its centre is (4 +
    // 67) / 2 = 35, well clear of the square's edges.
    return pz::boardSquare(p).center();
}

// Goes through the same mouse handler that hitTesting checks, so the effect depends on the game's
// state: with nothing picked it picks p, with p picked it drops it, and with another position
// picked it swaps the two.
void click(PuzzleGame& game, int p)
{
    const QPoint c = centreOf(p);
    game.ImPuzzleMouseDown(c.x(), c.y());
}

// The board square of position p must hold piece q of the picture, pixel for pixel.
bool showsPiece(const QImage& board, int p, const QImage& picture, int q)
{
    // QImage's comparison also fails when the formats differ, so the picture is first brought to
    // RGB32. As whole squares are compared, an outline left on the board makes this false too.
    return board.copy(pz::boardSquare(p))
        == picture.convertToFormat(QImage::Format_RGB32).copy(pz::pictureSquare(q));
}

// Puts the pieces back in order by clicking, stopping before the last swap.
// Returns the pair of positions that the last swap needs.
QPair<int, int> solveAllButLastSwap(PuzzleGame& game)
{
    // Positions are put right in rising order, so on reaching p all the lower ones already hold
    // their own pieces. Nothing may be picked on entry, or the first click would swap instead of
    // pick.
    for (int p = 1; p <= 24; ++p) {
        if (game.PuzzleBoard(p) == p)
            continue;
        // Piece p can't lie below p, where the pieces are already right, so the search starts at p
        // + 1. It ends by 24 because the board is a permutation; p = 24 never gets here, since
        // with 23 pieces in place the last one is too.
        int q = p + 1;
        while (game.PuzzleBoard(q) != p)
            ++q;
        // Only two pieces out of place: this swap finishes the picture.
        int wrong = 0;
        // A true comparison adds 1. A swap here puts one or two pieces in place, and a permutation
        // can't have exactly one wrong, so the count can't fall to 0 without first being 2: three
        // wrong become two, and so do four in two crossed pairs.
        for (int k = 1; k <= 24; ++k)
            wrong += game.PuzzleBoard(k) != k;
        // With two wrong they hold each other's pieces, for example 8 at position 3 and 3 at
        // position 8, so the caller finishes the game by clicking p and then q.
        if (wrong == 2)
            return { p, q };
        click(game, p);
        click(game, q);
    }
    // Reached only if the board was in order from the start. Zero is not a board position, so
    // callers can test p for it before clicking.
    return { 0, 0 };
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. The tests build their own Rig, so none depends on what another left
// behind.
class TestPuzzle : public QObject {
    Q_OBJECT
private slots:
    void shuffleFollowsTheSeededGenerator()
    {
        Rig rig(20, 77);
        rig.game.ShufflePuzzle();

        // The same generator, run again: 30 exchanges of positions 1..23.
        Random check(Random::Seeding::Fixed, 77);
        int expected[25];
        // Positions count from 1, so the array has 25 entries and index 0 stays unused.
        for (int p = 1; p <= 24; ++p)
            expected[p] = p;
        // The two draws are separate statements because their order matters: drawing b before a
        // would follow another sequence. Equal draws leave the board as it is but still count as
        // one of the 30. Anything else that drew from the rig's generator before the shuffle would
        // also make the two runs part.
        for (int i = 0; i < 30; ++i) {
            const int a = check.random(23) + 1;
            const int b = check.random(23) + 1;
            std::swap(expected[a], expected[b]);
        }
        for (int p = 1; p <= 24; ++p)
            QCOMPARE(rig.game.PuzzleBoard(p), expected[p]);
        // Random exchanges could in principle lead back to the solved order; the fixed seed makes
        // this check repeatable.
        QVERIFY(!rig.game.isSolved());
    }

    void shuffleIsAPermutationThatKeepsTheLastPiece()
    {
        // One seed could hide a bad draw, so 200 boards are tried. The set drops duplicates, so a
        // size of 24 means that no piece appears twice. Position 24 keeps its piece because the
        // exchanges reach only 1 to 23.
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            Rig rig(20, seed);
            rig.game.ShufflePuzzle();
            QSet<int> pieces;
            for (int p = 1; p <= 24; ++p)
                pieces.insert(rig.game.PuzzleBoard(p));
            QCOMPARE(pieces.size(), 24);
            QVERIFY(pieces.contains(1) && pieces.contains(24));
            QCOMPARE(rig.game.PuzzleBoard(24), 24);
        }
    }

    void gameStartDrawsTheShuffledBoard()
    {
        Rig rig;
        rig.game.FormShow(3);
        QCOMPARE(rig.screen.boardVisible, std::optional(false));
        QVERIFY(rig.set.loaded.isEmpty()); // showing the window loads nothing
        QVERIFY(rig.game.NastepnyClick(3, 1).ok());

        QCOMPARE(rig.set.loaded.size(), 1);
        // The picture is drawn at random, so its number is taken from the recorded load, and the
        // game, the box and the name are then held against it.
        const int n = rig.set.loaded.first();
        QCOMPARE(rig.game.PuzzleNumber(), n);
        QCOMPARE(rig.screen.Nr1Edit, std::optional(QString::number(n)));
        QCOMPARE(rig.screen.Nazwa, std::optional(u"ZWIERZĘ%1"_s.arg(n)));
        QCOMPARE(rig.screen.preview, rig.SetPicture);
        QCOMPARE(rig.screen.boardVisible, std::optional(true));
        QCOMPARE(rig.screen.Zeg1, std::optional(true));
        // While a game runs against the clock the button shows Z3 and is disabled, so the clock
        // can't be switched in the middle of it.
        QCOMPARE(rig.screen.glyph, std::optional(ClockGlyph::Z3));
        QCOMPARE(rig.screen.bb1Enabled, std::optional(false));
        QCOMPARE(rig.game.PuzzleTimeLeft(), 180);
        for (int p = 1; p <= 24; ++p)
            QVERIFY2(showsPiece(rig.game.board(), p, rig.SetPicture, rig.game.PuzzleBoard(p)),
                qPrintable(u"position %1"_s.arg(p)));
    }

    void swapExchangesAndRedrawsTwoPositions()
    {
        Rig rig;
        rig.game.FormShow(3);
        rig.game.NastepnyClick(3, 1);
        const int a = rig.game.PuzzleBoard(2), b = rig.game.PuzzleBoard(13);
        QVERIFY(a != 2 || b != 13); // fixture seed gives a board where the swap matters
        rig.screen.changed.clear();

        click(rig.game, 2);
        QVERIFY(!rig.game.FirstPick());
        QCOMPARE(rig.game.PickedPosition(), 2);
        // The yellow outline runs along the edge of the picked square only.
        const QRect sq = pz::boardSquare(2);
        const QImage& board = rig.game.board();
        for (const QPoint pt : { sq.topLeft(), sq.topRight(), sq.bottomLeft(), sq.bottomRight(),
                 QPoint(sq.center().x(), sq.top()), QPoint(sq.left(), sq.center().y()) })
            QCOMPARE(board.pixel(pt), pz::MarkColor);
        // The first point lies just inside the frame and the second just outside, at (67, 4),
        // which is still in position 1's square. The frame is thus one pixel wide and within its
        // own square, so redrawing that square is enough to remove it.
        QVERIFY(board.pixel(sq.topLeft() + QPoint(1, 1)) != pz::MarkColor);
        QVERIFY(board.pixel(sq.topLeft() - QPoint(1, 0)) != pz::MarkColor);

        // Drops whatever the pick reported, so the list below holds only the second click's
        // changes, with the picked position first and the clicked one after it.
        rig.screen.changed.clear();
        click(rig.game, 13);
        QVERIFY(rig.game.FirstPick());
        QCOMPARE(rig.game.PuzzleBoard(2), b);
        QCOMPARE(rig.game.PuzzleBoard(13), a);
        QCOMPARE(rig.screen.changed, (QList<QRect> { pz::boardSquare(2), pz::boardSquare(13) }));
        QVERIFY(showsPiece(rig.game.board(), 2, rig.SetPicture, b)); // outline gone too
        QVERIFY(showsPiece(rig.game.board(), 13, rig.SetPicture, a));
        QVERIFY(!rig.game.PuzzleOver());
    }

    void samePieceTwiceOnlyRemovesTheOutline()
    {
        Rig rig;
        rig.game.FormShow(3);
        rig.game.NastepnyClick(3, 1);
        // Held by value, not by reference: the game goes on drawing into its own board, and a
        // reference would change along with it.
        const QImage before = rig.game.board();
        int boardBefore[25];
        for (int p = 1; p <= 24; ++p)
            boardBefore[p] = rig.game.PuzzleBoard(p);

        click(rig.game, 7);
        QVERIFY(rig.game.board() != before);
        click(rig.game, 7);
        QCOMPARE(rig.game.board(), before);
        QVERIFY(rig.game.FirstPick());
        for (int p = 1; p <= 24; ++p)
            QCOMPARE(rig.game.PuzzleBoard(p), boardBefore[p]);
    }

    // The length is 60 seconds for each step of tempo, held between 60 and 3600: 7 gives 420, and
    // 0 is raised to 60. The last row times 60 is 120000000000, beyond a 32-bit int, so the
    // product can't simply be formed in an int and limited afterwards.
    void gameLength_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("seconds");
        QTest::newRow("very fast") << 1 << 60;
        QTest::newRow("slow") << 3 << 180;
        QTest::newRow("7 from a hand-edited file, taken as read") << 7 << 420;
        QTest::newRow("0 still gives a minute") << 0 << 60;
        QTest::newRow("absurd value capped at an hour") << 2000000000 << 3600;
    }
    void gameLength()
    {
        QFETCH(int, tempo);
        QFETCH(int, seconds);
        Rig rig;
        rig.game.FormShow(tempo);
        QVERIFY(rig.game.NastepnyClick(tempo, 1).ok());
        QCOMPARE(rig.game.PuzzleTimeLeft(), seconds);
    }

    void winningSwap_data()
    {
        QTest::addColumn<bool>("clockOn");
        QTest::addColumn<ClockGlyph>("glyph");
        QTest::newRow("clock on") << true << ClockGlyph::Z1;
        QTest::newRow("clock off") << false << ClockGlyph::Z2;
    }
    void winningSwap()
    {
        QFETCH(bool, clockOn);
        QFETCH(ClockGlyph, glyph);
        Rig rig;
        rig.game.FormShow(1);
        // FormShow switches the clock on, so the click that turns it off has to come after it and
        // before the game starts.
        if (!clockOn)
            rig.game.bb1Click();
        QCOMPARE(rig.game.PuzzleClockOn(), clockOn);
        rig.game.NastepnyClick(1, 1);
        // With the clock off the timer is never touched and the field stays nullopt, which
        // value_or reads as not running.
        QCOMPARE(rig.screen.Zeg1.value_or(false), clockOn);
        QCOMPARE(rig.screen.pictureButtons, std::optional(false));

        const auto [p, q] = solveAllButLastSwap(rig.game);
        QVERIFY(p != 0);
        QVERIFY(!rig.game.PuzzleOver());
        // None of the swaps so far may have made a sound; the one counted below belongs to the
        // winning swap alone.
        QVERIFY(rig.fakes.sound.played.isEmpty());
        click(rig.game, p);
        QVERIFY(!rig.game.PuzzleOver());
        click(rig.game, q);

        QVERIFY(rig.game.isSolved());
        QVERIFY(rig.game.PuzzleOver());
        QCOMPARE(rig.screen.Nazwa, std::optional(u"FANTASTYCZNIE!"_s));
        QCOMPARE(rig.screen.said.last(), u"FANTASTYCZNIE! Obrazek ułożony"_s);
        QCOMPARE(rig.screen.pictureButtons, std::optional(true));
        // The timer is told to stop at the end of the game even when the clock was off and it
        // never ran.
        QCOMPARE(rig.screen.Zeg1, std::optional(false));
        QCOMPARE(rig.screen.glyph, std::optional(glyph));
        QCOMPARE(rig.screen.bb1Enabled, std::optional(true));
        QCOMPARE(rig.fakes.sound.played.size(), 1);
        QCOMPARE(rig.fakes.sound.played.first().sound, Sound::Plum);
        QCOMPARE(rig.fakes.sound.played.first().mode, SoundMode::Async);
        for (int k = 1; k <= 24; ++k)
            QVERIFY(showsPiece(rig.game.board(), k, rig.SetPicture, k));

        // A finished board takes no more clicks.
        click(rig.game, 1);
        QVERIFY(rig.game.FirstPick());
        // The corner pixel is part of the frame that a pick would draw, so finding the picture's
        // own colour there shows that the click left no outline.
        QCOMPARE(rig.game.board().pixel(pz::boardSquare(1).topLeft()),
            rig.SetPicture.pixel(0, 0));
    }

    // With reading aloud on: the animal's name when a puzzle starts, the
    // result when it ends, solved or out of time.
    void nameAndResultAreReadAloud()
    {
        Rig won;
        // The switch must be on before the start, because the name is spoken when the puzzle
        // begins.
        won.fakes.reading.setSwitch(true);
        won.game.FormShow(1);
        won.game.NastepnyClick(1, 1);
        QCOMPARE(won.fakes.speech.said, QStringList { ReadAloud::speakable(won.game.PuzzleName()) });
        const auto [p, q] = solveAllButLastSwap(won.game);
        click(won.game, p);
        click(won.game, q);
        QCOMPARE(won.fakes.speech.said.last(), u"Fantastycznie!"_s);

        Rig lost;
        lost.fakes.reading.setSwitch(true);
        lost.game.FormShow(1);
        lost.game.NrBut1Click(u"4"_s, 1, 1);
        for (int tick = 1; tick <= 60; ++tick)
            lost.game.Zeg1Timer();
        // The whole list is compared, so the 60 ticks may add just the result. The half-time and
        // ten-second messages go to the screen's say and must not turn up here.
        QCOMPARE(lost.fakes.speech.said, (QStringList { ReadAloud::speakable(lost.game.PuzzleName()), u"Niestety. Czas minął."_s }));
    }

    void lossOnTheTickThatReachesZero()
    {
        Rig rig;
        rig.game.FormShow(1);
        rig.game.NastepnyClick(1, 1);
        click(rig.game, 5); // a piece picked when the time runs out
        // Runs 59 ticks, which leaves 60 - 59 = 1 second; the next tick shows 0 and ends the game
        // in the same call.
        for (int tick = 1; tick < 60; ++tick)
            rig.game.Zeg1Timer();
        QCOMPARE(rig.game.PuzzleTimeLeft(), 1);
        QCOMPARE(rig.screen.ZegLabel, std::optional(u"1"_s));
        QVERIFY(!rig.game.PuzzleOver());
        QVERIFY(rig.fakes.sound.played.isEmpty());

        rig.game.Zeg1Timer();
        QCOMPARE(rig.screen.ZegLabel, std::optional(u"0"_s));
        QVERIFY(rig.game.PuzzleOver());
        QCOMPARE(rig.screen.Nazwa, std::optional(u"NIESTETY"_s));
        QCOMPARE(rig.screen.Zeg1, std::optional(false));
        QCOMPARE(rig.screen.glyph, std::optional(ClockGlyph::Z1));
        QCOMPARE(rig.screen.bb1Enabled, std::optional(true));
        QCOMPARE(rig.screen.pictureButtons, std::optional(true));
        QCOMPARE(rig.fakes.sound.played.size(), 1);
        QCOMPARE(rig.fakes.sound.played.first().sound, Sound::Plim);
        // The board shows the solved picture although the pieces stay mixed.
        QVERIFY(!rig.game.isSolved());
        // The solved picture is painted without moving the pieces, so isSolved can't be used to
        // tell whether the game has ended; PuzzleOver does that.
        for (int k = 1; k <= 24; ++k)
            QVERIFY(showsPiece(rig.game.board(), k, rig.SetPicture, k));

        click(rig.game, 1);
        // The pick made before the time ran out is still recorded. In a running game this click
        // would have swapped positions 5 and 1.
        QCOMPARE(rig.game.PickedPosition(), 5);
    }

    // What the pupil who listens hears of a game: the picture's name and
    // the time as it starts, each pick, drop and swap, the time left at half
    // time and ten seconds before the end only, and the time-out.
    void gameIsSpokenOnlyAtItsMoments()
    {
        Rig rig;
        rig.game.FormShow(1);
        QVERIFY(rig.screen.said.isEmpty());
        rig.game.NastepnyClick(1, 1);
        QCOMPARE(rig.screen.said, (QStringList { rig.game.PuzzleName(), u"Czas na ułożenie: 60 sekund"_s }));
        rig.screen.said.clear();
        // Picks 5, drops it, picks it again and swaps it with 6, which gives the four sentences in
        // that order.
        click(rig.game, 5);
        click(rig.game, 5);
        click(rig.game, 5);
        click(rig.game, 6);
        QCOMPARE(rig.screen.said, (QStringList { u"Wybrany"_s, u"Odłożony"_s, u"Wybrany"_s, u"Zamienione"_s }));
        rig.screen.said.clear();
        QStringList ticks;
        for (int tick = 1; tick <= 60; ++tick) {
            rig.game.Zeg1Timer();
            // Each sentence is stored with the time left after its tick, so the list shows when it
            // was said as well as what: in a 60 second game, tick 30 gives 30, tick 50 gives 10
            // and tick 60 gives 0.
            for (const QString& s : std::as_const(rig.screen.said))
                ticks << u"%1: %2"_s.arg(rig.game.PuzzleTimeLeft()).arg(s);
            rig.screen.said.clear();
        }
        QCOMPARE(ticks, (QStringList { u"30: Zostało 30 sekund"_s, u"10: Zostało 10 sekund"_s,
                             u"0: NIESTETY. Czas minął"_s }));
    }

    void startWithoutTheClockSaysSo()
    {
        Rig rig;
        rig.game.FormShow(3);
        rig.game.bb1Click();
        rig.game.NrBut1Click(u"4"_s, 3, 1);
        QCOMPARE(rig.screen.said, (QStringList { rig.game.PuzzleName(), u"Bez zegara"_s }));
    }

    // Only the value 1 locks the pictures. The row with 2 guards against treating any nonzero
    // value as a lock.
    void picturesLockDuringAGameWithBlokada_data()
    {
        QTest::addColumn<int>("blokada");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::newRow("Blokada 1") << 1 << false;
        QTest::newRow("Blokada 0") << 0 << true;
        QTest::newRow("Blokada 2") << 2 << true;
    }
    void picturesLockDuringAGameWithBlokada()
    {
        QFETCH(int, blokada);
        QFETCH(bool, buttonsEnabled);
        Rig rig;
        rig.game.FormShow(2);
        rig.game.NastepnyClick(2, blokada);
        QCOMPARE(rig.screen.pictureButtons, std::optional(buttonsEnabled));
        // This start comes while the first game is running, so the state of the buttons must also
        // hold after a restart by number.
        rig.game.NrBut1Click(u"4"_s, 2, blokada);
        QCOMPARE(rig.screen.pictureButtons, std::optional(buttonsEnabled));
    }

    void restartDuringAGameGivesAFullClock()
    {
        Rig rig;
        rig.game.FormShow(2);
        rig.game.NastepnyClick(2, 0);
        // Tempo 2 gives 120 seconds, so 30 ticks leave 90. The restart must go back to 120 and not
        // carry on from there.
        for (int tick = 0; tick < 30; ++tick)
            rig.game.Zeg1Timer();
        QCOMPARE(rig.screen.ZegLabel, std::optional(u"90"_s));
        click(rig.game, 3);

        rig.game.NrBut1Click(u"9"_s, 2, 0);
        QCOMPARE(rig.game.PuzzleNumber(), 9);
        QCOMPARE(rig.set.loaded.last(), 9);
        QCOMPARE(rig.game.PuzzleTimeLeft(), 120);
        QVERIFY(rig.game.FirstPick()); // the pick of the old game is forgotten
        QCOMPARE(rig.screen.Nazwa, std::optional(u"ZWIERZĘ9"_s));
        // The clock label keeps its text until the first tick of the new game.
        QCOMPARE(rig.screen.ZegLabel, std::optional(u"90"_s));
    }

    void clockSwitchBetweenGames()
    {
        Rig rig;
        rig.game.FormShow(1);
        QCOMPARE(rig.screen.glyph, std::optional(ClockGlyph::Z1));
        QVERIFY(rig.game.PuzzleClockOn());
        // Puts a text in the label by hand, so that the check below proves that switching the
        // clock off clears it.
        rig.screen.ZegLabel = u"17"_s;
        rig.game.bb1Click();
        QVERIFY(!rig.game.PuzzleClockOn());
        QCOMPARE(rig.screen.glyph, std::optional(ClockGlyph::Z2));
        QCOMPARE(rig.screen.ZegLabel, std::optional(QString()));

        // The clock stays off for the game: the timer is never started.
        rig.game.NastepnyClick(1, 1);
        QVERIFY(!rig.screen.Zeg1.has_value());

        // The next visit switches it on again.
        rig.game.FormClose();
        QCOMPARE(rig.screen.Zeg1, std::optional(false));
        rig.game.FormShow(1);
        QVERIFY(rig.game.PuzzleClockOn());
        QCOMPARE(rig.screen.glyph, std::optional(ClockGlyph::Z1));
        QCOMPARE(rig.screen.boardVisible, std::optional(false));
    }

    // A number within the set is used as typed. An empty box lets the game choose and stays empty,
    // while a number outside 1 to 20 is replaced by the game's choice, which is then written into
    // the box. "00" counts as 0.
    void numberBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("takesTyped");
        QTest::addColumn<bool>("boxShowsNumber"); // else the box keeps what was typed
        QTest::newRow("in range") << u"12"_s << true << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("99 in a set of 20") << u"99"_s << false << true;
        QTest::newRow("0") << u"0"_s << false << true;
        QTest::newRow("00") << u"00"_s << false << true;
    }
    void numberBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, takesTyped);
        QFETCH(bool, boxShowsNumber);
        Rig rig(20, 9);
        // The game doesn't rewrite the box for a valid or empty entry, so the text has to be there
        // beforehand for the comparison below to find it unchanged.
        rig.screen.Nr1Edit = typed; // what the pupil left in the box
        QVERIFY(rig.game.NrBut1Click(typed, 3, 1).ok());

        const int n = rig.game.PuzzleNumber();
        QVERIFY(n >= 1 && n <= 20);
        QCOMPARE(rig.set.loaded, QList<int> { n });
        if (takesTyped)
            QCOMPARE(n, typed.toInt());
        QCOMPARE(rig.screen.Nr1Edit, std::optional(boxShowsNumber ? QString::number(n) : typed));
        QCOMPARE(rig.screen.boardVisible, std::optional(true));
    }

    // The board has 6 columns and 4 rows of 64 pixel squares inside a 4 pixel margin, so x runs
    // from 4 to 387 and y from 4 to 259. The point (4, 259) is in column 0 and row 3, counted from
    // 0, giving 3 * 6 + 0 + 1 = 19. The margins need their own test: (3 - 4) / 64 truncates to 0
    // and would pass for the first column.
    void hitTesting_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("position");
        QTest::newRow("first pixel of the board") << QPoint(4, 4) << 1;
        QTest::newRow("left margin") << QPoint(3, 10) << 0;
        QTest::newRow("top margin") << QPoint(10, 3) << 0;
        QTest::newRow("image corner") << QPoint(0, 0) << 0;
        QTest::newRow("last pixel of piece 1") << QPoint(67, 67) << 1;
        QTest::newRow("first pixel of piece 2") << QPoint(68, 4) << 2;
        QTest::newRow("first pixel of piece 7") << QPoint(4, 68) << 7;
        QTest::newRow("right edge of piece 6") << QPoint(387, 4) << 6;
        QTest::newRow("right margin") << QPoint(388, 4) << 0;
        QTest::newRow("last pixel of piece 24") << QPoint(387, 259) << 24;
        QTest::newRow("bottom margin") << QPoint(387, 260) << 0;
        QTest::newRow("bottom of piece 19") << QPoint(4, 259) << 19;
        QTest::newRow("beyond the image") << QPoint(400, 300) << 0;
        QTest::newRow("negative") << QPoint(-1, 10) << 0;
    }
    void hitTesting()
    {
        QFETCH(QPoint, point);
        QFETCH(int, position);
        QCOMPARE(pz::positionAt(point.x(), point.y()), position);

        Rig rig;
        rig.game.NastepnyClick(3, 1);
        const QImage before = rig.game.board();
        rig.game.ImPuzzleMouseDown(point.x(), point.y());
        // FirstPick turns false once a piece is picked, so it must stay true for the points that
        // lie on no piece.
        QCOMPARE(!rig.game.FirstPick(), position != 0);
        if (position != 0) {
            QCOMPARE(rig.game.PickedPosition(), position);
            QCOMPARE(rig.game.board().pixel(pz::boardSquare(position).topLeft()), pz::MarkColor);
        } else {
            QCOMPARE(rig.game.board(), before);
        }
    }

    void noPictureSetOnlyTellsThePupil()
    {
        Rig rig(0);
        rig.game.FormShow(3);
        QCOMPARE(rig.screen.Nr1Edit, std::optional(QString()));
        // Showing the window sets several things itself, so the count is taken after it. The two
        // starts below must return ok and show one message box each, without touching the window.
        const int callsAfterShow = rig.screen.calls;

        QVERIFY(rig.game.NastepnyClick(3, 1).ok());
        QVERIFY(rig.game.NrBut1Click(u"5"_s, 3, 1).ok());
        QCOMPARE(rig.fakes.boxes.shown.size(), 2);
        QCOMPARE(rig.fakes.boxes.shown.first().first, NoPictureSetText);
        QVERIFY(NoPictureSetText.contains(u"Brak zestawu obrazków"_s));
        QCOMPARE(rig.screen.calls, callsAfterShow);
        QVERIFY(rig.set.loaded.isEmpty());
        QCOMPARE(rig.screen.boardVisible, std::optional(false));
    }

    void failedLoadStopsTheStart()
    {
        Rig rig;
        rig.game.FormShow(3);
        // Set after FormShow, so that the failure falls on the load made by the start.
        rig.set.failLoads = true;
        const Status started = rig.game.NastepnyClick(3, 1);
        QVERIFY(!started.ok());
        QVERIFY(started.error().message.contains(QString::number(rig.game.PuzzleNumber())));
        // The number shown before the load stays; the game did not start.
        QCOMPARE(rig.screen.Nr1Edit, std::optional(QString::number(rig.game.PuzzleNumber())));
        // The load has to come before the board is shown, the timer started and the clock button
        // changed; otherwise a failed start would leave the window looking like a running game.
        QCOMPARE(rig.screen.boardVisible, std::optional(false));
        QVERIFY(!rig.screen.Zeg1.has_value());
        QCOMPARE(rig.screen.glyph, std::optional(ClockGlyph::Z1));
    }

    void markPieceDrawsOnlyTheFrame()
    {
        QImage board = pz::blankBoard();
        // A plain black ground has no pixel in the mark colour, so each one found later was drawn
        // by markPiece.
        board.fill(Qt::black);
        pz::markPiece(board, 5, 3);
        int yellow = 0;
        for (int y = 0; y < board.height(); ++y) {
            for (int x = 0; x < board.width(); ++x) {
                // Column 5 and row 3 count from 0, so the square starts at x = 4 + 5 * 64 = 324
                // and y = 4 + 3 * 64 = 196 and ends 63 pixels further on, at 387 and 259. That is
                // position 24.
                const bool onFrame = ((x == 324 || x == 387) && y >= 196 && y <= 259)
                    || ((y == 196 || y == 259) && x >= 324 && x <= 387);
                QCOMPARE(board.pixel(x, y) == pz::MarkColor, onFrame);
                yellow += onFrame;
            }
        }
        // Four sides of 64 pixels share their four corners: 4 * 64 - 4 = 252, which is 4 * 63.
        QCOMPARE(yellow, 4 * 63);
    }

    // The teacher's results: a finished game is recorded once, with the
    // animal, the result and the time; an abandoned one is not.
    void finishedGamesAreRecordedForTheTeacher()
    {
        Rig off;
        off.game.FormShow(1);
        off.game.NastepnyClick(1, 1);
        auto [p0, q0] = solveAllButLastSwap(off.game);
        click(off.game, p0);
        click(off.game, q0);
        QVERIFY(off.fakes.results.recorded.isEmpty());

        Rig rig;
        rig.fakes.results.on = true;
        rig.game.FormShow(1);
        rig.game.NrBut1Click(u"4"_s, 1, 1);
        rig.game.NrBut1Click(u"5"_s, 1, 1); // another picture before the end: nothing
        // Moves the fake time on by 42500 milliseconds after the second start, which must come out
        // as 42.5 seconds. No timer tick runs in this game, so the recorded time can't come from
        // the countdown.
        rig.fakes.results.now += 42500;
        const auto [p, q] = solveAllButLastSwap(rig.game);
        click(rig.game, p);
        click(rig.game, q);
        click(rig.game, 1); // clicks on a finished board record nothing more
        QCOMPARE(rig.fakes.results.recorded.size(), 1);
        const ResultRecord won = rig.fakes.results.recorded[0];
        QCOMPARE(won.kind, ResultKind::Puzzle);
        QCOMPARE(won.animal, rig.game.PuzzleName());
        QVERIFY(won.solved);
        QCOMPARE(won.gameSeconds, std::optional<double>(42.5));

        // The same rig plays on and loses, so the second record shows that a time-out is kept too,
        // and that a new game can be recorded after a finished one.
        rig.game.NastepnyClick(1, 1);
        for (int tick = 1; tick <= 60; ++tick)
            rig.game.Zeg1Timer();
        QCOMPARE(rig.fakes.results.recorded.size(), 2);
        QVERIFY(!rig.fakes.results.recorded[1].solved);
        QCOMPARE(rig.fakes.results.recorded[1].animal, rig.game.PuzzleName());
    }
};

// The appless main creates no application object, which suffices because the board is a QImage and
// the window is a recording. The moc file is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
