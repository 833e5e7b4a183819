// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every question reader's fuzz target checks of a reading: each
// question taken is a record the quiz can ask, a shortened one kept its
// right answer, and no more questions than the limit came in.

#include "packing/QuestionJudge.h"

#include <cstdint>
#include <cstdlib>

namespace lumora::fuzz {

inline void checkResult(const Result<packing::QuestionReading>& read)
{
    if (!read.ok()) {
        if (read.error().message.isEmpty())
            std::abort();
        return;
    }
    if (read.value().questions.size() > packing::SetQuestionLimit)
        std::abort();
    for (const packing::ReadQuestion& q : read.value().questions) {
        if (!questionRecordProblem(questionRecord(q.fields)).isEmpty())
            std::abort();
        if (q.shortened() && q.fields.answers[size_t(q.fields.key - 1)] != q.sourceAnswers.value(q.sourceRight))
            std::abort();
    }
    for (const packing::RefusedQuestion& r : read.value().refused)
        if (r.reason.isEmpty())
            std::abort();
}

inline void checkReading(const packing::QuestionSource& source)
{
    checkResult(packing::readQuestions(source));
}

} // namespace lumora::fuzz
