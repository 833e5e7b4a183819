// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz for a pupil who listens: the time a question gives while a
// screen reader runs, and reading aloud: the question with its numbered
// answers, the clock after the reading, the verdicts and the grade.

#include "QuizFixture.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

class TestQuizReading : public QObject {
    Q_OBJECT
private slots:
    // The time a question gives: the teacher's choice always holds; without
    // one, a pupil with a screen reader gets the long time.
    void questionSeconds_data()
    {
        QTest::addColumn<int>("chosen"); // -1: none chosen
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<int>("seconds");
        QTest::newRow("none chosen") << -1 << false << 9;
        QTest::newRow("none chosen, screen reader") << -1 << true << 30;
        QTest::newRow("standard chosen, screen reader") << 9 << true << 9;
        QTest::newRow("no limit chosen, screen reader") << 0 << true << 0;
        QTest::newRow("long chosen") << 30 << false << 30;
    }

    void questionSeconds()
    {
        QFETCH(int, chosen);
        QFETCH(bool, screenReader);
        QFETCH(int, seconds);
        QCOMPARE(QuizSeries::questionSeconds(chosen < 0 ? std::nullopt : std::optional<int>(chosen), screenReader), seconds);
    }

    // With the switch off the clock starts with the question, as it always
    // did, and nothing is read.
    void switchOffChangesNothing()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::B);
        q.series.NextQuestion(QuizBank::B);
        QVERIFY(q.screen().clockRunning);
        QVERIFY(q.fakes.speech.said.isEmpty());
        q.series.Tick();
        QCOMPARE(q.screen().TimeLab, QStringLiteral("8"));
    }

    void questionIsReadWithNumberedAnswers()
    {
        Quiz q;
        q.fakes.reading.setSwitch(true);
        q.series.StartQuiz(QuizBank::B);
        q.series.NextQuestion(QuizBank::B);
        const auto& a = q.screen().answers;
        QCOMPARE(q.fakes.speech.said,
            QStringList { QStringLiteral("Pytanie numer: 1. Pytanie %1. Odpowiedź 1: %2. Odpowiedź 2: %3. Odpowiedź 3: %4.")
                              .arg(q.currentId(QuizBank::B))
                              .arg(a[0], a[1], a[2]) });
    }

    // The nine seconds start when the reading of the question has ended,
    // however it ends; until then the answers can already be chosen.
    void clockStartsWhenTheReadingEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read to the end") << "finish";
        QTest::newRow("the service failed") << "fail";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("F5, then read to the end") << "again";
    }

    void clockStartsWhenTheReadingEnds()
    {
        QFETCH(QString, how);
        Quiz q;
        q.fakes.reading.setSwitch(true);
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        QVERIFY(!q.screen().clockRunning);
        QVERIFY(q.screen().answerOpen);
        QCOMPARE(q.screen().TimeLab, QStringLiteral("9"));
        q.series.Tick(); // a stray tick while reading costs nothing
        QCOMPARE(q.series.SecondsLeft, 9);
        if (how == "again") {
            q.fakes.reading.readAgain();
            QVERIFY(!q.screen().clockRunning); // waits for the new reading
            QCOMPARE(q.fakes.speech.said.size(), 2);
        }
        if (how == "escape")
            q.fakes.reading.stop();
        else
            q.fakes.speech.finish(how == "fail" ? SpeechEnd::Failed : SpeechEnd::Finished);
        QVERIFY(q.screen().clockRunning);
        q.series.Tick();
        QCOMPARE(q.screen().TimeLab, QStringLiteral("8"));
    }

    // An answer while the question is read: the verdict is read instead, and
    // the question's reading, cut short, starts no clock.
    void answerDuringTheReadingIsJudgedAndReadAtOnce()
    {
        Quiz q;
        q.fakes.reading.setSwitch(true);
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        q.series.AnswerClick(q.rightLabel(QuizBank::A));
        QCOMPARE(q.series.RightCount, 1);
        QCOMPARE(q.fakes.speech.said.last(), QStringLiteral("Dobrze!"));
        q.fakes.speech.finish();
        QVERIFY(!q.screen().clockRunning);
        QVERIFY(!q.screen().answerOpen);
    }

    void verdictsAreRead()
    {
        Quiz q;
        q.fakes.reading.setSwitch(true);
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        const int wrong = q.wrongLabel(QuizBank::A);
        const QString right = q.screen().answers[q.rightLabel(QuizBank::A) - 1];
        q.series.AnswerClick(wrong);
        QCOMPARE(q.fakes.speech.said.last(), QStringLiteral("Źle. Dobra odpowiedź: %1.").arg(right));
        // The verdict comes after the answer's sound, which holds the window.
        QCOMPARE(q.fakes.sound.played.size(), 1);

        q.series.NextQuestion(QuizBank::A);
        const QString right2 = q.screen().answers[q.rightLabel(QuizBank::A) - 1];
        q.fakes.speech.finish();
        for (int i = 0; i < 9; ++i)
            q.series.Tick();
        QCOMPARE(q.fakes.speech.said.last(), QStringLiteral("Czas minął. Dobra odpowiedź: %1.").arg(right2));
    }

    void seriesEndReadsVerdictGradeAndComment()
    {
        Quiz q;
        q.fakes.reading.setSwitch(true);
        q.series.StartQuiz(QuizBank::B);
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::B);
            q.fakes.speech.finish();
            q.series.AnswerClick(i <= 3 ? q.rightLabel(QuizBank::B) : q.wrongLabel(QuizBank::B));
        }
        const QString spoken = q.fakes.speech.said.last();
        QVERIFY2(spoken.startsWith(QStringLiteral("Źle. Dobra odpowiedź: ")), qPrintable(spoken));
        QVERIFY2(spoken.endsWith(QStringLiteral(" 3 odpowiedzi poprawne - niedostateczny. "
                                                "Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj.")),
            qPrintable(spoken));
        // F5 on the start prompt of a new series reads the prompt.
        q.series.StartQuiz(QuizBank::A);
        q.fakes.reading.readAgain();
        QCOMPARE(q.fakes.speech.said.last(), QuizSeries::StartPrompt);
    }
};

QTEST_APPLESS_MAIN(TestQuizReading)
#include "tst_quiz_reading.moc"
