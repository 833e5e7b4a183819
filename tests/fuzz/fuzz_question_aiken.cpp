// SPDX-License-Identifier: GPL-3.0-or-later
// Moodle's Aiken format read whatever the text holds.

#include "FuzzQuestions.h"

#include "packing/MoodleFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    lumora::packing::reading::Collector out({});
    lumora::packing::reading::readAiken(text, out);
    lumora::fuzz::checkResult(out.finish(lumora::packing::QuestionFormat::Aiken, QStringLiteral("aiken.txt")));
    return 0;
}
