// SPDX-License-Identifier: GPL-3.0-or-later
// "Sprawdź, ile wiesz" on the current picture set's own questions.
#include "activities/quiz/QuizSeries.h"
#include "support/Fakes.h"

#include <QSet>
#include <QtTest>

using namespace lumora;

namespace {

QString bankRecord(int id)
{
    return QStringLiteral("Bank %1*A*B*C*1").arg(id);
}

// Question n of a set "Zestaw" has its right answer "dobra n" under key n % 3 + 1.
QStringList setRecords(int count, const QString& stem)
{
    QStringList out;
    for (int n = 1; n <= count; ++n) {
        QStringList answers { QStringLiteral("zła"), QStringLiteral("zła"), QStringLiteral("zła") };
        const int key = n % 3 + 1;
        answers[key - 1] = QStringLiteral("dobra %1").arg(n);
        out.append(QStringLiteral("%1 %2?*%3*%4").arg(stem).arg(n).arg(answers.join(u'*')).arg(key));
    }
    return out;
}

struct Quiz {
    test::FakeServices fakes;
    Random random { Random::Seeding::Fixed, 5 };
    SetQuestions set;
    QuizSeries series { fakes.services(), random, bankRecord, [this] { return set; } };

    const QuizScreen& screen() const { return series.screen(); }
    // Asks one question and answers it right (or, with `right` false, wrong).
    QString ask(QuizBank bank = QuizBank::A, bool right = true)
    {
        series.NextQuestion(bank);
        const QString question = screen().LPytanie;
        int label = 0;
        for (int i = 0; i < 3; ++i)
            if (screen().answers[i].startsWith(QStringLiteral("dobra")))
                label = i + 1;
        if (label == 0)
            label = series.RightSlot;
        series.AnswerClick(right ? label : label % 3 + 1);
        return question;
    }
};

} // namespace

class TestQuizSetQuestions : public QObject {
    Q_OBJECT
private slots:
    // Ten or more questions replace bank A; fewer leave the bank.
    void setOrBank_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("asksSet");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("nine") << 9 << false;
        QTest::newRow("ten") << 10 << true;
        QTest::newRow("twenty") << 20 << true;
    }
    void setOrBank()
    {
        QFETCH(int, count);
        QFETCH(bool, asksSet);
        Quiz q;
        q.set = { QStringLiteral("Ptaki z wycieczki"), setRecords(count, QStringLiteral("Ptak")) };
        q.series.StartQuiz(QuizBank::A);
        QCOMPARE(q.screen().LPytanie,
            asksSet ? QStringLiteral("Pytania z zestawu „Ptaki z wycieczki”. By rozpocząć kliknij na strzałkę")
                    : QuizSeries::StartPrompt);
        const QString first = q.ask();
        QCOMPARE(first.startsWith(QStringLiteral("Ptak ")), asksSet);
        QCOMPARE(first.startsWith(QStringLiteral("Bank ")), !asksSet);
    }

    // The prompt names the set; a long file name is cut with an ellipsis
    // so that the prompt stays within the question's place.
    void longSetNameIsCutInThePrompt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString name39 = QStringLiteral("Ptaki z wycieczki nad Biebrzę, klasa 3b");
        QTest::newRow("forty") << name39 + u'!' << name39 + u'!';
        QTest::newRow("forty-one") << name39 + QStringLiteral("!?") << name39 + u'…';
        QTest::newRow("no blank before the ellipsis")
            << name39.left(38) + QStringLiteral(" b i 3c, maj 2026") << name39.left(38) + u'…';
        QTest::newRow("very long") << QString(200, u'x') << QString(39, u'x') + u'…';
    }
    void longSetNameIsCutInThePrompt()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(QuizSeries::setPrompt(name),
            QStringLiteral("Pytania z zestawu „%1”. By rozpocząć kliknij na strzałkę").arg(shown));
    }

    // Series go round the set: every question is asked before any comes
    // again, the answers are placed by the key and the grades are the bank's.
    void seriesDrawEveryQuestionBeforeRepeating()
    {
        Quiz q;
        q.set = { QStringLiteral("Las"), setRecords(13, QStringLiteral("Drzewo")) };
        q.series.StartQuiz(QuizBank::A);
        QStringList asked;
        for (int i = 0; i < 26; ++i) {
            asked.append(q.ask());
            QVERIFY(q.screen().answers[q.series.RightSlot - 1].startsWith(QStringLiteral("dobra")));
            if (i == 9) {
                QCOMPARE(q.screen().LOcena, QStringLiteral("Wszystkie odpowiedzi poprawne - celujący"));
                QCOMPARE(q.fakes.waits.pauses, QList<int> { 3000 });
            }
        }
        const QSet<QString> firstRound(asked.begin(), asked.begin() + 13);
        QCOMPARE(firstRound.size(), 13);
        QCOMPARE(asked.mid(13), asked.mid(0, 13)); // the second round in the same order
        for (const QString& question : asked)
            QVERIFY(question.startsWith(QStringLiteral("Drzewo ")));
        // Not simply the order of the file.
        QVERIFY(asked.mid(0, 13) != setRecords(13, "Drzewo").replaceInStrings(QRegularExpression("\\*.*"), QString()));
    }

    void recordsBankKeepsItsBank()
    {
        Quiz q;
        q.set = { QStringLiteral("Las"), setRecords(12, QStringLiteral("Drzewo")) };
        q.series.StartQuiz(QuizBank::B);
        QCOMPARE(q.screen().LPytanie, QuizSeries::StartPrompt);
        QVERIFY(q.ask(QuizBank::B).startsWith(QStringLiteral("Bank 4")));
    }

    // A set chosen (Ctrl+L) during a series counts from the next series, in
    // both directions.
    void setChangeTakesEffectAtTheNextSeries()
    {
        Quiz q;
        q.set = { QStringLiteral("Las"), setRecords(12, QStringLiteral("Drzewo")) };
        q.series.StartQuiz(QuizBank::A);
        for (int i = 0; i < 3; ++i)
            QVERIFY(q.ask().startsWith(QStringLiteral("Drzewo ")));
        q.set = { QStringLiteral("Staw"), setRecords(10, QStringLiteral("Ryba")) };
        for (int i = 3; i < 10; ++i)
            QVERIFY(q.ask(QuizBank::A, false).startsWith(QStringLiteral("Drzewo ")));
        QCOMPARE(q.screen().LOcena, QStringLiteral("3 odpowiedzi poprawne - niedostateczny"));
        for (int i = 0; i < 10; ++i) {
            if (i == 5)
                q.set = {};
            QVERIFY(q.ask().startsWith(QStringLiteral("Ryba ")));
        }
        QVERIFY(q.ask().startsWith(QStringLiteral("Bank ")));
    }

    // Another set chosen while the start prompt waits: the prompt names the
    // questions the arrow now starts, and the arrow starts them.
    void startPromptFollowsTheChosenSet_data()
    {
        QTest::addColumn<int>("before"); // questions of the set shown first
        QTest::addColumn<int>("after"); // questions of the set chosen then
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("asked");
        QTest::newRow("bank to set") << 0 << 12 << QuizSeries::setPrompt(QStringLiteral("Staw")) << "Ryba ";
        QTest::newRow("set to bank") << 12 << 0 << QuizSeries::StartPrompt << "Bank ";
        QTest::newRow("set to too few") << 12 << 9 << QuizSeries::StartPrompt << "Bank ";
        QTest::newRow("set to set") << 12 << 10 << QuizSeries::setPrompt(QStringLiteral("Staw")) << "Ryba ";
    }
    void startPromptFollowsTheChosenSet()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, prompt);
        QFETCH(QString, asked);
        Quiz q;
        q.set = { QStringLiteral("Las"), setRecords(before, QStringLiteral("Drzewo")) };
        q.series.StartQuiz(QuizBank::A);
        q.set = { QStringLiteral("Staw"), setRecords(after, QStringLiteral("Ryba")) };
        q.series.SetChanged();
        QCOMPARE(q.screen().LPytanie, prompt);
        QCOMPARE(q.fakes.reading.againText(), prompt);
        QVERIFY(q.ask().startsWith(asked));
    }

    // Once a question is asked, or in the other quiz, a set chosen changes
    // nothing on the screen.
    void setChangeLeavesAQuestionAlone()
    {
        Quiz q;
        q.set = { QStringLiteral("Las"), setRecords(12, QStringLiteral("Drzewo")) };
        q.series.StartQuiz(QuizBank::A);
        q.series.NextQuestion(QuizBank::A);
        const QString question = q.screen().LPytanie;
        q.set = {};
        q.series.SetChanged();
        QCOMPARE(q.screen().LPytanie, question);
        q.series.StartQuiz(QuizBank::B);
        q.set = { QStringLiteral("Staw"), setRecords(12, QStringLiteral("Ryba")) };
        q.series.SetChanged();
        QCOMPARE(q.screen().LPytanie, QuizSeries::StartPrompt);
    }
};

QTEST_GUILESS_MAIN(TestQuizSetQuestions)
#include "tst_quiz_set_questions.moc"
