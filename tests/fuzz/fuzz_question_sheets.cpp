// SPDX-License-Identifier: GPL-3.0-or-later
// The question reader on a sheet saved as CSV (any separator, quotes that
// never close, the Kahoot! and Quizizz headers) and on the same bytes as a
// text of unknown format. Arbitrary data gives questions the quiz can ask,
// refusals or one error, never a crash.

#include "FuzzQuestions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    using lumora::packing::QuestionSource;
    lumora::fuzz::checkReading(QuestionSource::file(bytes, QStringLiteral("arkusz.csv")));
    lumora::fuzz::checkReading(QuestionSource::file(bytes, QStringLiteral("pytania.txt")));
    return 0;
}
