// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizTryOut.h"

#include "activities/quiz/TForm2.h"
#include "data/Random.h"
#include "ui/ImageControl.h"
#include "resources/questions/QuestionBank.h"
#include "ui/ProgramFont.h"
#include "ui/QtServices.h"

#include <QVBoxLayout>

namespace lumora::editor {

// Runs the real quiz form in a fixed-size dialog on questions handed over by play. The form asks
// for its questions through a callback that reads m_setName and m_records when called, so play
// stores both before it starts the quiz. The dialog can be played again with other records.
QuizTryOut::QuizTryOut(QWidget* parent)
    : QDialog(parent)
    , m_platform(std::make_unique<ui::QtServices>())
    , m_random(std::make_unique<Random>())
{
    setObjectName(QStringLiteral("quizTryOut"));
    ui::installProgramFont();
    // The program's window as it is, out of the reach of the editor's look.
    setStyleSheet(QStringLiteral("QWidget { background: transparent; color: black; }"));
    m_quiz = new TForm2(this, m_platform->services(), *m_random, LoadQuestionRecord, [] { return 1; },
        [this] { return SetQuestions { m_setName, m_records }; });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_quiz);
    setFixedSize(433, 357);
}

QuizTryOut::~QuizTryOut() = default;

void QuizTryOut::play(const QString& setName, const QStringList& records)
{
    m_setName = setName;
    m_records = records;
    setWindowTitle(QStringLiteral("Wypróbuj: Sprawdź, ile wiesz – %1").arg(setName));
    show();
    raise();
    activateWindow();
    m_quiz->showForm();
    m_quiz->StartQuiz(1);
    // The keyboard starts on the arrow, as in the program.
    m_quiz->ImNastepny->setFocus(Qt::OtherFocusReason);
}

void QuizTryOut::hideEvent(QHideEvent* event)
{
    // Closing only hides the dialog and the quiz form lives on, so ZegF3 is switched off here.
    m_quiz->ZegF3.setEnabled(false);
    QDialog::hideEvent(event);
}

} // namespace lumora::editor
