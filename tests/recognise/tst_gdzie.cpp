// SPDX-License-Identifier: GPL-3.0-or-later
// The recognition game's rules: the cover and its start tiles, uncovering at
// a cost, the answer, the grades and the loss, all without a display.

#include "activities/recognise/AnimalCover.h"
#include "activities/recognise/AnimalGame.h"
#include "activities/puzzle/PictureChoice.h"
#include "data/Random.h"
#include "puzzle/PictureFixture.h"
#include "support/Fakes.h"

#include <QtTest>
#include <optional>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
namespace gz = lumora::gdzie;

namespace {

struct RecordingAnimalScreen final : AnimalScreen {
    std::optional<QString> Nazwa, NazwaEdit, NrEdit;
    std::optional<bool> Nastepny, NrBut;
    std::optional<int> Postep;
    int focused = 0;
    int calls = 0;

    void setNazwa(const QString& t) override { Nazwa = t; ++calls; }
    void setNazwaEdit(const QString& t) override { NazwaEdit = t; ++calls; }
    void focusNazwaEdit() override { ++focused; ++calls; }
    void setNrEdit(const QString& t) override { NrEdit = t; ++calls; }
    void setNastepnyEnabled(bool e) override { Nastepny = e; ++calls; }
    void setNrButEnabled(bool e) override { NrBut = e; ++calls; }
    void setPostep(int p) override { Postep = p; ++calls; }
    void coverChanged(const QRect&) override { ++calls; }
};

struct Rig : PictureGameParts {
    RecordingAnimalScreen screen;
    AnimalGame game;

    explicit Rig(int textCount = 20, std::uint32_t seed = 1)
        : PictureGameParts(textCount, seed)
        , game(screen, set, SetPicture, random, services)
    {
    }
};

QSet<int> startTiles(const AnimalGame& game)
{
    QSet<int> tiles;
    for (int i = 1; i <= 6; ++i)
        tiles.insert(game.StartTiles(i));
    return tiles;
}

bool showsTile(const AnimalGame& game, const QImage& picture, int tile)
{
    return game.cover().copy(gz::tileOnCover(tile))
        == picture.convertToFormat(QImage::Format_RGB32).copy(gz::tileInPicture(tile));
}

bool isGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != gz::CoverGrey)
                return false;
        }
    }
    return true;
}

// Clicks the middle of tile t.
void clickTile(AnimalGame& game, int tile)
{
    const QPoint c = gz::tileOnCover(tile).center();
    game.Rys1Click(c.x(), c.y());
}

// A tile that did not start uncovered.
int coveredTile(const AnimalGame& game)
{
    int t = 0;
    while (startTiles(game).contains(t))
        ++t;
    return t;
}

} // namespace

class TestGdzie : public QObject {
    Q_OBJECT
private slots:
    void startTilesAreSixDistinctAndNeverTheLast()
    {
        bool zeroInALaterGame = false;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            Rig rig(20, seed);
            for (int i = 1; i <= 6; ++i)
                QCOMPARE(rig.game.StartTiles(i), 0); // before the first game
            rig.game.PickStartTiles();
            QSet<int> first = startTiles(rig.game);
            QCOMPARE(first.size(), 6);
            QVERIFY(!first.contains(63));
            QVERIFY2(!first.contains(0), qPrintable(u"seed %1"_s.arg(seed)));
            for (int t : first)
                QVERIFY(t >= 1 && t <= 62);

            rig.game.PickStartTiles();
            const QSet<int> second = startTiles(rig.game);
            QCOMPARE(second.size(), 6);
            QVERIFY(!second.contains(63));
            zeroInALaterGame = zeroInALaterGame || second.contains(0);
        }
        // Tile 0 is kept out only while the slots still hold their first zeros.
        QVERIFY(zeroInALaterGame);
    }

    void gameStartsCoveredWithSixTilesOpen()
    {
        Rig rig;
        QVERIFY(rig.game.FormShow().ok());
        QCOMPARE(rig.set.loaded.size(), 1);
        const int n = rig.set.loaded.first();
        QCOMPARE(rig.game.AnimalNumber(), n);
        QCOMPARE(rig.game.AnimalName(), u"ZWIERZĘ%1"_s.arg(n));
        QCOMPARE(rig.screen.NrEdit, std::optional(QString::number(n)));
        QCOMPARE(rig.screen.NazwaEdit, std::optional(u"Tu wpisz nazwę"_s));
        QCOMPARE(rig.screen.Nazwa, std::optional(QString()));
        QCOMPARE(rig.screen.Postep, std::optional(100));
        QCOMPARE(rig.screen.Nastepny, std::optional(true));
        QCOMPARE(rig.screen.NrBut, std::optional(true));
        QCOMPARE(rig.game.AnimalScore(), 50);
        QVERIFY(!rig.game.AnimalOver());

        const QSet<int> open = startTiles(rig.game);
        for (int t = 0; t < 64; ++t) {
            // What the cover's cursor tells a pupil who listens.
            QCOMPARE(rig.game.isUncovered(t), open.contains(t));
            if (open.contains(t))
                QVERIFY(showsTile(rig.game, rig.SetPicture, t));
            else
                QVERIFY2(isGrey(rig.game.cover().copy(gz::tileOnCover(t))), qPrintable(QString::number(t)));
        }
        // The cover's outline runs along the left, top and right edges.
        const QImage& cover = rig.game.cover();
        QCOMPARE(cover.pixel(0, 0), gz::CoverOutline);
        QCOMPARE(cover.pixel(0, 256), gz::CoverOutline);
        QCOMPARE(cover.pixel(385, 256), gz::CoverOutline);
        QCOMPARE(cover.pixel(200, 0), gz::CoverOutline);
    }

    void hitTesting_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("tile");
        QTest::newRow("first picture pixel") << QPoint(1, 1) << 0;
        QTest::newRow("left outline") << QPoint(0, 10) << -1;
        QTest::newRow("top outline") << QPoint(10, 0) << -1;
        QTest::newRow("last pixel of tile 0") << QPoint(48, 32) << 0;
        QTest::newRow("first pixel of tile 1") << QPoint(49, 1) << 1;
        QTest::newRow("first pixel of tile 8") << QPoint(1, 33) << 8;
        QTest::newRow("right edge of tile 7") << QPoint(384, 1) << 7;
        QTest::newRow("right outline") << QPoint(385, 1) << -1;
        QTest::newRow("last picture pixel") << QPoint(384, 256) << 63;
        QTest::newRow("below the picture") << QPoint(384, 257) << -1;
        QTest::newRow("bottom of tile 56") << QPoint(1, 256) << 56;
        QTest::newRow("negative") << QPoint(-3, -3) << -1;
    }
    void hitTesting()
    {
        QFETCH(QPoint, point);
        QFETCH(int, tile);
        QCOMPARE(gz::tileAt(point.x(), point.y()), tile);

        Rig rig;
        rig.game.FormShow();
        rig.game.Rys1Click(point.x(), point.y());
        QCOMPARE(rig.game.AnimalScore(), tile < 0 ? 50 : 49);
        if (tile >= 0)
            QVERIFY(showsTile(rig.game, rig.SetPicture, tile));
    }

    void uncoveringCostsAPoint()
    {
        Rig rig;
        rig.game.FormShow();
        const int t = coveredTile(rig.game);
        QVERIFY(!showsTile(rig.game, rig.SetPicture, t));
        rig.game.CheckAnswer(u"KOT"_s);
        QCOMPARE(rig.screen.Nazwa, std::optional(u"NIESTETY NIE"_s));

        QVERIFY(!rig.game.isUncovered(t));
        clickTile(rig.game, t);
        QVERIFY(showsTile(rig.game, rig.SetPicture, t));
        QVERIFY(rig.game.isUncovered(t));
        QCOMPARE(rig.game.AnimalScore(), 48);
        QCOMPARE(rig.game.AnimalTries(), 2);
        QCOMPARE(rig.screen.Postep, std::optional(90));
        QCOMPARE(rig.screen.Nazwa, std::optional(QString())); // the click clears "NIESTETY NIE"
        QCOMPARE(rig.screen.focused, 1);

        // An open tile costs the same and the picture stays as it is.
        const QImage before = rig.game.cover();
        clickTile(rig.game, t);
        QCOMPARE(rig.game.cover(), before);
        QCOMPARE(rig.game.AnimalScore(), 47);
        QCOMPARE(rig.game.AnimalTries(), 3);
    }

    void answerIsComparedExactly_data()
    {
        QTest::addColumn<QString>("suffix"); // appended to the right name
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << QString() << true;
        QTest::newRow("trailing space") << u" "_s << false;
        QTest::newRow("extra letter") << u"A"_s << false;
    }
    void answerIsComparedExactly()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, right);
        Rig rig;
        rig.game.FormShow();
        rig.game.CheckAnswer(rig.game.AnimalName() + suffix);
        QCOMPARE(rig.game.AnimalOver(), right);
        QCOMPARE(rig.game.AnimalScore(), right ? 50 : 49);
        QCOMPARE(rig.sounds(), QList<Sound> { right ? Sound::Plum : Sound::Plim });
    }

    // The name the pupil must type is read as in the continents game: " - "
    // ends it, so a hyphen may be part of it; without " - " the first "-"
    // ends it.
    void nameWithAHyphen_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("hyphen inside the name") << u"LIS-FENEK - lis pustynny"_s << u"LIS-FENEK"_s << u"LIS"_s;
        QTest::newRow("no \" - \" in the caption") << u"LIS-pustynny"_s << u"LIS"_s << u"LIS-PUSTYNNY"_s;
    }
    void nameWithAHyphen()
    {
        QFETCH(QString, caption);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        Rig rig;
        rig.set.texts[6] = QString(11, u'0') + u' ' + caption;
        rig.game.NrButClick(u"7"_s);
        QCOMPARE(rig.game.AnimalName(), right);
        rig.game.CheckAnswer(wrong);
        QVERIFY(!rig.game.AnimalOver());
        rig.game.CheckAnswer(right);
        QVERIFY(rig.game.AnimalOver());
        QCOMPARE(rig.sounds(), (QList<Sound> { Sound::Plim, Sound::Plum }));
    }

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
        QCOMPARE(rig.fakes.speech.said,
            (QStringList { u"Niestety nie"_s, u"Prób 1 - Fantastycznie. Zwierzę7. opis 7"_s }));

        rig.game.NrButClick(u"3"_s);
        for (int i = 0; i < 21; ++i)
            rig.game.CheckAnswer(u"KOT"_s);
        QVERIFY(rig.game.AnimalOver());
        QCOMPARE(rig.fakes.speech.said.last(), u"Niestety - nie udało się. Zwierzę3. opis 3"_s);
    }

    void wrongAnswersOfOtherKinds()
    {
        Rig rig;
        rig.game.FormShow();
        for (const QString& wrong : { AnimalGame::AnswerPrompt, rig.game.AnimalName().toLower(),
                 u" "_s + rig.game.AnimalName(), QString() })
            rig.game.CheckAnswer(wrong);
        QCOMPARE(rig.game.AnimalScore(), 46);
        QCOMPARE(rig.screen.Nazwa, std::optional(u"NIESTETY NIE"_s));
        QVERIFY(!rig.game.AnimalOver());
    }

    void grades_data()
    {
        QTest::addColumn<int>("penalties");
        QTest::addColumn<bool>("byAnswer");
        QTest::addColumn<QString>("grade");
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
        QCOMPARE(rig.game.AnimalTries(), penalties);
        QVERIFY(!rig.game.AnimalOver());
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
        rig.game.NrButClick(u"7"_s);
        QCOMPARE(rig.game.AnimalNumber(), 7);
        QCOMPARE(rig.screen.NrBut, std::optional(false));
        QCOMPARE(rig.screen.Nastepny, std::optional(false));
        for (int i = 0; i < 20; ++i)
            clickTile(rig.game, 10);
        QCOMPARE(rig.game.AnimalScore(), 30);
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
        QVERIFY(!rig.sounds().contains(Sound::Plum));
        for (int t = 0; t < 64; ++t)
            QVERIFY(showsTile(rig.game, rig.SetPicture, t));

        // A finished game takes neither clicks nor answers.
        rig.game.Rys1Click(100, 100);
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
        const QSet<int> before = startTiles(rig.game);
        for (int t = 0; t < 64; ++t)
            QVERIFY(rig.game.isUncovered(t)); // the whole picture is shown

        QVERIFY(rig.game.NastepnyClick().ok());
        QVERIFY(!rig.game.AnimalOver());
        QCOMPARE(rig.game.AnimalScore(), 50);
        QCOMPARE(rig.game.AnimalTries(), 0);
        QCOMPARE(rig.screen.Postep, std::optional(100));
        QCOMPARE(rig.screen.Nazwa, std::optional(QString()));
        QCOMPARE(rig.screen.NazwaEdit, std::optional(AnimalGame::AnswerPrompt));
        QCOMPARE(rig.screen.Nastepny, std::optional(false));
        QCOMPARE(rig.screen.NrBut, std::optional(false));
        QCOMPARE(rig.screen.NrEdit, std::optional(QString::number(rig.game.AnimalNumber())));
        const QSet<int> open = startTiles(rig.game);
        QVERIFY(open != before);
        for (int t = 0; t < 64; ++t)
            QCOMPARE(rig.game.isUncovered(t), open.contains(t));
        for (int t = 0; t < 64; ++t)
            QCOMPARE(showsTile(rig.game, rig.SetPicture, t), open.contains(t));
    }

    void numberBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("takesTyped");
        QTest::addColumn<bool>("boxShowsNumber");
        QTest::newRow("in range") << u"12"_s << true << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("99") << u"99"_s << false << true;
        QTest::newRow("0") << u"0"_s << false << true;
        QTest::newRow("00") << u"00"_s << false << true;
    }
    void numberBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, takesTyped);
        QFETCH(bool, boxShowsNumber);
        Rig rig(16, 4);
        rig.screen.NrEdit = typed;
        QVERIFY(rig.game.NrButClick(typed).ok());
        const int n = rig.game.AnimalNumber();
        QVERIFY(n >= 1 && n <= 16);
        QCOMPARE(rig.set.loaded, QList<int> { n });
        if (takesTyped)
            QCOMPARE(n, typed.toInt());
        QCOMPARE(rig.screen.NrEdit, std::optional(boxShowsNumber ? QString::number(n) : typed));
    }

    void noPictureSetOnlyTellsThePupil()
    {
        Rig rig(0);
        const QImage cover = rig.game.cover();
        QVERIFY(rig.game.FormShow().ok());
        QVERIFY(rig.game.NastepnyClick().ok());
        QVERIFY(rig.game.NrButClick(u"3"_s).ok());
        QCOMPARE(rig.fakes.boxes.shown.size(), 3);
        for (const auto& box : rig.fakes.boxes.shown)
            QCOMPARE(box.first, NoPictureSetText);
        QCOMPARE(rig.screen.calls, 0);
        QVERIFY(rig.set.loaded.isEmpty());
        QCOMPARE(rig.game.cover(), cover);
        // No game runs, so the cover takes no clicks.
        rig.game.Rys1Click(100, 100);
        rig.game.CheckAnswer(QString());
        QCOMPARE(rig.game.AnimalScore(), 50);
        QCOMPARE(rig.screen.calls, 0);
    }

    void failedLoadStopsTheStart()
    {
        Rig rig;
        rig.game.FormShow();
        rig.game.CheckAnswer(rig.game.AnimalName());
        rig.set.failLoads = true;
        QVERIFY(!rig.game.NastepnyClick().ok());
        // The cover went on before the load; the finished game stays finished.
        QVERIFY(isGrey(rig.game.cover().copy(gz::tileOnCover(63))));
        QVERIFY(rig.game.AnimalOver());
        QCOMPARE(rig.screen.Nastepny, std::optional(true));
    }

    // The teacher's results: the animal, whether it was named, and the tiles
    // the pupil paid to uncover.
    void finishedGamesAreRecordedForTheTeacher()
    {
        Rig rig;
        rig.fakes.results.on = true;
        rig.game.FormShow();
        rig.fakes.results.now += 12000;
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
        while (rig.fakes.results.recorded.size() == 1)
            rig.game.CheckAnswer(u"KOT"_s);
        QCOMPARE(rig.fakes.results.recorded.size(), 2);
        QVERIFY(!rig.fakes.results.recorded[1].solved);
        QCOMPARE(rig.fakes.results.recorded[1].tilesUncovered, std::optional<int>(0));

        Rig off;
        off.game.FormShow();
        off.game.CheckAnswer(off.game.AnimalName());
        QVERIFY(off.fakes.results.recorded.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestGdzie)
#include "tst_gdzie.moc"
