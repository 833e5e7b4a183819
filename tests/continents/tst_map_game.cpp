// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/continents/MapGame.h"
#include "data/SetMessages.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace lumora;

namespace {

struct Game {
    test::FakeServices fakes;
    int nextNumber = 1;
    MapGame game { fakes.services(), [this] { return nextNumber; } };
    QStringList texts;

    explicit Game(QStringList lines)
        : texts(std::move(lines))
    {
        game.FormShow();
    }
    void turn(int n)
    {
        nextNumber = n;
        QVERIFY(game.BeginTurn(texts).ok());
        game.FinishTurn();
    }
    const RegionFrame& frame(int i) const { return game.screen().frames[i]; }
};

const QString Lion = QStringLiteral("00001000000 LEW - Żyje na sawannach Afryki.");
const QString Nowhere = QStringLiteral("00000000000 SMOK - Nie żyje nigdzie.");
// Europe (6) and Poland (9).
const QString Bison = QStringLiteral("00000100100 ŻUBR - Największy ssak lądowy Europy.");
// Kept by people all over the world: "Lądy całej Ziemi" (10) only.
const QString Cow = QStringLiteral("00000000010 KROWA - Daje nam mleko.");
// Every land (10) and Poland (9), as a teacher's set may have it.
const QString Sparrow = QStringLiteral("00000000110 WRÓBEL - Mieszka blisko ludzi.");

} // namespace

class TestMapGame : public QObject {
    Q_OBJECT
private slots:
    void splitMapLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("usual") << Lion << "00001000000" << "LEW" << "LEW - Żyje na sawannach Afryki.";
        QTest::newRow("hyphen inside a name") << "10000000000 LIS-FENEK - opis" << "10000000000"
                                             << "LIS-FENEK" << "LIS-FENEK - opis";
        QTest::newRow("no \" - \": the first hyphen ends the name") << "10000000000 LIS-opis" << "10000000000"
                                                                   << "LIS" << "LIS-opis";
        QTest::newRow("hyphen first gives no name") << "10000000000 - opis" << "10000000000" << "" << "- opis";
        QTest::newRow("no hyphen: all name") << "00000100100 ŻUBR" << "00000100100" << "ŻUBR" << "ŻUBR";
        QTest::newRow("shorter than a code") << "KOT" << "" << "KOT" << "KOT";
        QTest::newRow("empty") << "" << "" << "" << "";
    }
    void splitMapLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, text);
        const auto split = MapGame::SplitMapLine(line);
        QCOMPARE(split.RegionCode, code);
        QCOMPARE(split.name, name);
        QCOMPARE(split.text, text);
    }

    void descriptionIsCutAt300()
    {
        const QString caption = QStringLiteral("ORZEŁ - ") + QString(400, QLatin1Char('x'));
        const auto split = MapGame::SplitMapLine(QStringLiteral("00000000100 ") + caption);
        QCOMPARE(split.text, caption.left(300));
    }

    // With reading aloud on: the name when the animal appears, the verdict
    // with the description after "Sprawdź"; with it off, nothing.
    void namesAndVerdictsAreReadAloud_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<int>("region");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("right") << true << 5 << QStringList { "Lew", "Doskonale. Żyje na sawannach Afryki." };
        QTest::newRow("wrong") << true << 6
                               << QStringList { "Lew", "Niestety, błędnie. Żyje na sawannach Afryki." };
        QTest::newRow("switch off") << false << 5 << QStringList {};
    }
    void namesAndVerdictsAreReadAloud()
    {
        QFETCH(bool, switchOn);
        QFETCH(int, region);
        QFETCH(QStringList, said);
        Game g({ Lion });
        g.fakes.reading.setSwitch(switchOn);
        g.turn(1);
        g.game.ToggleRegion(region);
        g.game.SprawdzClick();
        QCOMPARE(g.fakes.speech.said, said);
        // F5 repeats the verdict whatever the switch says.
        g.fakes.reading.readAgain();
        QVERIFY(g.fakes.speech.said.last().endsWith(QStringLiteral("Żyje na sawannach Afryki.")));
    }

    void noRegionAnsweredWithNothingMarkedIsRight()
    {
        Game g({ Nowhere });
        g.turn(1);
        g.game.SprawdzClick();
        QCOMPARE(g.game.screen().Podpis, MapGame::Right);
        QCOMPARE(g.fakes.sound.played.size(), 1);
        QCOMPARE(g.fakes.sound.played[0].sound, Sound::Plum);
        QCOMPARE(g.fakes.sound.played[0].mode, SoundMode::Async);
    }

    void rightAnswerKeepsWhiteMarksAndHidesDescription()
    {
        Game g({ Bison });
        g.turn(1);
        QCOMPARE(g.game.screen().Podpis, QStringLiteral("ŻUBR"));
        g.game.ToggleRegion(6);
        g.game.ToggleRegion(9);
        g.game.SprawdzClick();
        QCOMPARE(g.game.screen().Podpis, MapGame::Right);
        QVERIFY(!g.game.screen().descriptionVisible);
        for (int i : { 6, 9 }) {
            QVERIFY(g.frame(i).visible);
            QCOMPARE(g.frame(i).colour, QColor(Qt::white));
        }
        QVERIFY(g.game.screen().nastepnyEnabled && !g.game.screen().sprawdzEnabled);
    }

    void extraMarkTurnsRed()
    {
        Game g({ Bison });
        g.turn(1);
        for (int i : { 6, 9, 1 })
            g.game.ToggleRegion(i);
        g.game.SprawdzClick();
        QCOMPARE(g.game.screen().Podpis, MapGame::Wrong);
        QCOMPARE(g.fakes.sound.played.last().sound, Sound::Plim);
        QCOMPARE(g.fakes.sound.played.last().mode, SoundMode::Async);
        QCOMPARE(g.frame(1).colour, QColor(Qt::red));
        QCOMPARE(g.frame(6).colour, QColor(Qt::white));
        QCOMPARE(g.frame(9).colour, QColor(Qt::white));
        for (int i = 1; i <= RegionCount; ++i)
            QVERIFY(g.frame(i).colour != QColor(Qt::yellow));
        QVERIFY(g.game.screen().descriptionVisible);
        QCOMPARE(g.game.screen().MText, QStringLiteral("ŻUBR - Największy ssak lądowy Europy."));
    }

    void missedRegionTurnsYellow()
    {
        Game g({ Bison });
        g.turn(1);
        g.game.ToggleRegion(6);
        g.game.SprawdzClick();
        QCOMPARE(g.game.screen().Podpis, MapGame::Wrong);
        QVERIFY(g.frame(9).visible);
        QCOMPARE(g.frame(9).colour, QColor(Qt::yellow));
        QCOMPARE(g.frame(6).colour, QColor(Qt::white));
        QVERIFY(!g.frame(1).visible); // neither marked nor recorded: no frame
    }

    // A wrong verdict for an animal of "Lądy całej Ziemi" alone says why
    // Poland or a continent was wrong; nothing else gets the rule.
    void wholeEarthRuleComesWithAWrongVerdict_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<bool>("rule");
        QTest::newRow("cow marked in Poland too") << Cow << QList<int> { 9, 10 } << true;
        QTest::newRow("cow marked in Europe") << Cow << QList<int> { 6 } << true;
        QTest::newRow("cow right") << Cow << QList<int> { 10 } << false;
        QTest::newRow("sparrow, Poland recorded") << Sparrow << QList<int> { 10 } << false;
        QTest::newRow("bison") << Bison << QList<int> { 6 } << false;
    }
    void wholeEarthRuleComesWithAWrongVerdict()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, marked);
        QFETCH(bool, rule);
        Game g({ line });
        g.fakes.reading.setSwitch(true);
        g.turn(1);
        for (int i : marked)
            g.game.ToggleRegion(i);
        g.game.SprawdzClick();
        const MapScreen& s = g.game.screen();
        QCOMPARE(s.MText.contains(MapGame::WholeEarthRule), rule);
        QCOMPARE(g.fakes.speech.said.last().contains(MapGame::WholeEarthRule), rule);
        if (rule) {
            // First, where the memo shows it without scrolling.
            QVERIFY(s.descriptionVisible);
            QVERIFY(s.MText.startsWith(MapGame::WholeEarthRule));
            QVERIFY(s.MText.endsWith(g.game.MapAnimalText));
        }
        // The next animal's description is its own again.
        g.turn(1);
        QVERIFY(!g.game.screen().MText.contains(MapGame::WholeEarthRule));
    }

    void secondClickUnmarks()
    {
        Game g({ Lion });
        g.turn(1);
        g.game.ToggleRegion(5);
        QVERIFY(g.game.Chosen[5] && g.frame(5).visible);
        g.game.ToggleRegion(5);
        QVERIFY(!g.game.Chosen[5] && !g.frame(5).visible);
    }

    void regionClicksIgnoredWhileWaitingAndAfterJudging()
    {
        Game g({ Lion });
        g.game.ToggleRegion(5); // waiting
        QVERIFY(!g.game.Chosen[5] && !g.frame(5).visible);
        g.turn(1);
        g.game.ToggleRegion(5);
        g.game.SprawdzClick();
        g.game.ToggleRegion(1); // answered
        g.game.ToggleRegion(5);
        QVERIFY(!g.game.Chosen[1] && g.game.Chosen[5]);
        g.game.SprawdzClick(); // once per turn
        QCOMPARE(g.fakes.sound.played.size(), 1);
    }

    void newTurnClearsMarks()
    {
        Game g({ Lion, Bison });
        g.turn(1);
        g.game.ToggleRegion(1);
        g.game.SprawdzClick();
        g.turn(2);
        for (int i = 1; i <= RegionCount; ++i) {
            QVERIFY(!g.frame(i).visible);
            QVERIFY(!g.game.Chosen[i]);
            QCOMPARE(g.game.LivesIn[i], i == 6 || i == 9);
        }
        QVERIFY(!g.game.screen().descriptionVisible);
        QVERIFY(!g.game.screen().nastepnyEnabled && g.game.screen().sprawdzEnabled);
    }

    void showingAgainMidTurnWaits()
    {
        Game g({ Lion });
        g.turn(1);
        g.game.ToggleRegion(2);
        g.game.FormShow();
        QCOMPARE(g.game.screen().Podpis, QStringLiteral("Wybierz \"Następny\""));
        QCOMPARE(g.game.screen().Podpis.size(), 18);
        QVERIFY(!g.frame(2).visible);
        QVERIFY(!g.game.screen().sprawdzEnabled && g.game.screen().nastepnyEnabled);
        g.game.ToggleRegion(3);
        QVERIFY(!g.game.Chosen[3]);
    }

    void noPictureSetChangesNothing()
    {
        Game g({});
        const MapScreen before = g.game.screen();
        const auto r = g.game.BeginTurn({});
        QVERIFY(!r.ok());
        QCOMPARE(r.error().message, NoPictureSetText);
        QCOMPARE(g.game.screen().Podpis, before.Podpis);
        QVERIFY(!g.game.RegionsOpen);
    }

    void shortLineStillPlays()
    {
        Game g({ QStringLiteral("KOT") });
        g.turn(1);
        QCOMPARE(g.game.screen().Podpis, QStringLiteral("KOT"));
        g.game.SprawdzClick();
        QCOMPARE(g.game.screen().Podpis, MapGame::Right); // no region recorded, none marked
    }

    // The teacher's results: the regions marked where the animal does not
    // live and those it lives in that were missed, by name.
    void finishedTurnsAreRecordedForTheTeacher()
    {
        Game g({ Lion, Bison });
        g.fakes.results.on = true;
        g.turn(2);
        g.fakes.results.now += 7000;
        g.game.ToggleRegion(6); // Europa: right
        g.game.ToggleRegion(7); // Australia: wrong; Polska missed
        g.game.SprawdzClick();
        g.game.SprawdzClick(); // a second press records nothing more
        QCOMPARE(g.fakes.results.recorded.size(), 1);
        const ResultRecord r = g.fakes.results.recorded[0];
        QCOMPARE(r.kind, ResultKind::Continents);
        QCOMPARE(r.animal, QStringLiteral("ŻUBR"));
        QVERIFY(!r.solved);
        QCOMPARE(r.regionsWrong, QStringList { QStringLiteral("Australia") });
        QCOMPARE(r.regionsMissed, QStringList { QStringLiteral("Polska") });
        QCOMPARE(r.gameSeconds, std::optional<double>(7.0));

        g.turn(1);
        g.game.ToggleRegion(5);
        g.game.SprawdzClick();
        QCOMPARE(g.fakes.results.recorded.size(), 2);
        QVERIFY(g.fakes.results.recorded[1].solved);
        QVERIFY(g.fakes.results.recorded[1].regionsWrong.isEmpty() && g.fakes.results.recorded[1].regionsMissed.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestMapGame)
#include "tst_map_game.moc"
