// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quiz/TForm2.h"

#include "activities/quiz/RegisterNumberDialog.h"
#include "data/Grafika.h"
#include "data/PictureData.h"
#include "shell/ProgramState.h"
#include "resources/questions/QuestionBank.h"
#include "data/Settings.h"
#include "services/ReadAloud.h"
#include "ui/Announcer.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"
#include "ui/ProgramFont.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <QKeyEvent>

namespace lumora {

namespace {

// The window's controls. The background fills the window and everything
// else lies on it, so that hiding PPytanie hides the whole quiz.
const QList<ui::ControlRow>& controlTable()
{
    static const QList<ui::ControlRow> table = {
        { .name = "Form2", .geometry = {}, .color = Qt::white },
        { .name = "PPytanie", .geometry = { 0, 0, 433, 357 }, .color = Qt::white },
        { .name = "ImPytanie", .geometry = { 0, 0, 433, 357 } },
        { .name = "LPytanie", .geometry = { 148, 48, 261, 41 }, .fontColor = Qt::black, .bold = true,
            .wordWrap = true },
        // Each answer fills the inside of its bar, where a long one has room
        // for two lines before its letters get smaller.
        { .name = "LOdp1", .geometry = { 80, 134, 265, 27 }, .fontColor = Qt::black, .wordWrap = true },
        { .name = "LOdp2", .geometry = { 80, 186, 265, 27 }, .fontColor = Qt::black, .wordWrap = true },
        { .name = "LOdp3", .geometry = { 80, 243, 265, 27 }, .fontColor = Qt::black, .wordWrap = true },
        { .name = "LNrPytania", .geometry = { 146, 17, 0, 0 }, .fontColor = Qt::white, .autoSize = true },
        { .name = "TimeLab", .geometry = { 74, 52, 19, 25 }, .fontColor = Qt::white, .fontPx = 16 },
        { .name = "NoLimit", .geometry = { 62, 50, 44, 28 }, .caption = "bez\nlimitu", .fontColor = Qt::white,
            .fontPx = 10, .bold = true, .visible = false },
        { .name = "LOcena", .geometry = { 148, 92, 245, 13 }, .fontColor = Qt::red },
        { .name = "PNastepny", .geometry = { 320, 290, 94, 54 }, .visible = false },
        { .name = "ImNastepny", .geometry = { 0, 0, 94, 54 } },
    };
    return table;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : TForm2(parent, program().services, program().random, LoadQuestionRecord,
          [] { return int(program().currentActivity()); },
          [] {
              const PictureData* data = program().data;
              return data ? SetQuestions { data->currentSetName(), data->SetQuestions } : SetQuestions {};
          })
{
    setQuestionTime([]() -> std::optional<int> {
        const Settings* s = program().settings;
        if (!s)
            return QuizSeries::StandardSeconds;
        return s->CzasPytaniaChosen ? std::optional<int>(s->CzasPytania) : std::nullopt;
    });
    setRegisterNumberQuestion([this]() -> std::optional<int> {
        const Settings* s = program().settings;
        if (!s || s->Wyniki.isEmpty() || s->Dziennik != 1)
            return std::nullopt;
        if (!m_registerDialog)
            m_registerDialog = new RegisterNumberDialog(this);
        return m_registerDialog->ask();
    });
}

TForm2::TForm2(QWidget* parent, Services services, Random& random, QuizSeries::RecordSource records,
    std::function<int()> currentActivity, QuizSeries::SetQuestionSource setQuestions)
    : ui::Form(parent)
    , m_series(std::make_unique<QuizSeries>(services, random, std::move(records), std::move(setQuestions)))
    , m_currentActivity(std::move(currentActivity))
    , m_reading(services.reading)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(ui::programFont());
    resize(433, 357);
    createControls();
    ui::applyLayout(this, controlTable());

    // The background is 433 x 370; its last rows lie below the window.
    ImPytanie->setPictureSource([] {
        QImage background;
        (void)LoadResourceBitmap(QStringLiteral("TForm2"), background);
        return background;
    });

    m_series->setChangeHandler([this] { showScreen(); });
    connect(ImNastepny, &ui::ImageControl::clicked, this, [this] { ui::guarded([this] { ImNastepnyClick(); }); });
    connect(LOdp1, &ui::Label::clicked, this, [this] { ui::guarded([this] { LOdp1Click(); }); });
    connect(LOdp2, &ui::Label::clicked, this, [this] { ui::guarded([this] { LOdp2Click(); }); });
    connect(LOdp3, &ui::Label::clicked, this, [this] { ui::guarded([this] { LOdp3Click(); }); });
    connect(&ZegF3, &ui::Timer::timeout, this, [this] { ui::guarded([this] { ZegF3Timer(); }); });
}

TForm2::~TForm2() = default;

bool TForm2::showsWhole(int field, const QString& text)
{
    static const char* const names[] = { "LPytanie", "LOdp1", "LOdp2", "LOdp3" };
    if (field < 0 || field > 3)
        return true;
    for (const ui::ControlRow& row : controlTable())
        if (row.name == QLatin1String(names[field])) {
            const QFont font = ui::programFont(row.fontPx > 0 ? row.fontPx : 11, row.bold);
            return ui::Label::fittingPixelSize(font, row.geometry.size(), row.wordWrap, text, SmallestTextPx) > 0;
        }
    return true;
}

void TForm2::createControls()
{
    PPytanie = ui::makeControl<ui::Panel>(this, "PPytanie");
    ImPytanie = ui::makeControl<ui::ImageControl>(PPytanie, "ImPytanie");
    LPytanie = ui::makeControl<ui::Label>(PPytanie, "LPytanie");
    LOdp1 = ui::makeControl<ui::Label>(PPytanie, "LOdp1");
    LOdp2 = ui::makeControl<ui::Label>(PPytanie, "LOdp2");
    LOdp3 = ui::makeControl<ui::Label>(PPytanie, "LOdp3");
    LNrPytania = ui::makeControl<ui::Label>(PPytanie, "LNrPytania");
    TimeLab = ui::makeControl<ui::Label>(PPytanie, "TimeLab");
    LOcena = ui::makeControl<ui::Label>(PPytanie, "LOcena");
    PNastepny = ui::makeControl<ui::Panel>(PPytanie, "PNastepny");
    ImNastepny = ui::makeControl<ui::ImageControl>(PNastepny, "ImNastepny");
    m_noLimit = ui::makeControl<ui::Label>(PPytanie, "NoLimit");

    TimeLab->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_noLimit->setAlignment(Qt::AlignCenter);
    m_noLimit->setAccessibleName(QStringLiteral("Bez limitu czasu"));
    m_answers = { LOdp1, LOdp2, LOdp3 };
    // A teacher's question or answer may be longer than the built-in ones:
    // it is drawn smaller rather than cut off.
    for (ui::Label* l : { LPytanie, LOdp1, LOdp2, LOdp3 })
        l->setShrinkToFit(SmallestTextPx);
    for (ui::Label* answer : m_answers)
        answer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The answers are chosen with the mouse, with the keys 1, 2 and 3, or
    // with Tab and Return; the keyboard reaches them while they can be chosen.
    // A screen reader hears them as buttons with their numbers at all times.
    for (int i = 0; i < 3; ++i) {
        m_answers[i]->setFixedAccessibleRole(QAccessible::Button);
        m_answers[i]->setAccessiblePrefix(QStringLiteral("%1: ").arg(i + 1));
        m_answers[i]->setHotSpot(true);
    }
    // The question is reached with Tab too, before the answers.
    setTabOrder(LPytanie, LOdp1);
    setTabOrder(LOdp1, LOdp2);
    setTabOrder(LOdp2, LOdp3);
    m_speech = new ui::Announcer(this);
    ImNastepny->setAccessibleName(QStringLiteral("Następne pytanie"));
    ImNastepny->setCursor(Qt::PointingHandCursor);
    ImNastepny->setActivatable(true);
    setAccessibleName(QStringLiteral("Quiz"));
    setAccessibleDescription(QStringLiteral("Klawisze 1, 2 i 3 wybierają odpowiedź, P powtarza pytanie, "
                                            "W podaje wynik. Escape wraca do menu."));
    TimeLab->setAccessibleDescription(QStringLiteral("Pozostałe sekundy"));
    LOcena->setAccessibleDescription(QStringLiteral("Wynik"));

    ZegF3.setObjectName(QStringLiteral("ZegF3"));
}

void TForm2::FormShow()
{
    QImage arrow;
    ui::check(LoadResourceBitmap(QStringLiteral("Strzalka"), arrow));
    ImNastepny->setPicture(arrow);
}

void TForm2::StartQuiz(QuizBank bank)
{
    m_bankCode = quizBankParams(bank).activity;
    setAccessibleName(bank == QuizBank::A ? QStringLiteral("Sprawdź, ile wiesz")
                                          : QStringLiteral("Rekordy w świecie przyrody"));
    applyQuestionTime();
    // The description tells a pupil with a screen reader about the long time.
    QString description = accessibleDescription();
    if (!m_timeNote.isEmpty())
        description.remove(m_timeNote);
    m_timeNote = screenReaderGetsTheLongTime()
        ? QStringLiteral(" Działa czytnik ekranu, więc na każde pytanie jest %1 sekund.").arg(m_series->secondsPerQuestion())
        : QString();
    setAccessibleDescription(description + m_timeNote);
    m_spokenQuestion = 0;
    m_verdictSpoken = m_gradeSpoken = false;
    m_series->StartQuiz(bank);
    m_speech->say(accessibleName());
    m_speech->say(QuizSeries::StartPrompt);
    m_speech->say(accessibleDescription());
}

void TForm2::SetChanged()
{
    m_series->SetChanged();
}

bool TForm2::screenReaderGetsTheLongTime() const
{
    const bool chosen = m_questionTime && m_questionTime().has_value();
    return !chosen && m_reading && m_reading->screenReader();
}

void TForm2::applyQuestionTime()
{
    m_series->setSecondsPerQuestion(QuizSeries::questionSeconds(
        m_questionTime ? m_questionTime() : std::nullopt, m_reading && m_reading->screenReader()));
}

void TForm2::StartQuiz(int code)
{
    if (code == quizBankParams(QuizBank::A).activity)
        StartQuiz(QuizBank::A);
    else if (code == quizBankParams(QuizBank::B).activity)
        StartQuiz(QuizBank::B);
}

void TForm2::ImNastepnyClick()
{
    applyQuestionTime();
    if (m_askRegisterNumber && !m_series->seriesUnderWay()) {
        m_series->setRegisterNumber(m_askRegisterNumber());
        // The keyboard comes back to this window once the window manager
        // has activated it again; the question that opens next takes the
        // focus only from a window that has it.
        QDeadlineTimer deadline(500);
        while (!window()->isActiveWindow() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    m_series->ArrowClick(m_currentActivity ? m_currentActivity() : 0);
}

void TForm2::LOdp1Click()
{
    m_series->AnswerClick(1);
}

void TForm2::LOdp2Click()
{
    m_series->AnswerClick(2);
}

void TForm2::LOdp3Click()
{
    m_series->AnswerClick(3);
}

void TForm2::keyPressEvent(QKeyEvent* e)
{
    const int slot = e->key() - Qt::Key_0;
    if (slot >= 1 && slot <= 3 && !e->isAutoRepeat()
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        ui::guarded([this, slot] { m_series->AnswerClick(slot); });
        return;
    }
    if ((e->key() == Qt::Key_P || e->key() == Qt::Key_W) && !e->isAutoRepeat()
        && (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
        e->accept();
        const QuizScreen& s = m_series->screen();
        m_speech->say(e->key() == Qt::Key_W ? scoreSpeech() : s.answerOpen ? m_series->questionSpeech() : s.LPytanie);
        return;
    }
    ui::Form::keyPressEvent(e);
}

void TForm2::ZegF3Timer()
{
    m_series->Tick();
}

// Copies the series' screen onto the controls. The series calls this before
// it lets the window paint, so what the pupil sees is always current.
void TForm2::showScreen()
{
    const QuizScreen& s = m_series->screen();
    PPytanie->setVisible(s.panelVisible);
    LPytanie->setCaption(s.LPytanie);
    LOcena->setCaption(s.LOcena);
    LNrPytania->setCaption(s.LNrPytania);
    TimeLab->setCaption(s.TimeLab);
    m_noLimit->setVisible(s.noTimeLimit);
    for (int i = 0; i < 3; ++i) {
        m_answers[i]->setFontColor(s.answerColours[i]);
        m_answers[i]->setCaption(s.answers[i]);
    }
    // The keyboard follows the quiz: on the answers while a question waits,
    // on the arrow once it is shown, and on the window itself in between.
    QWidget* focused = QApplication::focusWidget();
    const bool focusHere = focused == this || isAncestorOf(focused);
    for (ui::Label* answer : m_answers)
        answer->setHotSpot(s.answerOpen);
    // The focused question is heard whole, with its number and answers.
    LPytanie->setSpokenText(s.answerOpen ? m_series->questionSpeech() : QString());
    LPytanie->setFocusPolicy(s.answerOpen ? Qt::TabFocus : Qt::NoFocus);
    PNastepny->setVisible(s.arrowVisible);
    // A new question takes the focus to itself, where Return chooses nothing
    // by mistake; Tab goes on to the answers. While a question closes the
    // focus stays where it is (a screen reader would read out whatever took
    // it) until the arrow appears.
    const bool newQuestion = s.answerOpen && m_series->QuestionNo != m_spokenQuestion;
    const bool arrowTakesFocus = focusHere && s.arrowVisible && focused != ImNastepny;
    const bool questionTakesFocus = focusHere && newQuestion && !s.arrowVisible && focused != LPytanie;
    if (focusHere) {
        if (s.arrowVisible)
            ImNastepny->setFocus(Qt::OtherFocusReason);
        else if (newQuestion || (s.answerOpen && focused != LPytanie
                                    && !std::count(m_answers.begin(), m_answers.end(), focused)))
            LPytanie->setFocus(Qt::OtherFocusReason);
        else if (!s.answerOpen && focused != LPytanie
            && !std::count(m_answers.begin(), m_answers.end(), focused))
            setFocus(Qt::OtherFocusReason);
    }
    // The arrow, where the focus comes back, says how it went: the verdict,
    // or at the end of a series the grade and the comment.
    ImNastepny->setAccessibleDescription(s.seriesEnded ? m_series->gradeSpeech() : s.verdict);
    ZegF3.setEnabled(s.clockRunning && m_series->secondsPerQuestion() > 0);
    speakChanges(s, arrowTakesFocus, questionTakesFocus);
}

// Says each new thing once: the question with its numbered answers as it
// appears, and the verdict when a question closes. A screen reader says
// what the focus comes to, so what it says is not said again: a new question
// that takes the focus is heard as the focused question (its name holds the
// answers); the verdict waiting to be said is dropped when the focus goes to
// the arrow, and the grade (which comes once the window takes input again,
// after the verdict) is said only when the focus is elsewhere.
void TForm2::speakChanges(const QuizScreen& s, bool arrowTakesFocus, bool questionTakesFocus)
{
    const QString verdictTopic = QStringLiteral("werdykt");
    if (s.answerOpen && m_series->QuestionNo != m_spokenQuestion) {
        m_spokenQuestion = m_series->QuestionNo;
        m_verdictSpoken = m_gradeSpoken = false;
        if (!questionTakesFocus)
            m_speech->say(m_series->questionSpeech());
        if (m_series->secondsPerQuestion() == 0 && m_series->QuestionNo == 1)
            m_speech->say(QStringLiteral("Bez limitu czasu"));
        return;
    }
    if (s.verdict.isEmpty()) {
        m_verdictSpoken = m_gradeSpoken = false;
        return;
    }
    if (!m_verdictSpoken) {
        m_verdictSpoken = true;
        m_speech->say(s.verdict, verdictTopic);
    }
    if (arrowTakesFocus && !s.seriesEnded)
        m_speech->withdraw(verdictTopic);
    if (s.seriesEnded && s.arrowVisible && !m_gradeSpoken) {
        m_gradeSpoken = true;
        if (!arrowTakesFocus)
            m_speech->say(m_series->gradeSpeech());
    }
}

QString TForm2::scoreSpeech() const
{
    const QuizScreen& s = m_series->screen();
    QStringList parts { s.LNrPytania, s.LOcena };
    if (s.answerOpen && m_series->secondsPerQuestion() > 0)
        parts.append(QStringLiteral("Pozostało sekund: %1").arg(m_series->SecondsLeft));
    return ui::Announcer::joined(parts);
}

} // namespace lumora
