// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quiz/QuizSeries.h"

#include <algorithm>
#include "data/QuestionRecord.h"
#include "data/Settings.h"
#include "services/ReadAloud.h"

#include <utility>

namespace lumora {

namespace {

// Runs a quiz in series of ten questions, taken from one of two banks or, in bank A's place, from
// the pupil's set, and grades each series. StartQuiz resets and shuffles; each click on the arrow
// reads the next usable record, arranges its answers and has it read aloud, and the countdown
// starts at once or after the reading. AnswerClick or the last Tick closes the question, and both
// go through EvaluateAnswer, which also ends the series. All of them write to m_screen and then
// call showNow. QuestionNo is 0 between series.
constexpr int QuestionsPerSeries = 10;
constexpr int SeriesEndPauseMs = 3000;

// A text as a sentence of its own when said.
QString sentence(const QString& text)
{
    QString t = text.trimmed();
    // "Czas minął" becomes "Czas minął.", while "Dobrze!" stays as it is. An empty text gets no
    // full stop, so that sentences() can leave it out.
    if (!t.isEmpty() && !QStringLiteral(".?!:;…").contains(t.back()))
        t += QLatin1Char('.');
    return t;
}

// The school grade for each number of right answers, 0 to 10: the grade
// line ("%1" is the number) and the comment.
struct Grade {
    int number; // on the school scale, 1 (niedostateczny) to 6 (celujący)
    const char16_t* line;
    const char16_t* comment;
};
// The row index is the number of right answers, so the eleven rows must stay in order and match
// QuestionsPerSeries plus one.
constexpr Grade Grades[] = {
    { 1, u"Brak poprawnych odpowiedzi - niedostateczny", u"To jest nieprawdopodobne." },
    { 1, u"Jedna odpowiedź poprawna - niedostateczny", u"Jest fatalnie. Brak słów." },
    { 1, u"%1 odpowiedzi poprawne - niedostateczny", u"Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj." },
    { 1, u"%1 odpowiedzi poprawne - niedostateczny", u"Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj." },
    { 1, u"%1 odpowiedzi poprawne - niedostateczny", u"Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj." },
    { 1, u"%1 odpowiedzi poprawnych - niedostateczny", u"Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj." },
    { 2, u"%1 odpowiedzi poprawnych - dopuszczający", u"Jest źle, ale nie beznadziejnie. Po prostu ćwicz!" },
    { 3, u"%1 odpowiedzi poprawnych - dostateczny", u"Sam widzisz - nie jest za dobrze." },
    { 4, u"%1 odpowiedzi poprawnych - dobry", u"Jest tak sobie. Musisz jeszcze trochę popracować." },
    { 5, u"%1 odpowiedzi poprawnych - bardzo dobry", u"Jest dobrze, ale stać Cię na więcej." },
    { 6, u"Wszystkie odpowiedzi poprawne - celujący", u"Jesteś fantastyczny, ale nie wpadaj w samouwielbienie." },
};

const Grade& gradeFor(int rightCount)
{
    // A count outside the table takes the nearest row: -1 gives row 0 and 12 gives row 10.
    return Grades[std::clamp(rightCount, 0, int(std::size(Grades)) - 1)];
}

const QuizBankParams BankA { 1, 262, 0, 500, 217 };
const QuizBankParams BankB { 2, 83, 400, 200, 1 };

} // namespace

const QString QuizSeries::StartPrompt = QStringLiteral("By rozpocząć kliknij na strzałkę");
const QString QuizSeries::NoQuestions = QStringLiteral("Nie można odczytać żadnego pytania z tego zestawu.");

const QuizBankParams& quizBankParams(QuizBank bank)
{
    return bank == QuizBank::A ? BankA : BankB;
}

QuizSeries::QuizSeries(Services services, Random& random, RecordSource records, SetQuestionSource setQuestions)
    : m_services(services)
    , m_random(random)
    , m_records(std::move(records))
    , m_setQuestions(std::move(setQuestions))
{
    // One entry more than the bank has records, because positions count from 1 and entry 0 is
    // unused. FillOrder goes by the vector's size, so the sizes must be set first.
    QuizOrderA.assign(BankA.size + 1, 0);
    QuizOrderB.assign(BankB.size + 1, 0);
    FillOrder(QuizBank::A);
    FillOrder(QuizBank::B);
}

std::vector<int>& QuizSeries::order(QuizBank bank)
{
    return bank == QuizBank::A ? QuizOrderA : QuizOrderB;
}

void QuizSeries::StartQuiz(QuizBank bank)
{
    const QuizBankParams& p = quizBankParams(bank);
    m_screen.panelVisible = true;
    m_screen.clockRunning = false;
    m_screen.LPytanie.clear();
    for (QString& a : m_screen.answers)
        a.clear();
    m_screen.LOcena.clear();
    m_screen.LNrPytania.clear();
    m_screen.TimeLab.clear();
    m_screen.verdict.clear();
    m_screen.seriesEnded = false;
    m_screen.noTimeLimit = false;
    for (QColor& c : m_screen.answerColours)
        c = Qt::black;
    m_bank = bank;

    // ReadQuestion steps forward before it reads, so the first record tried is the one after this
    // position: a start at 1 begins with position 2.
    QuizPos = p.startPositions > 1 ? 1 + m_random.random(p.startPositions) : 1;
    QuestionNo = 0;
    RightCount = 0;
    // With the answer closed, a countdown still waiting for the last reading to end finds nothing
    // to start.
    AnswerOpen = false;
    FillOrder(bank);
    ShuffleOrder(bank);
    // Emptied before takeSetQuestions, which does nothing when the set equals the one held. This
    // way the same set is shuffled anew for a new quiz; with no set, the bank position drawn above
    // stands.
    SetRecords.clear();
    SetName.clear();
    if (bank == QuizBank::A)
        takeSetQuestions();

    m_screen.arrowVisible = true;
    m_screen.answerOpen = false;
    // A new series: what was read for the last one no longer applies.
    m_services.reading->clear();
    showStartPrompt();
}

void QuizSeries::showStartPrompt()
{
    // Stays true until the first question is shown; SetChanged may replace the prompt only during
    // that time.
    m_promptShown = true;
    m_screen.LPytanie = SetRecords.isEmpty() ? StartPrompt : setPrompt(SetName);
    m_services.reading->setAgainText(m_screen.LPytanie);
    showNow();
}

void QuizSeries::SetChanged()
{
    // The order of the tests matters: takeSetQuestions changes the records and the position, so it
    // must not run once the prompt has gone.
    if (!m_promptShown || m_bank != QuizBank::A || !takeSetQuestions())
        return;
    showStartPrompt();
}

QString QuizSeries::setPrompt(const QString& setName)
{
    // A long file name is cut, so that the prompt keeps to the question's
    // place on the screen.
    constexpr qsizetype longest = 40;
    // A name of 41 characters keeps its first 39 and gets the ellipsis, so the result is never
    // longer than 40.
    const QString name = setName.size() <= longest ? setName : setName.left(longest - 1).trimmed() + u'…';
    // Both texts go in with one arg call, so a "%2" inside a file name isn't taken for a place to
    // fill.
    return QStringLiteral("Pytania z zestawu „%1”. %2").arg(name, StartPrompt);
}

bool QuizSeries::takeSetQuestions()
{
    SetQuestions set = m_setQuestions ? m_setQuestions() : SetQuestions {};
    // A set with too few questions counts as no set at all, and the bank is used.
    if (set.records.size() < SetQuestionsForQuiz)
        set = {};
    // An unchanged set keeps its order and position, so a further series goes on where the last
    // one stopped.
    if (set.records == SetRecords && set.setName == SetName)
        return false;
    SetRecords = std::move(set.records);
    SetName = std::move(set.setName);
    if (SetRecords.isEmpty()) {
        // Back to the bank, from a start of its own.
        const QuizBankParams& p = quizBankParams(QuizBank::A);
        QuizPos = 1 + m_random.random(p.startPositions);
        return true;
    }
    QuizOrderSet.assign(SetRecords.size() + 1, 0);
    for (int i = 1; i < int(QuizOrderSet.size()); ++i)
        QuizOrderSet[i] = i;
    ShuffleSetOrder();
    // advance turns 0 into 1, so a new set is walked from the very start of its shuffled order.
    QuizPos = 0;
    return true;
}

// Every order of the set's questions is equally likely; the order is walked
// round by round, so every question is asked before any comes again.
void QuizSeries::ShuffleSetOrder()
{
    m_random.reseed();
    // Position i is swapped with one drawn from 1 to i, itself included. With three questions, i =
    // 3 draws from 1..3 and i = 2 from 1..2; position 1 then has nothing left to swap with.
    for (int i = int(QuizOrderSet.size()) - 1; i > 1; --i)
        std::swap(QuizOrderSet[i], QuizOrderSet[1 + m_random.random(i)]);
}

void QuizSeries::FillOrder(QuizBank bank)
{
    std::vector<int>& o = order(bank);
    // Puts back the plain order. The shuffle only swaps entries, so each record number stays in
    // the order exactly once.
    for (int i = 1; i < int(o.size()); ++i)
        o[i] = i;
}

// The last position is never drawn, so the bank's last record always keeps it.
void QuizSeries::ShuffleOrder(QuizBank bank)
{
    const QuizBankParams& p = quizBankParams(bank);
    std::vector<int>& o = order(bank);
    m_random.reseed();
    for (int s = 0; s < p.swaps; ++s) {
        const int i = 1 + m_random.random(p.size - 1);
        const int j = 1 + m_random.random(p.size - 1);
        // i and j may be equal, and then the swap changes nothing.
        std::swap(o[i], o[j]);
    }
}

void QuizSeries::ArrowClick(int currentActivity)
{
    // For an activity that belongs to neither bank the click does nothing.
    if (currentActivity == BankA.activity)
        NextQuestion(QuizBank::A);
    else if (currentActivity == BankB.activity)
        NextQuestion(QuizBank::B);
}

void QuizSeries::NextQuestion(QuizBank bank)
{
    // A set chosen during a series counts from the next one.
    if (bank == QuizBank::A && QuestionNo == 0)
        takeSetQuestions();
    if (QuestionNo == 0) {
        // Kept for the results, which are written only when the series ends.
        m_seriesBank = bank;
        m_results.seriesStarted(m_registerNumber);
    }
    // On failure the method leaves before QuestionNo is raised, so the next click on the arrow
    // tries the same question number again.
    if (!ReadQuestion(bank)) {
        // No record of this bank can be used: say so instead of asking.
        m_screen.LPytanie = NoQuestions;
        for (QString& a : m_screen.answers)
            a.clear();
        m_services.reading->announce(NoQuestions);
        showNow();
        return;
    }
    m_promptShown = false;
    ArrangeAnswers();
    m_screen.arrowVisible = false;
    m_screen.TimeLab = m_secondsPerQuestion > 0 ? QString::number(m_secondsPerQuestion) : QString();
    m_screen.noTimeLimit = m_secondsPerQuestion == 0;
    // Zero means no limit. The clock may still be marked as running so that the answer time is
    // measured, but Tick leaves at once and the question can't time out.
    SecondsLeft = m_secondsPerQuestion;
    m_screen.verdict.clear();
    m_screen.seriesEnded = false;
    AnswerOpen = true;
    m_screen.answerOpen = true;
    ++QuestionNo;
    m_screen.LNrPytania = QStringLiteral("Pytanie numer: %1").arg(QuestionNo);
    if (QuestionNo == 1)
        m_screen.LOcena = QStringLiteral("Poprawnych: 0");
    // When the reading takes over, StartCountdown starts the clock later; otherwise it starts
    // here. The texts and AnswerOpen must be set by now, because questionSpeech and StartCountdown
    // read them.
    m_screen.clockRunning = !readQuestionAloud();
    if (m_screen.clockRunning)
        m_results.clockStarted(m_services);
    showNow();
}

bool QuizSeries::readQuestionAloud()
{
    // Each reading carries its own number. If the end of reading 4 is reported when the count is
    // already 5, StartCountdown ignores it.
    const unsigned question = ++m_questionSerial;
    return m_services.reading->announce(questionSpeech(), [this, question] { StartCountdown(question); });
}

void QuizSeries::StartCountdown(unsigned question)
{
    // Only for the question still waiting for its answer, and only once.
    if (question != m_questionSerial || !AnswerOpen || m_screen.clockRunning)
        return;
    m_screen.clockRunning = true;
    m_results.clockStarted(m_services);
    showNow();
}

QString QuizSeries::sentences(const QStringList& parts)
{
    // "Źle" and "Dobra odpowiedź: struś" come out as "Źle. Dobra odpowiedź: struś."; empty parts
    // leave no stray space.
    QStringList out;
    for (const QString& part : parts)
        if (const QString s = sentence(part); !s.isEmpty())
            out.append(s);
    return out.join(QLatin1Char(' '));
}

QString QuizSeries::questionSpeech() const
{
    QStringList parts { m_screen.LNrPytania, m_screen.LPytanie };
    for (int i = 0; i < 3; ++i) {
        // The one record with an empty answer: its label is said as nothing.
        if (m_screen.answers[i].trimmed().isEmpty())
            continue;
        // The number is filled in first and the answer last, so a percent sign in the answer's
        // text is left alone.
        parts.append(QStringLiteral("Odpowiedź %1: %2").arg(i + 1).arg(m_screen.answers[i]));
    }
    return sentences(parts);
}

QString QuizSeries::verdictSpeech() const
{
    // Relies on LastClosed, RightSlot and the answer labels of the question just closed, so it
    // must run before the next one is arranged.
    switch (LastClosed) {
    case Closed::Right:
        return QStringLiteral("Dobrze!");
    case Closed::TimedOut:
        return sentences({ QStringLiteral("Czas minął"),
            QStringLiteral("Dobra odpowiedź: %1").arg(m_screen.answers[RightSlot - 1]) });
    case Closed::Wrong:
        break;
    }
    return sentences({ QStringLiteral("Źle"), QStringLiteral("Dobra odpowiedź: %1").arg(m_screen.answers[RightSlot - 1]) });
}

QString QuizSeries::gradeSpeech() const
{
    // Reads the labels that GradeQuiz fills, so it gives the grade only after that call.
    return sentences({ m_screen.LOcena, m_screen.LPytanie });
}

int QuizSeries::questionSeconds(std::optional<int> chosen, bool screenReader)
{
    // A chosen value wins even when it is 0, which stands for no time limit.
    if (chosen)
        return *chosen;
    return screenReader ? LongQuestionSeconds : StandardSeconds;
}

void QuizSeries::advance(int n)
{
    // With n = 10 the position goes 9, 10, 1; a start at 0 also leads to 1.
    QuizPos = QuizPos < n ? QuizPos + 1 : 1;
}

// Reads the record after QuizPos. A record that can't be split into its five
// fields, or whose key isn't 1, 2 or 3, is passed over for the next one; after
// a whole round of the bank without a usable record it gives up.
bool QuizSeries::ReadQuestion(QuizBank bank)
{
    if (bank == QuizBank::A && !SetRecords.isEmpty()) {
        const int n = int(SetRecords.size());
        for (int tries = 0; tries < n; ++tries) {
            advance(n);
            // The order holds numbers from 1 while the list counts from 0, hence the minus one.
            if (splitRecord(SetRecords.at(QuizOrderSet[QuizPos] - 1)))
                return true;
        }
        return false;
    }
    const QuizBankParams& p = quizBankParams(bank);
    const std::vector<int>& o = order(bank);
    for (int tries = 0; tries < p.size; ++tries) {
        advance(p.size);
        const int id = o[QuizPos] + p.idOffset;
        if (splitRecord(m_records ? m_records(id) : QString()))
            return true;
    }
    return false;
}

bool QuizSeries::splitRecord(const QString& record)
{
    const std::optional<QuestionFields> fields = splitQuestionRecord(record);
    if (!fields)
        return false;
    // The fields change only when the record could be split, so a record passed over leaves the
    // last question whole.
    QuestionText = fields->question;
    Answer1 = fields->answers[0];
    Answer2 = fields->answers[1];
    Answer3 = fields->answers[2];
    // A key of 2 is kept as the character '2'; ArrangeAnswers turns it back with digitValue.
    RightKey = QChar(u'0' + fields->key);
    return true;
}

// Slots 1, 2 and 3 come out equally often: 1..99 holds 33 of each remainder.
int QuizSeries::DrawSlot()
{
    m_random.reseed();
    const int r = 1 + m_random.random(99);
    // A draw of 98 gives slot 2; 99 leaves no remainder and gives slot 3.
    const int slot = r % 3;
    return slot == 0 ? 3 : slot;
}

std::array<int, 3> QuizSeries::answerOrder(int key, int slot)
{
    // For each key and slot: which answer (1..3) goes on labels 1, 2 and 3.
    static const std::array<int, 3> table[3][3] = {
        { { 1, 3, 2 }, { 2, 1, 3 }, { 3, 2, 1 } },
        { { 2, 3, 1 }, { 1, 2, 3 }, { 3, 1, 2 } },
        { { 3, 1, 2 }, { 2, 3, 1 }, { 1, 2, 3 } },
    };
    // In each row the entry at place slot is the key itself: key 1 and slot 2 give 2, 1, 3, so
    // label 2 shows answer 1. Both arguments must be 1 to 3, as they index the table unchecked.
    return table[key - 1][slot - 1];
}

void QuizSeries::ArrangeAnswers()
{
    m_screen.LPytanie = QuestionText;
    const int slot = DrawSlot();
    const int key = RightKey.digitValue();
    const QString answers[3] = { Answer1, Answer2, Answer3 };
    const std::array<int, 3> placed = answerOrder(key, slot);
    // The table puts the right answer on the drawn slot. With key 2 and slot 3 the labels show
    // answers 3, 1 and 2, so the third is right.
    RightSlot = slot;
    for (int i = 0; i < 3; ++i) {
        m_screen.answerColours[i] = Qt::black;
        m_screen.answers[i] = answers[placed[i] - 1];
    }
}

void QuizSeries::AnswerClick(int slot)
{
    // A second click on a closed question is dropped, so no answer is counted twice.
    if (!AnswerOpen || slot < 1 || slot > 3)
        return;
    ChosenSlot = slot;
    LastClosed = slot == RightSlot ? Closed::Right : Closed::Wrong;
    // Stopped before EvaluateAnswer, which lets waiting messages through; a tick among them then
    // does nothing.
    m_screen.clockRunning = false;
    EvaluateAnswer();
    m_screen.arrowVisible = true;
    showNow();
}

void QuizSeries::setSecondsPerQuestion(int seconds)
{
    // A negative number is taken as 0, which means no limit.
    m_secondsPerQuestion = std::max(seconds, 0);
}

void QuizSeries::Tick()
{
    if (!m_screen.clockRunning || SecondsLeft <= 0)
        return;
    // From 2 the label goes to 1 and the question stays open; from 1 it goes to 0 and the question
    // closes as timed out.
    --SecondsLeft;
    m_screen.TimeLab = QString::number(SecondsLeft);
    if (SecondsLeft > 0) {
        showNow();
        return;
    }
    m_screen.clockRunning = false;
    m_screen.answerColours[RightSlot - 1] = Qt::red;
    m_screen.arrowVisible = true;
    LastClosed = Closed::TimedOut;
    EvaluateAnswer();
    showNow();
}

// Blue marks the pupil's choice, red the right answer that was missed. The
// screen is drawn before the feedback sound, which holds the window until it
// has ended; the verdict is read after the sound, at the end of a series with
// the grade and the comment.
void QuizSeries::EvaluateAnswer()
{
    // Closed first, because messages are handled further down and another click could arrive among
    // them.
    AnswerOpen = false;
    // After a timeout ChosenSlot still holds an earlier question's choice, so an empty text is
    // passed instead. The call comes before the sounds, which would otherwise add to the answer
    // time.
    m_results.answered(m_services, QuestionText, LastClosed == Closed::TimedOut ? QString() : m_screen.answers[ChosenSlot - 1],
                       LastClosed == Closed::Right);
    m_screen.verdict = verdictSpeech();
    m_screen.answerOpen = false;
    if (LastClosed == Closed::Right) {
        ++RightCount;
        m_screen.answerColours[RightSlot - 1] = Qt::blue;
        m_screen.LOcena = QStringLiteral("Poprawnych: %1").arg(RightCount);
        showNow();
        m_services.waits->processPendingMessages();
        m_services.sound->play(Sound::Plum, SoundMode::Sync);
    } else {
        if (LastClosed == Closed::Wrong)
            m_screen.answerColours[ChosenSlot - 1] = Qt::blue;
        m_screen.answerColours[RightSlot - 1] = Qt::red;
        showNow();
        m_services.waits->processPendingMessages();
        m_services.sound->play(Sound::Plim, SoundMode::Sync);
    }

    if (QuestionNo != QuestionsPerSeries) {
        m_services.reading->announce(m_screen.verdict);
    } else {
        m_services.sound->play(Sound::Plum, SoundMode::Async);
        // Hidden during the closing pause so that the arrow isn't offered before the counters are
        // reset, and shown again after it.
        m_screen.arrowVisible = false;
        // Needs RightCount, so it must come before the reset at the end of this branch.
        m_results.seriesEnded(m_services, resultsSource(m_seriesBank), gradeNumber(RightCount));
        // Overwrites the question label with the comment, and must come before gradeSpeech, which
        // reads it.
        GradeQuiz();
        m_screen.seriesEnded = true;
        m_services.reading->announce(m_screen.verdict + QLatin1Char(' ') + gradeSpeech());
        showNow();
        m_services.waits->processPendingMessages();
        m_services.waits->pause(SeriesEndPauseMs);
        m_screen.arrowVisible = true;
        // Makes the next click on the arrow begin a new series. The order and QuizPos are kept, so
        // that series goes on with the questions that follow.
        QuestionNo = 0;
        RightCount = 0;
    }
}

void QuizSeries::GradeQuiz()
{
    m_screen.LOcena = gradeLine(RightCount);
    m_screen.LPytanie = gradeComment(RightCount);
}

QString QuizSeries::gradeLine(int rightCount)
{
    const QString line = QString::fromUtf16(gradeFor(rightCount).line);
    // Seven right answers give "7 odpowiedzi poprawnych - dostateczny". Lines without a place for
    // the number skip arg, which would print a warning.
    return line.contains(QLatin1String("%1")) ? line.arg(rightCount) : line;
}

int QuizSeries::gradeNumber(int rightCount)
{
    return gradeFor(rightCount).number;
}

QString QuizSeries::gradeComment(int rightCount)
{
    return QString::fromUtf16(gradeFor(rightCount).comment);
}

QuizSource QuizSeries::resultsSource(QuizBank bank)
{
    static const QString activities[2] = { QStringLiteral("Sprawdź, ile wiesz"), QStringLiteral("Rekordy w świecie przyrody") };
    const int i = bank == QuizBank::A ? 0 : 1;
    // Worked out each time, since the set may change between series; a bank's checksum is kept
    // after its first use.
    if (bank == QuizBank::A && !SetRecords.isEmpty())
        return { activities[i], SetName, contentChecksum(SetRecords) };
    // A bank is told from another program version's by its records too.
    QString& checksum = m_bankChecksums[size_t(i)];
    if (checksum.isEmpty()) {
        const QuizBankParams& p = quizBankParams(bank);
        QStringList records;
        // Goes by record number and not by the shuffled order, so the checksum doesn't depend on
        // the shuffle.
        for (int n = 1; n <= p.size; ++n)
            records.append(m_records ? m_records(n + p.idOffset) : QString());
        checksum = contentChecksum(records);
    }
    return { activities[i], activities[i], checksum };
}

void QuizSeries::showNow()
{
    // The callback is optional; without one, m_screen still holds the current state.
    if (m_changed)
        m_changed();
}

} // namespace lumora
