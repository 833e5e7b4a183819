// SPDX-License-Identifier: GPL-3.0-or-later
// The recognition game's rules without a display: the cover and its start
// tiles, uncovering at a cost, the answer, the number box and a set without
// pictures.

#include "AnimalRig.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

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
};

QTEST_APPLESS_MAIN(TestGdzie)
#include "tst_gdzie.moc"
