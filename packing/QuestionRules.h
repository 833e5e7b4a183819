// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What makes a set's quiz questions ones the quiz asks as meant: the record
// rules of the quiz (five fields, a key of 1 to 3, at most 200 characters,
// Windows-1250), and what a teacher would want to know besides (an empty or
// repeated answer, the same question twice, too few questions for a
// series). The set editor shows these checks beside the fields; lumora-pak
// applies them when it packs and when it verifies.
//
//   for (const QuestionCheck& c : checkQuestion(fields)) ...
//   CheckedQuestions checked = checkQuestionLines(lines, Questions::Normalise, "Pytania.txt");

#include "packing/CaptionRules.h"

#include "data/QuestionRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora::packing {

struct QuestionCheck : CaptionCheck {
    // What the check is about: 0 the question, 1..3 an answer, -1 the
    // record as a whole.
    int field = -1;
};

// Everything wrong with one question: errors stop a set from being saved,
// warnings are shown and allowed.
QList<QuestionCheck> checkQuestion(const QuestionFields& question);

// Checks of a set's questions as a whole: too few for a series of the set's
// own, questions asked twice (`rows` of those, counted from 1).
QList<CaptionCheck> checkQuestionSet(const QList<QuestionFields>& questions);

// The lines of a question file checked one by one, each problem and warning
// named by its line ("Pytania.txt, wiersz 3: ..."). With
// Questions::Normalise (packing a teacher's folder) blank lines are dropped
// and the blanks around each field removed; with Questions::AsWritten
// (checking a finished set) the lines are taken as they are. Records the
// quiz can't ask are problems; empty or equal answers, repeated questions and
// too few questions are warnings. `lines` of the result are the records as they
// go into the set.
struct CheckedQuestions {
    QStringList lines;
    QStringList problems;
    QStringList warnings;
};
enum class Questions { Normalise, AsWritten };
CheckedQuestions checkQuestionLines(const QStringList& lines, Questions mode, const QString& fileName);

// Whether the list holds an error (and not only warnings).
bool hasError(const QList<QuestionCheck>& checks);

// "1 pytanie", "3 pytania", "5 pytań".
QString questionCount(int n);

} // namespace lumora::packing
