// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Random.h"
#include "activities/quiz/QuizResults.h"
#include "services/Services.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace lumora {

// The two question banks of the quiz window.
enum class QuizBank { A, B };

// How the last question closed: the right answer, another one, or the time
// ran out.
enum class Closed { Right, Wrong, TimedOut };

struct QuizBankParams {
    int activity; // menu code that asks this bank
    int size; // records in the bank, numbered 1..size
    int idOffset; // record number + idOffset = string id
    int swaps; // swaps per shuffle
    int startPositions; // a series starts at 1..startPositions (drawn), 1 = fixed
};

const QuizBankParams& quizBankParams(QuizBank bank);

// What the quiz window shows; the window copies it onto its controls
// whenever the series reports a change.
struct QuizScreen {
    bool panelVisible = false;
    QString LPytanie;
    QString LOcena;
    QString LNrPytania;
    QString TimeLab;
    std::array<QString, 3> answers;
    std::array<QColor, 3> answerColours { QColor(Qt::black), QColor(Qt::black), QColor(Qt::black) };
    bool arrowVisible = false;
    // The answers can be chosen: a question waits for its answer. The clock
    // may not run yet while the question is being read aloud.
    bool answerOpen = false;
    bool clockRunning = false; // ZegF3 counts (when the question has a limit)
    // What the closed question came to, for the pupil who listens: empty
    // while a question is open and before the first answer of a series.
    QString verdict;
    bool seriesEnded = false; // the grade and the comment are shown
    // The question has no time limit: the clock shows no seconds but says so.
    bool noTimeLimit = false;
};

// The current picture set's own questions: the set's name and its sound
// question records.
struct SetQuestions {
    QString setName;
    QStringList records;
};

// A series of ten questions with three answers each and nine seconds per
// question (or the time the teacher chose: longer, or no limit), graded on
// the school scale. Both banks share one series state.
// When the current set holds at least SetQuestionsForQuiz sound questions,
// bank A's quiz asks them instead of the bank; the set is looked at when a
// series starts, so a set chosen meanwhile counts from the next series.
// Where questions are read aloud, a question's seconds start when the
// reading of the question and its answers has ended.
//
//   QuizSeries quiz(services, rng, LoadQuestionRecord, [] { return SetQuestions { name, records }; });
//   quiz.StartQuiz(QuizBank::A); quiz.NextQuestion(QuizBank::A); quiz.AnswerClick(2);
class QuizSeries {
public:
    using RecordSource = std::function<QString(int id)>;
    using SetQuestionSource = std::function<SetQuestions()>;
    // Called whenever the screen changed and should be drawn now.
    using ChangeHandler = std::function<void()>;

    QuizSeries(Services services, Random& random, RecordSource records, SetQuestionSource setQuestions = {});

    void setChangeHandler(ChangeHandler handler) { m_changed = std::move(handler); }
    const QuizScreen& screen() const { return m_screen; }

    void StartQuiz(QuizBank bank);
    // The arrow: the next question of the bank of the open activity.
    void ArrowClick(int currentActivity);
    void NextQuestion(QuizBank bank);
    void AnswerClick(int slot); // 1..3
    void Tick(); // one second of ZegF3
    // Another picture set became current. While the start prompt waits for
    // the arrow, it names the questions the arrow will now start.
    void SetChanged();

    // Seconds the next question gives; 0 for no limit, when the clock shows
    // no seconds, never runs out and the screen says noTimeLimit.
    void setSecondsPerQuestion(int seconds);
    // The pupil's number in the class register for the teacher's results,
    // asked by the window before a series when the teacher wants it; it
    // holds from the next series on.
    void setRegisterNumber(std::optional<int> number) { m_registerNumber = number; }
    bool seriesUnderWay() const { return QuestionNo > 0; }
    int secondsPerQuestion() const { return m_secondsPerQuestion; }
    static constexpr int StandardSeconds = 9;
    // The seconds a question gives: the teacher's choice when there is one;
    // otherwise the long time while a screen reader runs, since a question
    // and its answers take 10 to 13 seconds to hear, and else the standard.
    static int questionSeconds(std::optional<int> chosen, bool screenReader);

    // The grade line and the comment for a number of right answers.
    static QString gradeLine(int rightCount);
    static QString gradeComment(int rightCount);
    // The grade on the school scale, 1 (niedostateczny) to 6 (celujący).
    static int gradeNumber(int rightCount);
    // The labels 1..3 for the right answer's key k and the drawn slot.
    static std::array<int, 3> answerOrder(int key, int slot);
    // The start prompt of a series of a set's own questions.
    static QString setPrompt(const QString& setName);
    // What is said of the open question, aloud and to a screen reader
    // alike: its number, the question, then each answer with its number
    // ("Odpowiedź 1: …", so that an answer that is itself a number is not
    // taken for the key that chooses it).
    QString questionSpeech() const;
    // What is said once the question is closed: "Dobrze!", or the right
    // answer after "Źle." or "Czas minął." (the words the puzzle says when
    // its time is up).
    QString verdictSpeech() const;
    // What is said at the end of a series: the grade line and the comment.
    QString gradeSpeech() const;
    // Texts as sentences, each ending with a mark, joined with spaces.
    static QString sentences(const QStringList& parts);

    // Series state, kept under the names the window and tests know.
    std::vector<int> QuizOrderA; // index 1..262 used
    std::vector<int> QuizOrderB; // index 1..83 used
    // The set's questions bank A's quiz asks instead of the bank (empty:
    // the bank), their shuffled order (index 1..size used) and the set.
    QStringList SetRecords;
    std::vector<int> QuizOrderSet;
    QString SetName;
    int QuizPos = 0;
    int QuestionNo = 0;
    int RightCount = 0;
    int RightSlot = 1;
    int ChosenSlot = 1; // the answer label chosen last, 1..3
    Closed LastClosed = Closed::Wrong;
    int SecondsLeft = 0;
    bool AnswerOpen = false;
    QString QuestionText, Answer1, Answer2, Answer3;
    QChar RightKey;

    static const QString StartPrompt;
    static const QString NoQuestions;

private:
    std::vector<int>& order(QuizBank bank);
    void FillOrder(QuizBank bank);
    void ShuffleOrder(QuizBank bank);
    bool ReadQuestion(QuizBank bank);
    bool splitRecord(const QString& record);
    // Takes the current set's questions for bank A's next series; true when
    // they differ from those asked so far.
    bool takeSetQuestions();
    void ShuffleSetOrder();
    void advance(int n);
    int DrawSlot();
    void ArrangeAnswers();
    void EvaluateAnswer();
    void GradeQuiz();
    void showNow();
    void showStartPrompt();
    // Hands the question to the reading; false when it is not read aloud
    // and the clock starts at once.
    bool readQuestionAloud();
    // The reading of question `question` has ended: its seconds start.
    void StartCountdown(unsigned question);

    Services m_services;
    Random& m_random;
    RecordSource m_records;
    SetQuestionSource m_setQuestions;
    ChangeHandler m_changed;
    QuizScreen m_screen;
    int m_secondsPerQuestion = StandardSeconds;
    QuizBank m_bank = QuizBank::A;
    // The start prompt is shown and no question of the series asked yet.
    bool m_promptShown = false;
    unsigned m_questionSerial = 0;
    // The teacher's results of the series under way.
    QuizSource resultsSource(QuizBank bank);
    QuizResults m_results;
    QuizBank m_seriesBank = QuizBank::A;
    std::optional<int> m_registerNumber;
    std::array<QString, 2> m_bankChecksums;
};

} // namespace lumora
