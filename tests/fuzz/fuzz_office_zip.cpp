// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks and documents: the zip container and the XML of .xlsx, .ods,
// .docx and .odt. The first byte chooses the name the bytes come with (the
// seeds are stored without compression, so that changes reach the XML).

#include "FuzzQuestions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const names[] = { "test.xlsx", "test.ods", "test.docx", "test.odt", "test.bin" };
    const QString name = QString::fromLatin1(names[data[0] % 5]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    lumora::fuzz::checkReading(lumora::packing::QuestionSource::file(bytes, name));
    return 0;
}
