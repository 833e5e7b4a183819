// SPDX-License-Identifier: GPL-3.0-or-later
// How a recognition game ends without a display: the grades, the loss,
// the next game, what is read aloud and what the teacher's results keep.

#include "AnimalRig.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

// Plays whole games through the game object's own handlers and checks what reaches the screen
// fields, tiles, sounds, speech and results held by the rig. A test builds its own Rig, so no
// score or recording carries over between tests or data rows. NrButClick, NastepnyClick or
// FormShow starts a game at 50 points; a tile click or a wrong name then costs one point. The
// right name wins, the 21st penalty loses, and either way the whole picture appears and further
// input is ignored until another game starts.
class TestGdzieScore : public QObject {
    Q_OBJECT
private slots:
    // With reading aloud on: each verdict, and at the end the grade with the
    // animal's name and description, won or lost.
    void verdictsAndTheEndAreReadAloud()
    {
        Rig rig;
        rig.fakes.reading.setSwitch(true);
        rig.game.NrButClick(u"7"_s);
        QVERIFY(rig.fakes.speech.said.isEmpty()); // nothing before the pupil answers
        rig.game.CheckAnswer(u"KOT"_s);
        rig.game.CheckAnswer(u"ZWIERZĘ7"_s);
        // The list is compared whole, so the ending must arrive as one text: grade, name and
        // description joined by full stops. The single wrong KOT is what makes the grade count 1.
        QCOMPARE(rig.fakes.speech.said,
            (QStringList { u"Niestety nie"_s, u"Prób 1 - Fantastycznie. Zwierzę7. opis 7"_s }));

        rig.game.NrButClick(u"3"_s);
        // Twenty wrong names still leave the game open; the 21st ends it. The earlier verdicts are
        // spoken too, which is why only the last text is compared.
        for (int i = 0; i < 21; ++i)
            rig.game.CheckAnswer(u"KOT"_s);
        QVERIFY(rig.game.AnimalOver());
        QCOMPARE(rig.fakes.speech.said.last(), u"Niestety - nie udało się. Zwierzę3. opis 3"_s);
    }

    void grades_data()
    {
        QTest::addColumn<int>("penalties");
        QTest::addColumn<bool>("byAnswer");
        QTest::addColumn<QString>("grade");
        // The rows sit on both sides of each grade boundary: 4 and 5, 9 and 10, 14 and 15. Twenty
        // is the highest count that can still be won, so it is tried with clicks and with answers.
        QTest::newRow("0") << 0 << false << u"Prób 0 - Fantastycznie"_s;
        QTest::newRow("3") << 3 << false << u"Prób 3 - Fantastycznie"_s;
        QTest::newRow("4") << 4 << false << u"Prób 4 - Fantastycznie"_s;
        QTest::newRow("5") << 5 << false << u"Prób 5 - Nieźle"_s;
        QTest::newRow("9") << 9 << true << u"Prób 9 - Nieźle"_s;
        QTest::newRow("10") << 10 << false << u"Prób 10 - Pracuj"_s;
        QTest::newRow("14") << 14 << true << u"Prób 14 - Pracuj"_s;
        QTest::newRow("15") << 15 << false << u"Prób 15 - Bardzo słabo"_s;
        QTest::newRow("20 clicks") << 20 << false << u"Prób 20 - Bardzo słabo"_s;
        QTest::newRow("20 answers") << 20 << true << u"Prób 20 - Bardzo słabo"_s;
    }

    void grades()
    {
        QFETCH(int, penalties);
        QFETCH(bool, byAnswer);
        QFETCH(QString, grade);
        Rig rig;
        rig.game.NastepnyClick();
        for (int i = 0; i < penalties; ++i) {
            if (byAnswer)
                rig.game.CheckAnswer(u"ŻABA"_s);
            else
                clickTile(rig.game, i);
        }
        // Clicks and wrong names feed the same counter, and a click counts even if its tile was
        // among those open from the start.
        QCOMPARE(rig.game.AnimalTries(), penalties);
        QVERIFY(!rig.game.AnimalOver());
        // The name is asked of the game because NastepnyClick, unlike NrButClick, is given no
        // number. The winning answer adds no penalty, so zero penalties gives "Prób 0".
        rig.game.CheckAnswer(rig.game.AnimalName());

        QVERIFY(rig.game.AnimalOver());
        QCOMPARE(rig.screen.Nazwa, std::optional(grade));
        QCOMPARE(rig.sounds().last(), Sound::Plum);
        QCOMPARE(rig.screen.Nastepny, std::optional(true));
        QCOMPARE(rig.screen.NrBut, std::optional(true));
        for (int t = 0; t < 64; ++t)
            QVERIFY(showsTile(rig.game, rig.SetPicture, t));
    }

    void twentyFirstPenaltyLosesTheGame_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<bool>("nrButAfter");
        // Lost by a click, NrBut stays as the start left it: disabled.
        QTest::newRow("by click") << true << false;
        QTest::newRow("by answer") << false << true;
    }

    void twentyFirstPenaltyLosesTheGame()
    {
        QFETCH(bool, byClick);
        QFETCH(bool, nrButAfter);
        Rig rig;
        // Picking number 7 fixes the animal, so the name revealed after the loss can be checked
        // literally.
        rig.game.NrButClick(u"7"_s);
        QCOMPARE(rig.game.AnimalNumber(), 7);
        QCOMPARE(rig.screen.NrBut, std::optional(false));
        QCOMPARE(rig.screen.Nastepny, std::optional(false));
        // Clicking the same tile again still costs a point each time: 50 - 20 = 30.
        for (int i = 0; i < 20; ++i)
            clickTile(rig.game, 10);
        QCOMPARE(rig.game.AnimalScore(), 30);
        // The bar spans 50 points down to 30, shown as 100 down to 0. It is therefore empty one
        // penalty before the loss, and must stay at 0 when the score reaches 29.
        QCOMPARE(rig.screen.Postep, std::optional(0));
        QVERIFY(!rig.game.AnimalOver());
        QVERIFY(rig.fakes.sound.played.isEmpty());

        if (byClick)
            clickTile(rig.game, 11);
        else
            rig.game.CheckAnswer(u"LIS"_s);

        QVERIFY(rig.game.AnimalOver());
        QCOMPARE(rig.game.AnimalScore(), 29);
        QCOMPARE(rig.game.AnimalTries(), 21);
        QCOMPARE(rig.screen.Postep, std::optional(0));
        QCOMPARE(rig.screen.Nazwa, std::optional(u"Niestety - nie udało się"_s));
        QCOMPARE(rig.screen.NazwaEdit, std::optional(u"ZWIERZĘ7"_s));
        QCOMPARE(rig.screen.Nastepny, std::optional(true));
        QCOMPARE(rig.screen.NrBut, std::optional(nrButAfter));
        QVERIFY(!rig.sounds().isEmpty());
        // Plum belongs to a win, so a loss has to play something else.
        QVERIFY(!rig.sounds().contains(Sound::Plum));
        for (int t = 0; t < 64; ++t)
            QVERIFY(showsTile(rig.game, rig.SetPicture, t));

        // A finished game takes neither clicks nor answers.
        rig.game.Rys1Click(100, 100);
        // This is the right name, given too late: it must neither turn the loss into a win nor
        // change the score.
        rig.game.CheckAnswer(u"ZWIERZĘ7"_s);
        QCOMPARE(rig.game.AnimalScore(), 29);
        QCOMPARE(rig.screen.Nazwa, std::optional(u"Niestety - nie udało się"_s));
    }

    void nextGameCoversAgainAndLocksThePictureButtons()
    {
        Rig rig;
        rig.game.FormShow();
        rig.game.CheckAnswer(rig.game.AnimalName());
        QVERIFY(rig.game.AnimalOver());
        // Has to be read before NastepnyClick, which replaces the set of tiles open at the start.
        const QSet<int> before = startTiles(rig.game);
        for (int t = 0; t < 64; ++t)
            QVERIFY(rig.game.isUncovered(t)); // the whole picture is shown

        QVERIFY(rig.game.NastepnyClick().ok());
        QVERIFY(!rig.game.AnimalOver());
        QCOMPARE(rig.game.AnimalScore(), 50);
        QCOMPARE(rig.game.AnimalTries(), 0);
        QCOMPARE(rig.screen.Postep, std::optional(100));
        // An empty string, not an unset optional: the old grade must actually be wiped from the
        // screen.
        QCOMPARE(rig.screen.Nazwa, std::optional(QString()));
        QCOMPARE(rig.screen.NazwaEdit, std::optional(AnimalGame::AnswerPrompt));
        QCOMPARE(rig.screen.Nastepny, std::optional(false));
        QCOMPARE(rig.screen.NrBut, std::optional(false));
        QCOMPARE(rig.screen.NrEdit, std::optional(QString::number(rig.game.AnimalNumber())));
        const QSet<int> open = startTiles(rig.game);
        QVERIFY(open != before);
        // Comparing both ways catches a start tile left covered as well as a tile left open from
        // the finished picture. The next loop asks the same of what is drawn.
        for (int t = 0; t < 64; ++t)
            QCOMPARE(rig.game.isUncovered(t), open.contains(t));
        for (int t = 0; t < 64; ++t)
            QCOMPARE(showsTile(rig.game, rig.SetPicture, t), open.contains(t));
    }

    // The teacher's results: the animal, whether it was named, and the tiles
    // the pupil paid to uncover.
    void finishedGamesAreRecordedForTheTeacher()
    {
        Rig rig;
        rig.fakes.results.on = true;
        rig.game.FormShow();
        // The fake clock counts milliseconds, so 12000 becomes the 12.0 seconds expected in the
        // record.
        rig.fakes.results.now += 12000;
        // A tile that is still covered is chosen so that the click really uncovers one. The wrong
        // name after it costs a point but must not raise tilesUncovered above 1.
        clickTile(rig.game, coveredTile(rig.game));
        rig.game.CheckAnswer(u"KOT"_s);
        rig.game.CheckAnswer(rig.game.AnimalName());
        rig.game.CheckAnswer(rig.game.AnimalName()); // the game is over: nothing more
        QCOMPARE(rig.fakes.results.recorded.size(), 1);
        const ResultRecord won = rig.fakes.results.recorded[0];
        QCOMPARE(won.kind, ResultKind::Recognise);
        QCOMPARE(won.animal, rig.game.AnimalName());
        QVERIFY(won.solved);
        QCOMPARE(won.tilesUncovered, std::optional<int>(1));
        QCOMPARE(won.gameSeconds, std::optional<double>(12.0));

        // A lost game: wrong names until the points run out.
        rig.game.NastepnyClick();
        // The second record appears only when the game is lost, so the loop ends at the 21st wrong
        // name.
        while (rig.fakes.results.recorded.size() == 1)
            rig.game.CheckAnswer(u"KOT"_s);
        QCOMPARE(rig.fakes.results.recorded.size(), 2);
        QVERIFY(!rig.fakes.results.recorded[1].solved);
        // All the points went on names, none on tiles, and the one tile paid for in the previous
        // game must not carry over.
        QCOMPARE(rig.fakes.results.recorded[1].tilesUncovered, std::optional<int>(0));

        // This rig leaves results at their default, off, so even a won game records nothing.
        Rig off;
        off.game.FormShow();
        off.game.CheckAnswer(off.game.AnimalName());
        QVERIFY(off.fakes.results.recorded.isEmpty());
    }
};

// Runs the tests without creating an application object, so nothing here may depend on widgets or
// an event loop.
QTEST_APPLESS_MAIN(TestGdzieScore)
#include "tst_gdzie_score.moc"
