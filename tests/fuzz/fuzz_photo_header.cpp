// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's reading of a photo's header: the JPEG markers, the EXIF
// orientation inside them and the size check that refuses a photo too large
// to prepare. Arbitrary data gives an answer, never a crash, and the
// answers agree with each other.

#include "packing/PicturePrep.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const int orientation = lumora::packing::exifOrientation(bytes);
    if (orientation < 1 || orientation > 8)
        std::abort();
    // A size, or the empty QSize() for data that is no readable picture. A
    // header of another format than JPEG may claim any size up to INT_MAX
    // (the size check refuses it), so only its sign is certain.
    const QSize oriented = lumora::packing::orientedSize(bytes);
    if (oriented != QSize() && (oriented.width() < 0 || oriented.height() < 0))
        std::abort();
    (void)lumora::packing::photoSizeProblem(bytes);
    // The default frame lies inside the picture and is never larger.
    const QRect crop = lumora::packing::defaultCrop(oriented);
    if (!oriented.isEmpty() && !QRect(QPoint(0, 0), oriented).contains(crop))
        std::abort();
    return 0;
}
