// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moodle's two text formats of quiz questions.
//
// Aiken: the question on one line, the answers "A. ..." or "A) ...", then
// "ANSWER: B"; a blank line between questions.
//
// GIFT: "::Title:: Question text {=right ~wrong ~wrong}", "//" comments,
// "\" before a special character; true/false ({T}), short answers ({=a
// =b}), numbers ({#...}), matching ({=a -> b}) and essays ({}) are no choice
// of three and are refused with what they are.
//
//   if (looksLikeGift(text)) readGift(text, collector);

#include "packing/QuestionJudge.h"

namespace lumora::packing::reading {

bool looksLikeAiken(const QString& text);
void readAiken(const QString& text, Collector& out);

bool looksLikeGift(const QString& text);
void readGift(const QString& text, Collector& out);

} // namespace lumora::packing::reading
