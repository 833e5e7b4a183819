// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/quiz/QuizResults.h"

namespace lumora {

// Gathers the answers of one quiz series and hands them over as a single record at its end; no
// answer is added while results are missing or switched off.
void QuizResults::seriesStarted(std::optional<int> registerNumber)
{
    m_registerNumber = registerNumber;
    m_answers.clear();
}

void QuizResults::clockStarted(const Services& services)
{
    if (services.results)
        m_clockStartMs = services.results->nowMs();
}

void QuizResults::answered(const Services& services, const QString& question, const QString& chosen, bool right)
{
    if (!services.results || !services.results->isOn())
        return;
    std::optional<double> seconds;
    // A clock started at 1000 ms and an answer at 3500 ms give 2.5 seconds; a question that timed
    // out gets none.
    if (!chosen.isEmpty())
        seconds = double(services.results->nowMs() - m_clockStartMs) / 1000.0;
    m_answers.append({ question, chosen, right, seconds });
}

void QuizResults::seriesEnded(const Services& services, const QuizSource& source, int grade)
{
    if (!services.results || !services.results->isOn() || m_answers.isEmpty()) {
        m_answers.clear();
        return;
    }
    ResultRecord r;
    r.kind = ResultKind::Quiz;
    r.activity = source.activity;
    r.setName = source.name;
    r.setChecksum = source.checksum;
    r.registerNumber = m_registerNumber;
    r.grade = grade;
    // The exchange leaves m_answers empty, so a second call would record nothing.
    r.questions = std::exchange(m_answers, {});
    services.results->record(std::move(r));
}

} // namespace lumora
