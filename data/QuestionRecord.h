// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A quiz question as one line of text, the record of the built-in banks and
// of a set's own questions ("Pytania.txt" in a set archive, Windows-1250,
// one record a line):
//
//   question*answer 1*answer 2*answer 3*key        key: "1", "2" or "3"
//
//   auto q = splitQuestionRecord("Który ptak nie lata?*struś*wróbel*sikora*1");
//   if (QString why = questionRecordProblem(line); !why.isEmpty()) ...

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lumora {

// The set member that holds a set's own questions.
inline const QString QuestionsMember = QStringLiteral("Pytania.txt");

// The quiz reads at most this many characters of a record.
inline constexpr int QuestionRecordLength = 200;

// A set with at least this many usable questions has "Sprawdź, ile wiesz"
// ask them instead of the built-in bank: one series is ten questions.
inline constexpr int SetQuestionsForQuiz = 10;

// The key of a question being written whose right answer is not chosen yet;
// its record ends in "*0", which the quiz and the packer refuse.
constexpr int NoKey = 0;

struct QuestionFields {
    QString question;
    std::array<QString, 3> answers;
    int key = 1; // 1..3: which answer is right; NoKey while none is chosen

    bool operator==(const QuestionFields&) const = default;
};

// Splits a record the way the quiz does: four fields up to a "*" each, the
// key the first character after the fourth. Nothing when the record has
// fewer fields or the key is not 1, 2 or 3.
std::optional<QuestionFields> splitQuestionRecord(const QString& record);

// The record of the fields: "question*a1*a2*a3*key".
QString questionRecord(const QuestionFields& fields);

// Why a line is not a sound question record, in Polish, or empty when it is:
// exactly five fields, a question, a key of 1 to 3, no more than
// QuestionRecordLength characters, every character one Windows-1250 holds.
QString questionRecordProblem(const QString& record);

// The lines that are sound question records, in their order.
QStringList usableQuestionRecords(const QStringList& lines);

} // namespace lumora
