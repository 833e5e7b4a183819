// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle game over time without a display: its clock and length, the
// loss, the lock on the pictures, what is said aloud and what the teacher's
// results keep.

#include "PuzzleRig.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

class TestPuzzleClock : public QObject {
    Q_OBJECT
private slots:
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

    // With reading aloud on: the animal's name when a puzzle starts, the
    // result when it ends, solved or out of time.
    void nameAndResultAreReadAloud()
    {
        Rig won;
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
        QCOMPARE(lost.fakes.speech.said, (QStringList { ReadAloud::speakable(lost.game.PuzzleName()), u"Niestety. Czas minął."_s }));
    }

    void lossOnTheTickThatReachesZero()
    {
        Rig rig;
        rig.game.FormShow(1);
        rig.game.NastepnyClick(1, 1);
        click(rig.game, 5); // a piece picked when the time runs out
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
        for (int k = 1; k <= 24; ++k)
            QVERIFY(showsPiece(rig.game.board(), k, rig.SetPicture, k));

        click(rig.game, 1);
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
        click(rig.game, 5);
        click(rig.game, 5);
        click(rig.game, 5);
        click(rig.game, 6);
        QCOMPARE(rig.screen.said, (QStringList { u"Wybrany"_s, u"Odłożony"_s, u"Wybrany"_s, u"Zamienione"_s }));
        rig.screen.said.clear();
        QStringList ticks;
        for (int tick = 1; tick <= 60; ++tick) {
            rig.game.Zeg1Timer();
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
        rig.game.NrBut1Click(u"4"_s, 2, blokada);
        QCOMPARE(rig.screen.pictureButtons, std::optional(buttonsEnabled));
    }

    void restartDuringAGameGivesAFullClock()
    {
        Rig rig;
        rig.game.FormShow(2);
        rig.game.NastepnyClick(2, 0);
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

        rig.game.NastepnyClick(1, 1);
        for (int tick = 1; tick <= 60; ++tick)
            rig.game.Zeg1Timer();
        QCOMPARE(rig.fakes.results.recorded.size(), 2);
        QVERIFY(!rig.fakes.results.recorded[1].solved);
        QCOMPARE(rig.fakes.results.recorded[1].animal, rig.game.PuzzleName());
    }
};

QTEST_APPLESS_MAIN(TestPuzzleClock)
#include "tst_puzzle_clock.moc"
