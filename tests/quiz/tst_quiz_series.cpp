// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quiz/QuizSeries.h"
#include "support/Fakes.h"

#include <QtTest>
#include <algorithm>

using namespace lumora;

namespace {

// Record n of a bank has the key (n % 3) + 1; its answers name the record.
QString fixtureRecord(int id)
{
    // The ids follow the two banks: 1 to 262 for A, 401 to 483 for B, which is 83 records moved up
    // by 400. Id 7 gives "Pytanie 7*A7*B7*C7*2", because 7 % 3 + 1 is 2.
    if ((id >= 1 && id <= 262) || (id >= 401 && id <= 483))
        return QStringLiteral("Pytanie %1*A%1*B%1*C%1*%2").arg(id).arg(id % 3 + 1);
    // An id in neither range gets a null string, which has no separators and so is no usable
    // record.
    return {};
}

// Must agree with the key that fixtureRecord writes. The letter index is the key less one: for id
// 7 it is 7 % 3 = 1, so the answer is "B7", the second one in the record.
QString rightAnswerOf(int id)
{
    const QString letters = QStringLiteral("ABC");
    return QStringLiteral("%1%2").arg(letters.at(id % 3)).arg(id);
}

// One series with its services, built anew in each test. The member order matters: fakes and
// random are handed to the constructor of series, so they must be declared before it, and they are
// destroyed after it.
struct Quiz {
    test::FakeServices fakes;
    // A fixed seed gives the same shuffles and slots on each run, so a failure can be repeated.
    // Counts such as the moved records or the slots seen rest on this seed.
    Random random { Random::Seeding::Fixed, 11 };
    QuizSeries series;
    // Tests that need broken or odd records pass their own source here; the others get
    // fixtureRecord.
    explicit Quiz(QuizSeries::RecordSource records = fixtureRecord)
        : series(fakes.services(), random, std::move(records))
    {
    }
    // Hands out a reference to the live screen, so values read through it change with the next
    // call on the series. Copy what has to be compared later.
    const QuizScreen& screen() const { return series.screen(); }
    // Gives the id of the record at the current position. It means the question on the screen only
    // after NextQuestion, because StartQuiz sets a position without showing its record.
    int currentId(QuizBank bank) const
    {
        const auto& order = bank == QuizBank::A ? series.QuizOrderA : series.QuizOrderB;
        // The order lists are read from index 1 and hold numbers within the bank, so entry 5 of
        // bank B becomes id 405.
        return order[series.QuizPos] + (bank == QuizBank::B ? 400 : 0);
    }
    // The label (1..3) that shows the right answer of the open question.
    int rightLabel(QuizBank bank) const
    {
        const auto& answers = screen().answers;
        // Searching by text works because the answers of a fixture record differ from one another.
        // It finds the label independently of RightSlot, so the two can be checked against each
        // other.
        const auto it = std::find(answers.begin(), answers.end(), rightAnswerOf(currentId(bank)));
        // 0 means that the right answer is not on the screen. Labels count from 1, the answers
        // array from 0.
        return it == answers.end() ? 0 : int(it - answers.begin()) + 1;
    }
    // Takes the label after the right one and goes round: 1 gives 2, 2 gives 3, 3 gives 1. This is
    // a wrong label only if rightLabel found the answer; from 0 it would give 1.
    int wrongLabel(QuizBank bank) const { return rightLabel(bank) % 3 + 1; }
};

} // namespace

// Checks the rules of the quiz without a window. The tests call StartQuiz, NextQuestion,
// AnswerClick and Tick in the order a pupil and a clock would, then read the public state of the
// series, its screen and what the fakes have recorded. Qt Test runs each private slot as a test
// and feeds it the rows of the slot with the same name plus _data, once per row.
class TestQuizSeries : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on the borders where the Polish wording changes: none, one, 2 to 4 "poprawne",
    // from 5 "poprawnych", and all ten. The grade changes at other places, from 6 upwards.
    void grades_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("comment");
        // Shared by the rows for 2, 4 and 5 right, whose grade lines differ while the comment
        // stays the same.
        const QString hopeless = QStringLiteral("Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj.");
        QTest::newRow("0") << 0 << "Brak poprawnych odpowiedzi - niedostateczny" << "To jest nieprawdopodobne.";
        QTest::newRow("1") << 1 << "Jedna odpowiedź poprawna - niedostateczny" << "Jest fatalnie. Brak słów.";
        QTest::newRow("2") << 2 << "2 odpowiedzi poprawne - niedostateczny" << hopeless;
        QTest::newRow("4") << 4 << "4 odpowiedzi poprawne - niedostateczny" << hopeless;
        QTest::newRow("5") << 5 << "5 odpowiedzi poprawnych - niedostateczny" << hopeless;
        QTest::newRow("6") << 6 << "6 odpowiedzi poprawnych - dopuszczający" << "Jest źle, ale nie beznadziejnie. Po prostu ćwicz!";
        QTest::newRow("7") << 7 << "7 odpowiedzi poprawnych - dostateczny" << "Sam widzisz - nie jest za dobrze.";
        QTest::newRow("8") << 8 << "8 odpowiedzi poprawnych - dobry" << "Jest tak sobie. Musisz jeszcze trochę popracować.";
        QTest::newRow("9") << 9 << "9 odpowiedzi poprawnych - bardzo dobry" << "Jest dobrze, ale stać Cię na więcej.";
        QTest::newRow("10") << 10 << "Wszystkie odpowiedzi poprawne - celujący"
                            << "Jesteś fantastyczny, ale nie wpadaj w samouwielbienie.";
    }
    void grades()
    {
        QFETCH(int, right);
        QFETCH(QString, line);
        QFETCH(QString, comment);
        QCOMPARE(QuizSeries::gradeLine(right), line);
        QCOMPARE(QuizSeries::gradeComment(right), comment);
    }

    // Covers the count of 3, which the table above leaves out, and shows that the grade reaches
    // the screen through real answers. The comment on the grade takes the place of the question
    // text.
    void threeRightAnswersGradeThroughASeries()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::B);
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::B);
            q.series.AnswerClick(i <= 3 ? q.rightLabel(QuizBank::B) : q.wrongLabel(QuizBank::B));
        }
        QCOMPARE(q.screen().LOcena, QStringLiteral("3 odpowiedzi poprawne - niedostateczny"));
        QCOMPARE(q.screen().LPytanie, QStringLiteral("Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj."));
    }

    // All nine pairs of key and slot are listed. Digit n of labels is the number of the answer
    // shown on label n: for key 1 and slot 2, "213" puts answer 2 on label 1, the right answer 1
    // on label 2 and answer 3 on label 3. The order of the two wrong answers is pinned as well.
    void placement_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("labels");
        QTest::newRow("k1 s1") << 1 << 1 << "132";
        QTest::newRow("k1 s2") << 1 << 2 << "213";
        QTest::newRow("k1 s3") << 1 << 3 << "321";
        QTest::newRow("k2 s1") << 2 << 1 << "231";
        QTest::newRow("k2 s2") << 2 << 2 << "123";
        QTest::newRow("k2 s3") << 2 << 3 << "312";
        QTest::newRow("k3 s1") << 3 << 1 << "312";
        QTest::newRow("k3 s2") << 3 << 2 << "231";
        QTest::newRow("k3 s3") << 3 << 3 << "123";
    }
    void placement()
    {
        QFETCH(int, key);
        QFETCH(int, slot);
        QFETCH(QString, labels);
        const auto order = QuizSeries::answerOrder(key, slot);
        QString got;
        // Joins the three answer numbers into one text, so that a failure shows the whole order at
        // once.
        for (int a : order)
            got += QString::number(a);
        QCOMPARE(got, labels);
        QCOMPARE(order[slot - 1], key); // the right answer lands on the drawn slot
    }

    // Compares the slot that the series keeps with the label where the right text really stands. A
    // mismatch would judge a right answer as wrong.
    void rightSlotHoldsTheRightAnswer()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        QSet<int> seenSlots;
        // Sixty questions are six series of ten without a new StartQuiz. From a late start such as
        // 217 the position passes 262 on the way and goes round to 1.
        for (int i = 0; i < 60; ++i) {
            q.series.NextQuestion(QuizBank::A);
            QCOMPARE(q.rightLabel(QuizBank::A), q.series.RightSlot);
            seenSlots.insert(q.series.RightSlot);
            // The click only closes the question so that the next may open; whether label 1 is
            // right does not matter here.
            q.series.AnswerClick(1);
        }
        // All three slots have to turn up, so a draw stuck on one or two of them fails.
        QCOMPARE(seenSlots.size(), 3);
    }

    // The shuffle leaves the last record of each bank where it is. One seed could show that by
    // chance, so 25 different ones are tried.
    void lastRecordKeepsLastPosition()
    {
        for (quint32 seed = 1; seed <= 25; ++seed) {
            test::FakeServices fakes;
            Random random(Random::Seeding::Fixed, seed);
            QuizSeries s(fakes.services(), random, fixtureRecord);
            s.StartQuiz(QuizBank::A);
            s.StartQuiz(QuizBank::B);
            QCOMPARE(s.QuizOrderA[262], 262);
            QCOMPARE(s.QuizOrderB[83], 83);
            // Index 0 is left out because positions start at 1. The sorted copy has to read 1 to
            // 262, which fails if the shuffle loses or doubles a record.
            std::vector<int> a(s.QuizOrderA.begin() + 1, s.QuizOrderA.end());
            std::sort(a.begin(), a.end());
            for (int i = 0; i < 262; ++i)
                QCOMPARE(a[i], i + 1); // still a permutation
        }
    }

    void shuffleMovesRecords()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        int moved = 0;
        // Adds 1 for each record that is not at its own number. Position 262 is left out because
        // it never moves.
        for (int i = 1; i <= 261; ++i)
            moved += q.series.QuizOrderA[i] != i;
        // An unshuffled order would give 0. The limit leaves room for records that a shuffle
        // happens to put back in their own place.
        QVERIFY(moved > 200);
    }

    // Bank A starts at a drawn position, bank B at 1. NextQuestion moves on before it shows a
    // record, so the first question of B comes from position 2, not 1.
    void startPositions()
    {
        Quiz q;
        // The start is drawn anew by each StartQuiz, so many draws are needed to test both ends of
        // the range.
        for (int i = 0; i < 300; ++i) {
            q.series.StartQuiz(QuizBank::A);
            QVERIFY(q.series.QuizPos >= 1 && q.series.QuizPos <= 217);
        }
        q.series.StartQuiz(QuizBank::B);
        QCOMPARE(q.series.QuizPos, 1);
        q.series.NextQuestion(QuizBank::B);
        QCOMPARE(q.series.QuizPos, 2);
    }

    // The bank goes into the table as an int and is cast back to QuizBank in the test.
    void wrapAround_data()
    {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("last");
        QTest::newRow("A after 262") << int(QuizBank::A) << 262;
        QTest::newRow("B after 83") << int(QuizBank::B) << 83;
    }
    void wrapAround()
    {
        QFETCH(int, bank);
        QFETCH(int, last);
        const auto b = QuizBank(bank);
        Quiz q;
        q.series.StartQuiz(b);
        // Sets the position by hand to the end of the bank, since playing up to it would take many
        // series.
        q.series.QuizPos = last;
        q.series.NextQuestion(b);
        // The step after the last position leads to 1, not to the unused index 0.
        QCOMPARE(q.series.QuizPos, 1);
        // The text has to belong to the record now at position 1, so the position and the shown
        // question go round together.
        QCOMPARE(q.screen().LPytanie, QStringLiteral("Pytanie %1").arg(q.currentId(b)));
    }

    // Before the first question the arrow is there and the clock stands. Opening a question swaps
    // the two: the arrow goes, so the pupil cannot skip ahead, and the clock starts from 9.
    void questionOpens()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        QCOMPARE(q.screen().LPytanie, QuizSeries::StartPrompt);
        QVERIFY(q.screen().arrowVisible);
        QVERIFY(!q.screen().clockRunning);
        q.series.NextQuestion(QuizBank::A);
        QVERIFY(!q.screen().arrowVisible);
        QVERIFY(q.screen().clockRunning);
        QVERIFY(q.series.AnswerOpen);
        QCOMPARE(q.screen().TimeLab, QStringLiteral("9"));
        QCOMPARE(q.screen().LNrPytania, QStringLiteral("Pytanie numer: 1"));
        QCOMPARE(q.screen().LOcena, QStringLiteral("Poprawnych: 0"));
    }

    void rightAnswer()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        // Read before the click, while the question is still open.
        const int right = q.rightLabel(QuizBank::A);
        q.series.AnswerClick(right);
        QCOMPARE(q.series.RightCount, 1);
        // Colours are indexed from 0 and labels from 1, hence the subtraction.
        QCOMPARE(q.screen().answerColours[right - 1], QColor(Qt::blue));
        QCOMPARE(q.screen().LOcena, QStringLiteral("Poprawnych: 1"));
        QVERIFY(q.screen().arrowVisible && !q.screen().clockRunning);
        // Exactly one sound per answer. It is played synchronously, so the call holds the window
        // until the sound is over.
        QCOMPARE(q.fakes.sound.played.size(), 1);
        QCOMPARE(q.fakes.sound.played[0].sound, Sound::Plum);
        QCOMPARE(q.fakes.sound.played[0].mode, SoundMode::Sync);
        QVERIFY(q.fakes.waits.processed >= 1); // drawn before the sound holds the window
    }

    // Two colours tell the pupil what happened: blue marks the choice, red the answer that would
    // have been right. After a right answer the choice is the right one and stays blue.
    void wrongAnswerMarksChoiceBlueAndRightRed()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        const int right = q.rightLabel(QuizBank::A);
        const int wrong = q.wrongLabel(QuizBank::A);
        q.series.AnswerClick(wrong);
        QCOMPARE(q.series.RightCount, 0);
        QCOMPARE(q.screen().answerColours[wrong - 1], QColor(Qt::blue));
        QCOMPARE(q.screen().answerColours[right - 1], QColor(Qt::red));
        QCOMPARE(q.fakes.sound.played.last().sound, Sound::Plim);
        QCOMPARE(q.fakes.sound.played.last().mode, SoundMode::Sync);
    }

    void timeout()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        const int right = q.rightLabel(QuizBank::A);
        // Eight ticks take the clock from 9 to 1, and the question is still open at 1. The ninth
        // tick brings it to 0 and closes it.
        for (int i = 0; i < 8; ++i)
            q.series.Tick();
        QCOMPARE(q.screen().TimeLab, QStringLiteral("1"));
        QVERIFY(q.series.AnswerOpen);
        q.series.Tick();
        QCOMPARE(q.screen().TimeLab, QStringLiteral("0"));
        QVERIFY(!q.series.AnswerOpen && !q.screen().clockRunning && q.screen().arrowVisible);
        // LastClosed tells a time-out from a wrong answer, which the count of right answers alone
        // could not do.
        QCOMPARE(q.series.LastClosed, Closed::TimedOut);
        QCOMPARE(q.series.RightCount, 0);
        QCOMPARE(q.screen().answerColours[right - 1], QColor(Qt::red));
        // Nothing was chosen, so no label turns blue; the two wrong answers keep their black.
        for (int i = 0; i < 3; ++i)
            if (i != right - 1)
                QCOMPARE(q.screen().answerColours[i], QColor(Qt::black));
        QCOMPARE(q.fakes.sound.played.size(), 1);
        QCOMPARE(q.fakes.sound.played[0].sound, Sound::Plim);
        QCOMPARE(q.fakes.sound.played[0].mode, SoundMode::Sync);
        q.series.Tick(); // the clock has stopped: nothing more happens
        QCOMPARE(q.screen().TimeLab, QStringLiteral("0"));
    }

    // A click counts only between NextQuestion and the closing of that question. Without this rule
    // a second click could turn a wrong answer into a right one.
    void clicksOutsideAnOpenQuestionDoNothing()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        q.series.AnswerClick(1); // before the first question
        QCOMPARE(q.series.QuestionNo, 0);
        QVERIFY(q.fakes.sound.played.isEmpty());
        QCOMPARE(q.screen().LPytanie, QuizSeries::StartPrompt);

        q.series.NextQuestion(QuizBank::A);
        q.series.AnswerClick(q.wrongLabel(QuizBank::A));
        // A copy on purpose: through the reference that screen() returns, the colours would be
        // compared with themselves.
        const QuizScreen after = q.screen();
        q.series.AnswerClick(q.rightLabel(QuizBank::A)); // after the answer
        QCOMPARE(q.series.RightCount, 0);
        QCOMPARE(q.fakes.sound.played.size(), 1);
        QCOMPARE(q.screen().answerColours, after.answerColours);
    }

    // The arrow gets the number of the open activity. Number 3 leaves the question count at 0,
    // number 2 opens the first question.
    void arrowFollowsTheOpenActivity()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::B);
        q.series.ArrowClick(3); // not a quiz: nothing
        QCOMPARE(q.series.QuestionNo, 0);
        q.series.ArrowClick(2);
        QCOMPARE(q.series.QuestionNo, 1);
        QVERIFY(q.currentId(QuizBank::B) > 400);
    }

    // Closing the tenth question shows the grade, pauses for 3000 and plays a last sound without
    // waiting for it. The counters go back to 0 at once, while the labels keep the old number and
    // the grade until the next question.
    void seriesEndsAndTheNextContinuesTheOrder()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::A);
            q.series.AnswerClick(q.rightLabel(QuizBank::A));
        }
        QCOMPARE(q.screen().LOcena, QStringLiteral("Wszystkie odpowiedzi poprawne - celujący"));
        QCOMPARE(q.screen().LNrPytania, QStringLiteral("Pytanie numer: 10"));
        QCOMPARE(q.fakes.waits.pauses, QList<int>({ 3000 }));
        const auto& last = q.fakes.sound.played.last();
        QCOMPARE(last.sound, Sound::Plum);
        QCOMPARE(last.mode, SoundMode::Async);
        QVERIFY(q.screen().arrowVisible);
        QCOMPARE(q.series.QuestionNo, 0);
        QCOMPARE(q.series.RightCount, 0);

        // Also a copy, so that a new shuffle would show up as a difference.
        const std::vector<int> orderBefore = q.series.QuizOrderA;
        const int posBefore = q.series.QuizPos;
        q.series.NextQuestion(QuizBank::A);
        QCOMPARE(q.series.QuizOrderA, orderBefore);
        // A plain + 1 is enough because the end of the bank is out of reach: the start is at most
        // 217, and ten questions lead to 227 at most, well below 262.
        QCOMPARE(q.series.QuizPos, posBefore + 1);
        QCOMPARE(q.screen().LNrPytania, QStringLiteral("Pytanie numer: 1"));
        QCOMPARE(q.screen().LOcena, QStringLiteral("Poprawnych: 0"));
    }

    void gradeShownDuringThePause()
    {
        Quiz q;
        QString shownDuringPause;
        // Starts as true, the opposite of what is expected, so the test also fails if the hook is
        // never called.
        bool arrowDuringPause = true;
        q.series.StartQuiz(QuizBank::B);
        // The hook runs when the series lets events be processed, which also happens for single
        // answers. Each call overwrites the values, so those of the last call remain, from the end
        // of the series.
        q.fakes.waits.onProcess = [&] {
            shownDuringPause = q.screen().LOcena;
            arrowDuringPause = q.screen().arrowVisible;
        };
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::B);
            q.series.AnswerClick(q.wrongLabel(QuizBank::B));
        }
        QCOMPARE(shownDuringPause, QStringLiteral("Brak poprawnych odpowiedzi - niedostateczny"));
        QVERIFY(!arrowDuringPause);
    }

    // The time a question gives: the teacher's choice always holds; without
    // one, a pupil with a screen reader gets the long time.
    void questionSeconds_data()
    {
        // An int column cannot hold a missing choice, so -1 stands for it. 0 is a real choice and
        // means no limit.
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
        // Only negative values become an empty optional. Testing for 0 as well would lose the
        // choice of no limit and give a pupil with a screen reader 30 seconds instead.
        QCOMPARE(QuizSeries::questionSeconds(chosen < 0 ? std::nullopt : std::optional<int>(chosen), screenReader), seconds);
    }

    // The verdict of a closed question, for the pupil who listens: one per
    // way of closing it, and none while a question is open.
    void verdicts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("verdict");
        // The %1 in two of the texts is filled with the right answer in the test, because the
        // record is known only once the series runs.
        QTest::newRow("right") << "right" << "Dobrze!";
        QTest::newRow("wrong") << "wrong" << "Źle. Dobra odpowiedź: %1.";
        QTest::newRow("time out") << "time" << "Czas minął. Dobra odpowiedź: %1.";
    }
    void verdicts()
    {
        QFETCH(QString, how);
        QFETCH(QString, verdict);
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        QVERIFY(q.screen().verdict.isEmpty());
        // Taken from the record, not from the screen, so the verdict is checked against an
        // independent source.
        const QString right = rightAnswerOf(q.currentId(QuizBank::A));
        if (how == "right")
            q.series.AnswerClick(q.rightLabel(QuizBank::A));
        else if (how == "wrong")
            q.series.AnswerClick(q.wrongLabel(QuizBank::A));
        else
            for (int i = 0; i < 9; ++i)
                q.series.Tick();
        // The verdict "Dobrze!" has no place for an argument, and QString::arg warns when it finds
        // none, so arg is called only where %1 occurs.
        QCOMPARE(q.screen().verdict, verdict.contains("%1") ? verdict.arg(right) : verdict);
        // The next question clears the verdict, so a pupil does not meet the old one beside new
        // answers.
        q.series.NextQuestion(QuizBank::A);
        QVERIFY(q.screen().verdict.isEmpty());
    }

    // Opening the quiz again after a series or a wrong answer leaves no
    // verdict, no colour and no grade of the last time behind.
    void newSeriesKeepsNothingOfTheLast()
    {
        // Ten wrong answers leave the most behind: a verdict, a blue and a red label and the mark
        // of a finished series. The two checks before StartQuiz make sure that there is something
        // to clear.
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::A);
            q.series.AnswerClick(q.wrongLabel(QuizBank::A));
        }
        QVERIFY(q.screen().seriesEnded);
        QVERIFY(!q.screen().verdict.isEmpty());
        q.series.StartQuiz(QuizBank::B);
        QVERIFY(q.screen().verdict.isEmpty());
        QVERIFY(!q.screen().seriesEnded);
        for (const QColor& c : q.screen().answerColours)
            QCOMPARE(c, QColor(Qt::black));
    }

    // The series ends with its grade marked, the last verdict still there.
    void seriesEndIsMarkedAfterTheLastVerdict()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        bool endedDuringPause = false;
        QString verdictDuringPause;
        // Looks at the screen from inside the series, at a moment that is over when AnswerClick
        // returns. The last call falls at the end of the series, and its values are the ones kept.
        q.fakes.waits.onProcess = [&] {
            endedDuringPause = q.screen().seriesEnded;
            verdictDuringPause = q.screen().verdict;
        };
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::A);
            // The mark may not appear early: it has to be unset at each of the ten questions.
            QVERIFY(!q.screen().seriesEnded);
            q.series.AnswerClick(q.rightLabel(QuizBank::A));
        }
        QVERIFY(endedDuringPause);
        QCOMPARE(verdictDuringPause, QStringLiteral("Dobrze!"));
        QVERIFY(q.screen().seriesEnded && q.screen().arrowVisible);
    }

    // The time per question the teacher chose: counted down from it, or
    // with no limit not counted at all and never run out.
    void questionTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("clock");
        QTest::newRow("standard") << 9 << "9";
        QTest::newRow("long") << 30 << "30";
        QTest::newRow("no limit") << 0 << ""; // no seconds: the dial says so
    }
    void questionTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, clock);
        Quiz q;
        // Set before the question opens, because the clock takes its starting value from it then.
        q.series.setSecondsPerQuestion(seconds);
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        QCOMPARE(q.screen().TimeLab, clock);
        QCOMPARE(q.screen().noTimeLimit, seconds == 0);
        // The clock counts as running even without a limit; noTimeLimit is what tells the two
        // cases apart.
        QVERIFY(q.screen().clockRunning);
        // One tick short of the end: 8 ticks for 9 seconds and 29 for 30 leave "1" on the clock.
        // Without a limit there is no end to stop before, so 500 ticks simply go far beyond the
        // longest time in the table.
        const int ticks = seconds > 0 ? seconds - 1 : 500;
        for (int i = 0; i < ticks; ++i)
            q.series.Tick();
        QVERIFY(q.series.AnswerOpen);
        QCOMPARE(q.screen().TimeLab, seconds > 0 ? QStringLiteral("1") : clock);
        QVERIFY(q.fakes.sound.played.isEmpty());
        q.series.Tick();
        // This one tick closes a question with a limit and leaves one without a limit open.
        QCOMPARE(q.series.AnswerOpen, seconds == 0);
        if (seconds == 0) {
            // Without a limit the question waits for its answer, which counts.
            q.series.AnswerClick(q.rightLabel(QuizBank::A));
            QCOMPARE(q.series.RightCount, 1);
            QCOMPARE(q.screen().verdict, QStringLiteral("Dobrze!"));
        }
    }

    // Starting the other quiz drops the open question: it is neither judged nor sounded, and its
    // texts are emptied. The click afterwards shows that no answer to it can still be given.
    void switchingQuizWhileAQuestionIsOpen()
    {
        Quiz q;
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        q.series.StartQuiz(QuizBank::B);
        QVERIFY(!q.screen().clockRunning);
        QVERIFY(!q.series.AnswerOpen);
        QCOMPARE(q.series.QuestionNo, 0);
        QCOMPARE(q.series.QuizPos, 1);
        QCOMPARE(q.screen().LPytanie, QuizSeries::StartPrompt);
        QVERIFY(q.screen().answers[0].isEmpty() && q.screen().LOcena.isEmpty()
            && q.screen().LNrPytania.isEmpty() && q.screen().TimeLab.isEmpty());
        q.series.AnswerClick(1);
        QVERIFY(q.fakes.sound.played.isEmpty());
    }

    void unusableRecordsArePassedOver()
    {
        // Bank B: record 402 has only three separators, 403 a key of 4, 404 nothing after the last "*".
        auto records = [](int id) -> QString {
            // Bank B adds 400, so these are its records 2, 3 and 4. Each breaks the form of
            // question, three answers and key in its own way; the other ids stay usable.
            switch (id) {
            case 402: return QStringLiteral("Pytanie*a*b*c");
            case 403: return QStringLiteral("Pytanie*a*b*c*4");
            case 404: return QStringLiteral("Pytanie*a*b*c*");
            default: return fixtureRecord(id);
            }
        };
        Quiz q(records);
        q.series.StartQuiz(QuizBank::B);
        QSet<int> asked;
        // With 80 usable records, 83 questions go round the whole bank, so the three bad ones are
        // met wherever the shuffle has put them.
        for (int i = 0; i < 83; ++i) {
            q.series.NextQuestion(QuizBank::B);
            // Read after NextQuestion, when the position has already moved past any bad record to
            // the one shown.
            asked.insert(q.currentId(QuizBank::B));
            q.series.AnswerClick(1);
        }
        QVERIFY(!asked.contains(402) && !asked.contains(403) && !asked.contains(404));
        // A usable record must still be asked, so passing over bad ones does not lose the good
        // ones.
        QVERIFY(asked.contains(405));
    }

    // When no record can be used, the search has to end and not go round the bank forever. The
    // message takes the place of the question, nothing opens and the question is not counted.
    void noUsableRecordShowsAMessage()
    {
        Quiz q([](int) { return QStringLiteral("bez separatorów"); });
        q.series.StartQuiz(QuizBank::B);
        q.series.NextQuestion(QuizBank::B);
        QCOMPARE(q.screen().LPytanie, QuizSeries::NoQuestions);
        QVERIFY(!q.series.AnswerOpen && !q.screen().clockRunning);
        QCOMPARE(q.series.QuestionNo, 0);
    }

    void emptyThirdAnswerStaysEmptyAndCounts()
    {
        // Split at the stars, the record gives "jeden", "dwa" and an empty third answer, with key
        // 3. The key is there, so the record is usable, unlike one that ends after its last star.
        Quiz q([](int id) {
            return id >= 401 ? QStringLiteral("Ile?*jeden*dwa**3") : fixtureRecord(id);
        });
        q.series.StartQuiz(QuizBank::B);
        q.series.NextQuestion(QuizBank::B);
        const auto& answers = q.screen().answers;
        // rightLabel cannot help here, since these answers do not name their record, so the empty
        // text itself is looked for. If none were empty the result would be 4, which the next
        // check catches.
        const int empty = int(std::find(answers.begin(), answers.end(), QString()) - answers.begin()) + 1;
        QVERIFY(empty >= 1 && empty <= 3);
        QCOMPARE(q.series.RightSlot, empty);
        q.series.AnswerClick(empty);
        QCOMPARE(q.series.RightCount, 1);
    }

    // With the switch off the clock starts with the question, as it always
    // did, and nothing is read.
    void switchOffChangesNothing()
    {
        // The reading switch is left as the fake has it; the tests below that want reading turn it
        // on.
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
        // Turned on before the question opens, because that is when the question is read.
        q.fakes.reading.setSwitch(true);
        q.series.StartQuiz(QuizBank::B);
        q.series.NextQuestion(QuizBank::B);
        const auto& a = q.screen().answers;
        // Compares the whole list, so a second or a split announcement fails too. The answers are
        // read in the order of the labels, and the number spoken is the one the pupil can choose.
        QCOMPARE(q.fakes.speech.said,
            QStringList { QStringLiteral("Pytanie numer: 1. Pytanie %1. Odpowiedź 1: %2. Odpowiedź 2: %3. Odpowiedź 3: %4.")
                              .arg(q.currentId(QuizBank::B))
                              .arg(a[0], a[1], a[2]) });
    }

    // The nine seconds start when the reading of the question has ended,
    // however it ends; until then the answers can already be chosen.
    void clockStartsWhenTheReadingEnds_data()
    {
        // Each row is one way for a reading to end. The last one first replaces the reading by a
        // new one.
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
        // Here the question is already open while its clock waits, so these two states must not be
        // taken for one.
        QVERIFY(!q.screen().clockRunning);
        QVERIFY(q.screen().answerOpen);
        QCOMPARE(q.screen().TimeLab, QStringLiteral("9"));
        q.series.Tick(); // a stray tick while reading costs nothing
        QCOMPARE(q.series.SecondsLeft, 9);
        if (how == "again") {
            q.fakes.reading.readAgain();
            QVERIFY(!q.screen().clockRunning); // waits for the new reading
            // Both readings are in the list. Cutting the first one short must not start the clock,
            // or the pupil would lose time to the second.
            QCOMPARE(q.fakes.speech.said.size(), 2);
        }
        // Escape goes through the reading service, the other ways through the speech itself. The
        // row "again" takes the else branch and ends as Finished.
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
        // Answers before the reading is finished: no finish() has been called yet, so the clock
        // has not started.
        q.series.AnswerClick(q.rightLabel(QuizBank::A));
        QCOMPARE(q.series.RightCount, 1);
        QCOMPARE(q.fakes.speech.said.last(), QStringLiteral("Dobrze!"));
        // Ends the reading of the verdict. Were the clock still tied to the question, it would
        // start now, on a question that is already closed.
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
        // Both values are read while the question is open, because the verdict has to name the
        // text that stood on the right label.
        const int wrong = q.wrongLabel(QuizBank::A);
        const QString right = q.screen().answers[q.rightLabel(QuizBank::A) - 1];
        q.series.AnswerClick(wrong);
        QCOMPARE(q.fakes.speech.said.last(), QStringLiteral("Źle. Dobra odpowiedź: %1.").arg(right));
        // The verdict comes after the answer's sound, which holds the window.
        QCOMPARE(q.fakes.sound.played.size(), 1);

        // The verdict is still being read here; the new question takes over without waiting for
        // it.
        q.series.NextQuestion(QuizBank::A);
        const QString right2 = q.screen().answers[q.rightLabel(QuizBank::A) - 1];
        // Needed before the ticks: while the question is read they cost nothing, and nine of them
        // would not bring the time-out.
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
            // Lets each question be read to its end, so the answers come with the clock running,
            // as in an ordinary series.
            q.fakes.speech.finish();
            q.series.AnswerClick(i <= 3 ? q.rightLabel(QuizBank::B) : q.wrongLabel(QuizBank::B));
        }
        // The last question is answered wrongly, so the final announcement begins with that
        // verdict. Grade and comment follow in the same text; spoken separately, they could cut
        // each other off.
        const QString spoken = q.fakes.speech.said.last();
        QVERIFY2(spoken.startsWith(QStringLiteral("Źle. Dobra odpowiedź: ")), qPrintable(spoken));
        QVERIFY2(spoken.endsWith(QStringLiteral(" 3 odpowiedzi poprawne - niedostateczny. "
                                                "Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj.")),
            qPrintable(spoken));
        // F5 on the start prompt of a new series reads the prompt.
        q.series.StartQuiz(QuizBank::A);
        // Reading again has to follow the screen: after StartQuiz it gives the prompt and not the
        // grade of the series before.
        q.fakes.reading.readAgain();
        QCOMPARE(q.fakes.speech.said.last(), QuizSeries::StartPrompt);
    }

    // The teacher's results ("Zapisuj wyniki").
    void resultsSwitchedOffRecordNothing()
    {
        // Results stay off here. The series is played to its end, since a record would be due only
        // then.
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
        // The register number is given before the series and has to come back in the record.
        q.series.setRegisterNumber(12);
        q.series.StartQuiz(QuizBank::B);
        QStringList asked, chosen;
        for (int i = 1; i <= 10; ++i) {
            q.series.NextQuestion(QuizBank::B);
            asked.append(q.screen().LPytanie);
            q.fakes.results.now += 1000 * i; // question i takes i seconds
            if (i == 4) { // the time runs out
                // Ticks until the question closes by itself, which depends on a time limit being
                // in force.
                while (q.series.AnswerOpen)
                    q.series.Tick();
                // Nothing was chosen, but the list still needs an entry so that index and question
                // stay matched.
                chosen.append(QString());
                continue;
            }
            // Questions 1 to 3 and 5 to 7 are answered rightly, 8 to 10 wrongly. With the time-out
            // at 4 that makes 6 right, which is grade 2.
            const int label = i <= 7 ? q.rightLabel(QuizBank::B) : q.wrongLabel(QuizBank::B);
            chosen.append(q.screen().answers[label - 1]);
            q.series.AnswerClick(label);
        }
        QCOMPARE(q.fakes.results.recorded.size(), 1);
        // Kept as a copy, since the list grows with the second series and its first checksum is
        // compared at the end.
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
            QCOMPARE(r.questions[i].right, i < 7 && i != 3);
            // The timed-out question has no seconds, although the counter moved on by 4000 for it
            // as well. For the others index i holds i + 1 seconds.
            if (i == 3)
                QVERIFY(!r.questions[i].seconds);
            else
                QCOMPARE(r.questions[i].seconds, std::optional<double>(i + 1));
        }

        // The next series starts afresh: ten more answers, one more file.
        for (int i = 1; i <= 10; ++i) {
            // Goes on without StartQuiz, as a pupil does with the arrow. Ten answers in the second
            // record show that those of the first were not carried over.
            q.series.NextQuestion(QuizBank::B);
            q.series.AnswerClick(q.rightLabel(QuizBank::B));
        }
        QCOMPARE(q.fakes.results.recorded.size(), 2);
        QCOMPARE(q.fakes.results.recorded[1].questions.size(), 10);
        QCOMPARE(q.fakes.results.recorded[1].grade, std::optional<int>(6));
        // The checksum belongs to the set of questions and not to the ten that were asked, so it
        // is the same for both series.
        QCOMPARE(q.fakes.results.recorded[1].setChecksum, r.setChecksum);
    }

    void theSetsOwnQuestionsAreRecordedUnderTheSet()
    {
        // Twelve records are more than the ten a series asks. Their question text differs from
        // that of fixtureRecord, which shows below where a question came from.
        QStringList records;
        for (int i = 1; i <= 12; ++i)
            records.append(QStringLiteral("Pytanie zestawu %1*tak*nie*może*1").arg(i));
        test::FakeServices fakes;
        fakes.results.on = true;
        Random random { Random::Seeding::Fixed, 3 };
        // Both sources are given, and the questions of the set have to win over the bank. The
        // lambda refers to records, so that list must live as long as the series.
        QuizSeries series(fakes.services(), random, fixtureRecord, [&] { return SetQuestions { QStringLiteral("Ptaki"), records }; });
        series.StartQuiz(QuizBank::A);
        for (int i = 1; i <= 10; ++i) {
            series.NextQuestion(QuizBank::A);
            // Label 1 may be right or wrong, depending on the drawn slot; the grade is not looked
            // at here.
            series.AnswerClick(1);
        }
        QCOMPARE(fakes.results.recorded.size(), 1);
        QCOMPARE(fakes.results.recorded[0].setName, QStringLiteral("Ptaki"));
        QCOMPARE(fakes.results.recorded[0].setChecksum, contentChecksum(records));
        // The activity keeps the name of quiz A; only the set name changes to that of the set.
        QCOMPARE(fakes.results.recorded[0].activity, QStringLiteral("Sprawdź, ile wiesz"));
        QVERIFY(fakes.results.recorded[0].questions[0].question.startsWith(QStringLiteral("Pytanie zestawu")));
    }

    void gradeNumbers_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("grade");
        // All counts from 0 to 5 share the lowest grade, so they are made in a loop, with the
        // count in the row name.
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
        // Grades start at 1 and the array at 0: 7 right give grade 3, words[2] is "dostateczny",
        // and the grade line for 7 ends with it. fromUtf8 is needed for the Polish letters.
        QVERIFY(QuizSeries::gradeLine(right).endsWith(QString::fromUtf8(words[grade - 1])));
    }
};

// Runs the tests without an application object. No event loop turns here, so time passes only
// through Tick and a reading ends only when a test ends it.
QTEST_APPLESS_MAIN(TestQuizSeries)
#include "tst_quiz_series.moc"
