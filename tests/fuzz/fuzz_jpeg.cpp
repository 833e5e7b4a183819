// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG decoder on arbitrary data: a picture or an error, never a crash,
// and never a picture over the size limit.

#include "data/Jpeg.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    lumora::JpegWarnings warnings;
    auto image = lumora::decodeJpeg(bytes, &warnings);
    if (image) {
        if (image->format() != QImage::Format_RGB888 || image->width() > lumora::kMaxJpegSide
            || image->height() > lumora::kMaxJpegSide || image->isNull())
            std::abort();
    }
    return 0;
}
