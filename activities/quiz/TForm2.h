// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The quiz window, shared by both banks. The menu shows it and then calls
// StartQuiz with the bank of the chosen quiz; the arrow asks the questions,
// the answer labels take the pupil's choice and ZegF3 counts the seconds.
// The rules live in QuizSeries; this class keeps the controls and copies the
// series' screen onto them whenever it changes.
//
//   auto* Form2 = new TForm2(mainWindow);
//   Form2->showForm(); Form2->StartQuiz(QuizBank::A);

#include "activities/quiz/QuizSeries.h"
#include "ui/Form.h"
#include "ui/Timer.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lumora::ui {
class Announcer;
class ImageControl;
class Label;
class Panel;
}

namespace lumora {

class RegisterNumberDialog;

class TForm2 : public ui::Form {
    Q_OBJECT
public:
    // The program's services, random generator, question banks, current
    // set's questions and open activity.
    explicit TForm2(QWidget* parent = nullptr);
    // For tests and the set editor's try-out: everything the quiz reads from
    // the program passed in.
    TForm2(QWidget* parent, Services services, Random& random, QuizSeries::RecordSource records,
        std::function<int()> currentActivity, QuizSeries::SetQuestionSource setQuestions = {});
    ~TForm2() override;

    // Starts a new series of the bank: texts cleared, order shuffled, the
    // start prompt and the arrow shown, the clock stopped.
    void StartQuiz(QuizBank bank);
    // The same for the menu's activity code: 1 bank A, 2 bank B.
    void StartQuiz(int code);
    // Another picture set became current (Ctrl+L): a start prompt still
    // waiting for the arrow names the questions the arrow will now start.
    void SetChanged();
    // The menu code of the bank of the last series started (0 before any).
    int bank() const { return m_bankCode; }

    const QuizSeries& series() const { return *m_series; }

    // The smallest pixel size a long question or answer is shrunk to.
    static constexpr int SmallestTextPx = 8;
    // Whether the window shows all of a question (field 0) or an answer
    // (1 to 3), shrunk if need be; the set editor warns when it would not.
    static bool showsWhole(int field, const QString& text);
    // The teacher's seconds per question (0: no limit), or nothing when no
    // time was chosen; read before every question. The program's setting
    // unless a test gives its own. With no time chosen a question gives the
    // standard time, or the long one while a screen reader runs.
    void setQuestionTime(std::function<std::optional<int>()> seconds) { m_questionTime = std::move(seconds); }
    // Asks the pupil's number in the class register before each series, for
    // the teacher's results; nothing (the default) asks nothing.
    void setRegisterNumberQuestion(std::function<std::optional<int>()> ask) { m_askRegisterNumber = std::move(ask); }
    // What the window says to a screen reader.
    ui::Announcer* speech() const { return m_speech; }

    ui::Panel* PPytanie = nullptr;
    ui::ImageControl* ImPytanie = nullptr;
    ui::Label* LPytanie = nullptr;
    ui::Label* LOdp1 = nullptr;
    ui::Label* LOdp2 = nullptr;
    ui::Label* LOdp3 = nullptr;
    ui::Label* LNrPytania = nullptr;
    ui::Label* TimeLab = nullptr;
    ui::Label* LOcena = nullptr;
    ui::Panel* PNastepny = nullptr;
    ui::ImageControl* ImNastepny = nullptr;
    // Written in the dial instead of the seconds when there is no limit.
    ui::Label* m_noLimit = nullptr;
    // The countdown, stopped at first; the menu stops it before it leaves
    // the quiz.
    ui::Timer ZegF3 { nullptr, 1000 };

protected:
    void FormShow() override;
    // Keys 1, 2 and 3 choose an answer, as a click on its label does; P
    // says the question again and W the score, for the pupil who listens.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void createControls();
    void ImNastepnyClick();
    void LOdp1Click();
    void LOdp2Click();
    void LOdp3Click();
    void ZegF3Timer();
    void showScreen();
    void speakChanges(const QuizScreen& s, bool arrowTakesFocus, bool questionTakesFocus);
    QString scoreSpeech() const;
    void applyQuestionTime();
    bool screenReaderGetsTheLongTime() const;

    std::unique_ptr<QuizSeries> m_series;
    int m_bankCode = 0;
    std::function<int()> m_currentActivity;
    std::array<ui::Label*, 3> m_answers {};
    std::function<std::optional<int>()> m_questionTime;
    ReadAloud* m_reading = nullptr;
    std::function<std::optional<int>()> m_askRegisterNumber;
    RegisterNumberDialog* m_registerDialog = nullptr;
    ui::Announcer* m_speech = nullptr;
    QString m_timeNote; // what the description says of the long time
    // What was last spoken of the screen, so that each thing is said once.
    int m_spokenQuestion = 0;
    bool m_verdictSpoken = false;
    bool m_gradeSpoken = false;
};

} // namespace lumora
