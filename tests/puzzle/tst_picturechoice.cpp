// The picture choice shared by the picture games: the random draw, the name
// of a caption line and the number box.

#include "activities/puzzle/PictureChoice.h"
#include "data/Random.h"

#include <QMap>
#include <QtTest>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

using Counts = QMap<int, int>;

class TestPictureChoice : public QObject {
    Q_OBJECT
private slots:
    void drawOverAllValues_data()
    {
        QTest::addColumn<int>("textCount");
        QTest::addColumn<Counts>("expected");

        // 20 lines: 1..19, picture 17 twice as often (remainders 17 and 0),
        // the last picture never.
        Counts twenty;
        for (int n = 1; n <= 19; ++n)
            twenty[n] = 25;
        twenty[17] = 50;
        QTest::newRow("20 lines") << 20 << twenty;

        // 17 lines: every picture; 500 = 29 * 17 + 7.
        Counts seventeen;
        for (int n = 1; n <= 17; ++n)
            seventeen[n] = n <= 7 ? 30 : 29;
        QTest::newRow("17 lines") << 17 << seventeen;

        // 16 lines: 500 = 31 * 16 + 4. The 31 zero remainders cannot name
        // picture 17 of a set that ends at 16; they name the last picture.
        Counts sixteen;
        for (int n = 1; n <= 16; ++n)
            sixteen[n] = n <= 4 ? 32 : 31;
        QTest::newRow("16 lines") << 16 << sixteen;

        QTest::newRow("1 line") << 1 << Counts { { 1, 500 } };
    }
    void drawOverAllValues()
    {
        QFETCH(int, textCount);
        QFETCH(Counts, expected);
        Counts seen;
        for (int r = 1; r <= 500; ++r)
            ++seen[pictureNumberForDraw(r, textCount)];
        QCOMPARE(seen, expected);
    }

    void emptySetNamesNoPicture()
    {
        Random random(Random::Seeding::Fixed, 5);
        for (int r : { 1, 17, 500 })
            QCOMPARE(pictureNumberForDraw(r, 0), 0);
        QCOMPARE(RandomPictureNumber(random, 0), 0);
    }

    void randomDrawFollowsTheGenerator()
    {
        // The same seeded generator, drawn by hand, predicts every number.
        Random game(Random::Seeding::Fixed, 11), check(Random::Seeding::Fixed, 11);
        for (int i = 0; i < 200; ++i) {
            const int r = check.random(500) + 1;
            QCOMPARE(RandomPictureNumber(game, 20), pictureNumberForDraw(r, 20));
        }
    }

    void pictureName_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        const QString code = QStringLiteral("AF.EU.AS.00");
        QTest::newRow("name and description") << code + u" LEW - duży kot sawanny"_s << u"LEW"_s;
        QTest::newRow("name of two words") << code + u" ŻUBR EUROPEJSKI - żyje w puszczy"_s << u"ŻUBR EUROPEJSKI"_s;
        QTest::newRow("hyphen inside the name") << code + u" KOZA-ŚRUBOROGA - opis"_s << u"KOZA-ŚRUBOROGA"_s;
        QTest::newRow("description with hyphens") << code + u" SOWA - ptak - drapieżny"_s << u"SOWA"_s;
        QTest::newRow("no separator") << code + u" JEŻ"_s << u"JEŻ"_s;
        QTest::newRow("no \" - \": the first hyphen ends the name") << code + u" JEŻ-opis"_s << u"JEŻ"_s;
        QTest::newRow("no \" - \": blank before the hyphen dropped") << code + u" JEŻ -opis"_s << u"JEŻ"_s;
        QTest::newRow("line of 12 characters") << code + u" "_s << code + u" "_s;
        QTest::newRow("shorter than 12") << u"KRET"_s << u"KRET"_s;
        QTest::newRow("empty line") << QString() << QString();
    }
    void pictureName()
    {
        QFETCH(QString, line);
        QFETCH(QString, name);
        const QStringList texts { u"00000000000 PIERWSZY - opis"_s, line };
        QCOMPARE(PictureName(texts, 2), name);
    }

    void pictureNameOutsideTheListIsEmpty()
    {
        const QStringList texts { u"00000000000 LIS - opis"_s };
        QCOMPARE(PictureName(texts, 1), u"LIS"_s);
        QCOMPARE(PictureName(texts, 0), QString());
        QCOMPARE(PictureName(texts, 2), QString());
        QCOMPARE(PictureName({}, 1), QString());
    }

    void numberBoxKeyFilter_data()
    {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("passes");
        QTest::newRow("0") << QChar(u'0') << true;
        QTest::newRow("9") << QChar(u'9') << true;
        QTest::newRow("backspace") << QChar(8) << true;
        QTest::newRow("bell") << QChar(7) << true;
        QTest::newRow("Enter") << QChar(13) << false;
        QTest::newRow("letter") << QChar(u'a') << false;
        QTest::newRow("minus") << QChar(u'-') << false;
        QTest::newRow("space") << QChar(u' ') << false;
        QTest::newRow("Polish letter") << QChar(u'ą') << false;
        QTest::newRow("Arabic-Indic digit") << QChar(0x0663) << false;
    }
    void numberBoxKeyFilter()
    {
        QFETCH(QChar, typed);
        QFETCH(bool, passes);
        QCOMPARE(lumora::numberBoxKeyFilter(typed), passes ? typed : QChar());
    }

    void numberBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken"); // the typed number itself
        QTest::addColumn<bool>("showInBox");
        QTest::newRow("in range") << u"5"_s << true << false;
        QTest::newRow("last picture") << u"20"_s << true << false;
        QTest::newRow("leading zero") << u"07"_s << true << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("beyond the set") << u"99"_s << false << true;
        QTest::newRow("21") << u"21"_s << false << true;
        QTest::newRow("0") << u"0"_s << false << true;
        QTest::newRow("00") << u"00"_s << false << true;
    }
    void numberBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(bool, showInBox);
        Random random(Random::Seeding::Fixed, 3), check(Random::Seeding::Fixed, 3);
        const NumberBoxChoice choice = pictureFromNumberBox(text, random, 20);
        const int expected = taken ? text.toInt() : pictureNumberForDraw(check.random(500) + 1, 20);
        QCOMPARE(choice.number, expected);
        QCOMPARE(choice.showInBox, showInBox);
        QVERIFY(choice.number >= 1 && choice.number <= 20);
    }
};

QTEST_APPLESS_MAIN(TestPictureChoice)
#include "tst_picturechoice.moc"
