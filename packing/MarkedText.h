// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text read from a document or a paste keeps what the list reader needs of
// its look: emphasis (bold or underline, which teachers use to mark the
// right answer) between two private-use characters, and a picture as one.
// Plain text has them removed first, so they mean only this.
//
//   QString line = "a) " + emphasised("wróbel");   // "a) \uE000wróbel\uE001"

#include <QString>

namespace lumora::packing::reading {

inline constexpr char16_t EmphasisOn = u'\uE000';
inline constexpr char16_t EmphasisOff = u'\uE001';
inline constexpr char16_t PictureMark = u'\uE002';

QString emphasised(const QString& text);
QString withoutMarks(const QString& text);
bool hasMarks(const QString& text);

} // namespace lumora::packing::reading
