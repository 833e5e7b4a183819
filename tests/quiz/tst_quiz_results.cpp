// SPDX-License-Identifier: GPL-3.0-or-later
// What a finished series leaves in the class results: every answer, the
// set's own questions under the set, the grade as a number.

#include "QuizFixture.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

// Plays whole series of ten questions against a fake results service and checks the records it
// collects. The service is switched on first, StartQuiz opens the quiz, then each NextQuestion is
// closed by AnswerClick or by ticks until the time runs out, and closing the tenth question yields
// the record. Time comes from a counter in the fake, so the seconds are exact. The grade table is
// checked separately on static functions. Each test builds its own fixture, so none depends on
// another having run.
class TestQuizResults : public QObject {
    Q_OBJECT
private slots:
    // The teacher's results ("Zapisuj wyniki").
    void resultsSwitchedOffRecordNothing()
    {
        // The fake's switch stays as it was built. All ten questions are answered, so an empty
        // list cannot be put down to an unfinished series.
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::A);
            q.series.AnswerClick(q.rightLabel(QuizBank::A));
        }
        QVERIFY(q.fakes.results.recorded.isEmpty());
    }

    void aFinishedSeriesIsRecordedWithEveryAnswer()
    {
        Quiz q;
        q.fakes.results.on = true;
        q.series.setRegisterNumber(12);
        q.series.StartQuiz(QuizBank::B);
        QStringList asked, chosen;
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::B);
            asked.append(q.screen().LPytanie);
            q.fakes.results.now += 1000 * i; // question i takes i seconds
            if (i == 4) { // the time runs out
                // This ends because each tick takes one of the question's seconds; with the time
                // limit set to 0 it would never stop.
                while (q.series.AnswerOpen)
                    q.series.Tick();
                // An empty entry keeps chosen in step with asked, so that both can be compared by
                // index below.
                chosen.append(QString());
                continue;
            }
            const int label = i <= 7 ? q.rightLabel(QuizBank::B) : q.wrongLabel(QuizBank::B);
            chosen.append(q.screen().answers[label - 1]);
            q.series.AnswerClick(label);
        }
        QCOMPARE(q.fakes.results.recorded.size(), 1);
        // A copy: the second series appends to the same list, which may move its elements, and r
        // is read again after that.
        const ResultRecord r = q.fakes.results.recorded[0];
        QCOMPARE(r.kind, ResultKind::Quiz);
        QCOMPARE(r.activity, QStringLiteral("Rekordy w świecie przyrody"));
        QCOMPARE(r.setName, QStringLiteral("Rekordy w świecie przyrody"));
        QCOMPARE(r.setChecksum.size(), 8);
        QCOMPARE(r.registerNumber, std::optional<int>(12));
        QCOMPARE(r.grade, std::optional<int>(2)); // 6 right: three, then a time-out, then three more
        QCOMPARE(r.questions.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(r.questions[i].question, asked[i]);
            QCOMPARE(r.questions[i].chosen, chosen[i]);
            // The index counts from 0: 3 is the timed-out fourth question, 7 to 9 are the wrong
            // answers.
            QCOMPARE(r.questions[i].right, i < 7 && i != 3);
            if (i == 3)
                QVERIFY(!r.questions[i].seconds);
            else
                QCOMPARE(r.questions[i].seconds, std::optional<double>(i + 1));
        }

        // The next series starts afresh: ten more answers, one more file.
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::B);
            q.series.AnswerClick(q.rightLabel(QuizBank::B));
        }
        QCOMPARE(q.fakes.results.recorded.size(), 2);
        QCOMPARE(q.fakes.results.recorded[1].questions.size(), 10);
        QCOMPARE(q.fakes.results.recorded[1].grade, std::optional<int>(6));
        QCOMPARE(q.fakes.results.recorded[1].setChecksum, r.setChecksum);
    }

    void theSetsOwnQuestionsAreRecordedUnderTheSet()
    {
        QStringList records;
        for (int i = 1; i <= 12; ++i)
            records.append(QStringLiteral("Pytanie zestawu %1*tak*nie*może*1").arg(i));
        test::FakeServices fakes;
        fakes.results.on = true;
        Random random { Random::Seeding::Fixed, 3 };
        // The lambda holds records by reference, so the list has to outlive the series; it is
        // declared before it for that.
        QuizSeries series(fakes.services(), random, fixtureRecord, [&] { return SetQuestions { QStringLiteral("Ptaki"), records }; });
        series.StartQuiz(QuizBank::A);
        for (int i = 1; i <= 10; ++i) {
            series.NextQuestion(QuizBank::A);
            series.AnswerClick(1);
        }
        QCOMPARE(fakes.results.recorded.size(), 1);
        QCOMPARE(fakes.results.recorded[0].setName, QStringLiteral("Ptaki"));
        QCOMPARE(fakes.results.recorded[0].setChecksum, contentChecksum(records));
        QCOMPARE(fakes.results.recorded[0].activity, QStringLiteral("Sprawdź, ile wiesz"));
        QVERIFY(fakes.results.recorded[0].questions[0].question.startsWith(QStringLiteral("Pytanie zestawu")));
    }

    void gradeNumbers_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("grade");
        // Up to 5 right the grade stays 1; from there each further right answer adds one, so 8
        // right give 4.
        for (int r = 0; r <= 5; ++r)
            QTest::addRow("%d right", r) << r << 1;
        QTest::newRow("6 right") << 6 << 2;
        QTest::newRow("7 right") << 7 << 3;
        QTest::newRow("8 right") << 8 << 4;
        QTest::newRow("9 right") << 9 << 5;
        QTest::newRow("10 right") << 10 << 6;
    }

    void gradeNumbers()
    {
        QFETCH(int, right);
        QFETCH(int, grade);
        QCOMPARE(QuizSeries::gradeNumber(right), grade);
        // The number and the words of the grade agree.
        static const char* words[] = { "niedostateczny", "dopuszczający", "dostateczny", "dobry", "bardzo dobry", "celujący" };
        QVERIFY(QuizSeries::gradeLine(right).endsWith(QString::fromUtf8(words[grade - 1])));
    }
};

// No application object is created, so nothing here may rely on widgets or an event loop; the
// tests call Tick themselves.
QTEST_APPLESS_MAIN(TestQuizResults)
#include "tst_quiz_results.moc"
