// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a quiz series gives the teacher's results ("Zapisuj wyniki"): every
// question with the answer chosen, whether it was right and the seconds it
// took from the moment its clock started (or that its time ran out), and at
// the end the grade, the set the questions came from and the pupil's
// number in the class register when one was given.
//
//   QuizResults results;
//   results.seriesStarted(12);
//   results.clockStarted(services);
//   results.answered(services, "Który ptak nie lata?", "struś", true);
//   results.seriesEnded(services, source, 3);

#include "data/ResultsFile.h"
#include "services/Services.h"

#include <QList>
#include <QString>
#include <optional>

namespace lumora {

// Where a series' questions came from: the set's own questions or a bank.
struct QuizSource {
    QString activity; // "Sprawdź, ile wiesz", "Rekordy w świecie przyrody"
    QString name; // the set's name, or the bank's
    QString checksum; // of the questions
};

class QuizResults {
public:
    void seriesStarted(std::optional<int> registerNumber);
    void clockStarted(const Services& services);
    // chosen is empty when the time ran out.
    void answered(const Services& services, const QString& question, const QString& chosen, bool right);
    void seriesEnded(const Services& services, const QuizSource& source, int grade);

private:
    std::optional<int> m_registerNumber;
    QList<QuestionResult> m_answers;
    qint64 m_clockStartMs = 0;
};

} // namespace lumora
