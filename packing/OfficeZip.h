// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The zip container of office files (.xlsx, .docx, .ods, .odt), opened from
// memory with QuaZip. A member is read whole but never past a limit, so a
// small file that unpacks to gigabytes is refused instead of filling memory.
//
//   auto zip = OfficeZip::open(bytes, "test.xlsx");
//   if (zip && zip->has("xl/workbook.xml")) auto xml = zip->member("xl/workbook.xml");

#include "data/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace lumora::packing {

class OfficeZip {
public:
    // The most an office file's member may unpack to.
    static constexpr qint64 MemberLimit = 64 * 1024 * 1024;

    // An error when the bytes are no zip or a damaged one.
    static Result<OfficeZip> open(const QByteArray& bytes, const QString& fileName);

    // Whether the bytes start as a zip does.
    static bool looksLikeZip(const QByteArray& bytes);

    QStringList names() const;
    // Names compared without regard to case, as Office does.
    bool has(const QString& name) const;
    Result<QByteArray> member(const QString& name) const;

private:
    struct Data;
    std::shared_ptr<Data> d;
};

} // namespace lumora::packing
