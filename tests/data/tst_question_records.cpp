// SPDX-License-Identifier: GPL-3.0-or-later
// A set's own quiz questions: the record rules, and the set loader that
// reads "Pytania.txt" beside the captions.
#include "DataTestSupport.h"
#include "ProgramFolder.h"
#include "data/Cp1250.h"
#include "data/PictureData.h"
#include "data/QuestionRecord.h"
#include "data/SetMessages.h"
#include "data/Settings.h"
#include "support/Fakes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

// Checks the rules for a single question record and what the set loader makes of a whole file of
// them. The record tests pass strings straight to questionRecordProblem, splitQuestionRecord and
// questionRecord. The loader tests pack members into archives in memory, write them into a
// ProgramFolder and compare PictureData's SetQuestions with the list that went in. Sets have to be
// added before start(), which opens the folder. A test that moves SetIndex afterwards calls
// LoadSetTexts to read the newly chosen set.
QStringList numberedQuestions(int n, const QString& stem = QStringLiteral("Ptak"))
{
    QStringList out;
    // The number keeps the records distinct and the key runs 2, 3, 1 over and over: i = 1 gives 1
    // % 3 + 1 = 2, i = 3 gives 1.
    for (int i = 1; i <= n; ++i)
        out.append(QStringLiteral("%1 %2?*tak*nie*nie wiem*%3").arg(stem).arg(i).arg(i % 3 + 1));
    return out;
}

// Passes the bytes on as they are, so a test can pack a question file with broken records in it.
QByteArray archive(const QList<QPair<QString, QByteArray>>& members)
{
    PakWriter pak;
    for (const auto& [name, bytes] : members)
        (void)pak.add(name, bytes);
    return pak.build();
}

// One sound caption, enough to make TextCount 1 in the tests that are about the questions.
const QString kCaption = QStringLiteral("10000000000 LIS - ssak drapieżny");

} // namespace

class TestQuestionRecords : public QObject {
    Q_OBJECT
private slots:
    void recordProblems_data()
    {
        QTest::addColumn<QString>("record");
        // The reason is matched as a part of the message, so a row may quote just the piece that
        // matters.
        QTest::addColumn<QString>("reason"); // a piece of the reason; empty: sound
        QTest::newRow("sound") << "Który ptak nie lata?*struś*wróbel*sikora*1" << "";
        // The blank field is answer 3 while the key names answer 1: a wrong answer may be empty,
        // the right one may not.
        QTest::newRow("empty answer") << "Ile nóg ma ptak?*2*4*  *1" << "";
        // 192 letters and the 8 characters of "*a*b*c*1" make 200, the longest record accepted;
        // the row with 193 is the first one over.
        QTest::newRow("exactly 200") << QString(192, u'x') + "*a*b*c*1" << "";
        QTest::newRow("missing field") << "Ile nóg ma ptak?*2*4*1" << "brakuje pola: jest 4 z 5";
        QTest::newRow("no star") << "Ile nóg ma ptak" << "brakuje pola: jest 1 z 5";
        // A star can't be escaped: this line splits into six fields, one more than a record has.
        QTest::newRow("star inside") << "Ile to 2*2?*4*5*6*1" << "znak „*” wewnątrz pola";
        QTest::newRow("key 4") << "Pytanie?*a*b*c*4" << "„4” nie jest 1, 2 ani 3";
        QTest::newRow("key empty") << "Pytanie?*a*b*c*" << "„” nie jest 1, 2 ani 3";
        // Blanks around a field are dropped, the key's too.
        QTest::newRow("key with blank") << "Pytanie?*a*b*c*2 " << "";
        // The same fields as in "empty answer", but the key now points at the blank one.
        QTest::newRow("empty right answer") << "Ile nóg ma ptak?*2*4*  *3" << "dobra odpowiedź (3) jest pusta";
        // What a pupil would see as a box or as other letters.
        QTest::newRow("bell") << "Ile nóg\a ma ptak?*2*4*6*1" << "znak sterujący 0x07 w pytaniu, po „Ile nóg”";
        QTest::newRow("tab in an answer") << "Ile nóg ma ptak?*2\t*4*6*1" << "znak sterujący 0x09 w odpowiedzi 1";
        // These five bytes stand for no character in Windows-1250. The message has to name the
        // byte, so its value must survive decodeCp1250. The uchar casts matter where char is
        // signed: without them 0x81 would print as a negative number, FFFFFF81.
        for (const char byte : { '\x81', '\x83', '\x88', '\x90', '\x98' })
            QTest::addRow("byte 0x%02X", uchar(byte))
                << decodeCp1250(QByteArray("Ile n") + byte + "g ma ptak?*2*4*6*1")
                << QStringLiteral("bajt 0x%1 w pytaniu, po „Ile n”, nie oznacza w Windows-1250 żadnego znaku")
                       .arg(QString::number(uchar(byte), 16).toUpper());
        // The UTF-8 bytes are read as Windows-1250, which gives legal but wrong letters: "ż" is C5
        // BC and turns into "ĹĽ".
        QTest::newRow("UTF-8 line") << decodeCp1250(QStringLiteral("Gdzie żyje żubr?*w puszczy*w morzu*w górach*1").toUtf8())
                                    << "wiersz zapisano w UTF-8";
        // In Windows-1250 "ÓŁ" is D3 A3, which is also a well-formed UTF-8 pair. Finding such a
        // pair is therefore not enough to call a line UTF-8.
        QTest::newRow("capitals that are UTF-8 bytes too") << "STÓŁ CZY NÓŻ?*stół*nóż*łyżka*1" << "";
        QTest::newRow("no question") << " *a*b*c*2" << "brak pytania";
        QTest::newRow("201 characters") << QString(193, u'x') + "*a*b*c*1" << "za długie: 201 znaków";
        QTest::newRow("not in 1250") << "Co znaczy 鳥?*ptak*ryba*kot*1" << "nie istnieje w kodowaniu Windows-1250";
    }
    void recordProblems()
    {
        // An empty reason can't go through contains(), which is true for an empty string; sound
        // rows need the message itself to be empty.
        QFETCH(QString, record);
        QFETCH(QString, reason);
        const QString got = questionRecordProblem(record);
        if (reason.isEmpty())
            QVERIFY2(got.isEmpty(), qPrintable(got));
        else
            QVERIFY2(got.contains(reason), qPrintable(got));
    }

    void splitAndJoinRoundTrip()
    {
        // The third answer is empty on purpose: it must stay in the record as "**", or the key
        // would move up into its place.
        const QuestionFields f { QStringLiteral("Gdzie zimują bociany?"),
            { QStringLiteral("w Afryce"), QStringLiteral("w Polsce"), QString() }, 1 };
        const QString record = questionRecord(f);
        QCOMPARE(record, QStringLiteral("Gdzie zimują bociany?*w Afryce*w Polsce**1"));
        QCOMPARE(splitQuestionRecord(record), std::optional<QuestionFields>(f));
        // Five fields, so the count is right; it is the key 7 that makes the split return nothing.
        QVERIFY(!splitQuestionRecord(QStringLiteral("a*b*c*d*7")).has_value());
    }

    // The set's questions come in beside its captions, sound records only.
    void setWithPicturesAndQuestions()
    {
        ProgramFolder f;
        QStringList lines = numberedQuestions(11);
        // Two fields where five are needed, put between the third and fourth sound record: the
        // loader has to go on reading after a bad line.
        lines.insert(3, QStringLiteral("zły wiersz*bez klucza"));
        f.addSet("Ptaki z wycieczki.dat", archive({ { "Teksty.txt", cp1250Lines({ kCaption }) },
                                            { "Im1.jpg", sampleJpeg(QSize(384, 256), Qt::red) },
                                            { QuestionsMember, cp1250Lines(lines) } }));
        f.start();
        // Leaving a record out is silent; no box comes up for it.
        QVERIFY(f.boxes.shown.isEmpty());
        QCOMPARE(f.data.TextCount, 1);
        QCOMPARE(f.data.SetQuestions, numberedQuestions(11));
        // The set's name is its file name without ".dat".
        QCOMPARE(f.data.currentSetName(), QStringLiteral("Ptaki z wycieczki"));
    }

    // Records the quiz would show garbled never reach it, as the caption
    // checks keep such text from the pupils.
    void garbledRecordsAreLeftOut()
    {
        ProgramFolder f;
        QByteArray bytes = cp1250Lines(numberedQuestions(10));
        // 0xf3 is "ó" in Windows-1250, so here the control character alone spoils the record.
        bytes += "Ile n\xf3g ma \x07ptak?*2*4*6*1\r\n";
        bytes += "Ile n\x81g ma ptak?*2*4*6*1\r\n";
        // One UTF-8 line in a Windows-1250 file: records are judged one by one, and the ten before
        // it stay.
        bytes += QStringLiteral("Gdzie żyje żubr?*w puszczy*w morzu*w górach*1\r\n").toUtf8();
        bytes += "Ile n\xf3g ma kot?*2*4*  *3\r\n";
        bytes += "Ile n\xf3g ma pies?*2*4*6*2 \r\n";
        f.addSet("a.dat", archive({ { "Teksty.txt", cp1250Lines({ kCaption }) },
                                   { "Im1.jpg", sampleJpeg(QSize(384, 256), Qt::red) }, { QuestionsMember, bytes } }));
        f.start();
        // The record with a blank after its key is sound and is kept as written, blank included.
        QCOMPARE(f.data.SetQuestions, numberedQuestions(10) << QStringLiteral("Ile nóg ma pies?*2*4*6*2 "));
    }

    // A set of questions without pictures is chosen like any other; the
    // picture games then say the set has no pictures.
    void setOfQuestionsOnly_data()
    {
        QTest::addColumn<bool>("emptyCaptionFile");
        QTest::newRow("no caption file") << false;
        QTest::newRow("empty caption file") << true;
    }
    void setOfQuestionsOnly()
    {
        QFETCH(bool, emptyCaptionFile);
        ProgramFolder f;
        // The stem "Żaba" tells these records from those of other lists.
        QList<QPair<QString, QByteArray>> members { { QuestionsMember, cp1250Lines(numberedQuestions(12, "Żaba")) } };
        if (emptyCaptionFile)
            members.append({ "Teksty.txt", QByteArray() });
        // An ordinary set comes first, so that start() has a usable one and b.dat is reached by
        // choosing it.
        f.addSet("a.dat", archive({ { "Teksty.txt", cp1250Lines({ kCaption }) }, { "Im1.jpg", sampleJpeg(QSize(384, 256), Qt::red) } }));
        f.addSet("b.dat", archive(members));
        f.start();
        f.settings.SetIndex = 1;
        QVERIFY(f.data.LoadSetTexts());
        QVERIFY(f.boxes.shown.isEmpty());
        // Loading succeeds with no captions at all. What tells the picture games to stay away is
        // unusableSetText, not the return value.
        QCOMPARE(f.data.TextCount, 0);
        QCOMPARE(f.data.SetQuestions.size(), 12);
        QVERIFY(f.data.SetQuestions.first().startsWith(QStringLiteral("Żaba 1?")));
        QCOMPARE(f.data.unusableSetText(), questionsOnlySetText("b.dat"));
    }

    // A set that can't be used keeps the previous set's questions, as it
    // keeps its captions; a set without questions has none.
    void questionsFollowTheCurrentSet()
    {
        ProgramFolder f;
        f.addSet("a.dat", archive({ { "Teksty.txt", cp1250Lines({ kCaption }) },
                               { "Im1.jpg", sampleJpeg(QSize(384, 256), Qt::red) },
                               { QuestionsMember, cp1250Lines(numberedQuestions(10)) } }));
        // Neither captions nor questions: a picture alone doesn't make a set usable.
        f.addSet("b.dat", archive({ { "Im1.jpg", sampleJpeg(QSize(384, 256), Qt::red) } }));
        f.addSet("c.dat", archive({ { "Teksty.txt", cp1250Lines({ kCaption }) }, { "Im1.jpg", sampleJpeg(QSize(384, 256), Qt::red) } }));
        f.start();
        QCOMPARE(f.data.SetQuestions.size(), 10);
        f.settings.SetIndex = 1;
        // The refused load must leave the ten questions of a.dat untouched.
        QVERIFY(!f.data.LoadSetTexts());
        QCOMPARE(f.data.SetQuestions.size(), 10);
        f.settings.SetIndex = 2;
        // A load that succeeds replaces the questions even when the set brings none, so those of
        // a.dat don't linger.
        QVERIFY(f.data.LoadSetTexts());
        QVERIFY(f.data.SetQuestions.isEmpty());
    }
};

// Filling and encoding a QImage needs no QGuiApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestQuestionRecords)
#include "tst_question_records.moc"
