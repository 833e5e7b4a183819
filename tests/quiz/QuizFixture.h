// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the quiz's rules share: fixture records whose key and
// answers name the record, and a series over them with recording services.

#include "activities/quiz/QuizSeries.h"
#include "support/Fakes.h"

#include <QtTest>
#include <algorithm>

using namespace lumora;

namespace lumora::test {

// Record n of a bank has the key (n % 3) + 1; its answers name the record.
inline QString fixtureRecord(int id)
{
    if ((id >= 1 && id <= 262) || (id >= 401 && id <= 483))
        return QStringLiteral("Pytanie %1*A%1*B%1*C%1*%2").arg(id).arg(id % 3 + 1);
    return {};
}

inline QString rightAnswerOf(int id)
{
    const QString letters = QStringLiteral("ABC");
    return QStringLiteral("%1%2").arg(letters.at(id % 3)).arg(id);
}

struct Quiz {
    test::FakeServices fakes;
    Random random { Random::Seeding::Fixed, 11 };
    QuizSeries series;
    explicit Quiz(QuizSeries::RecordSource records = fixtureRecord)
        : series(fakes.services(), random, std::move(records))
    {
    }
    const QuizScreen& screen() const { return series.screen(); }
    int currentId(QuizBank bank) const
    {
        const auto& order = bank == QuizBank::A ? series.QuizOrderA : series.QuizOrderB;
        return order[series.QuizPos] + (bank == QuizBank::B ? 400 : 0);
    }
    // The label (1..3) that shows the right answer of the open question.
    int rightLabel(QuizBank bank) const
    {
        const auto& answers = screen().answers;
        const auto it = std::find(answers.begin(), answers.end(), rightAnswerOf(currentId(bank)));
        return it == answers.end() ? 0 : int(it - answers.begin()) + 1;
    }
    int wrongLabel(QuizBank bank) const { return rightLabel(bank) % 3 + 1; }
};

} // namespace lumora::test
