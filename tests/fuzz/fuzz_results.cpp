// SPDX-License-Identifier: GPL-3.0-or-later
// The results file reader: whatever a share holds, written by another
// program version or by a hostile hand. A file it accepts is written again
// and reads back the same.

#include "data/ResultsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    lumora::Result<lumora::ResultRecord> r = lumora::parseResults(bytes);
    if (!r)
        return 0;
    if (r->questions.size() > lumora::MaxResultQuestions)
        std::abort();
    lumora::Result<lumora::ResultRecord> again = lumora::parseResults(lumora::formatResults(r.value()));
    if (!again || again->questions.size() != r->questions.size() || again->kind != r->kind || again->grade != r->grade
        || again->registerNumber != r->registerNumber)
        std::abort();
    return 0;
}
