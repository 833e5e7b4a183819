// SPDX-License-Identifier: GPL-3.0-or-later
// The list reader on pasted text and on pasted HTML (tags, entities,
// styles, nested lists): questions the quiz can ask or refusals, never a
// crash.

#include "FuzzQuestions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    using lumora::packing::QuestionSource;
    lumora::fuzz::checkReading(QuestionSource::paste(QString(), text));
    lumora::fuzz::checkReading(QuestionSource::paste(text, QString()));
    return 0;
}
