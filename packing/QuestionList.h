// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbered tests teachers type in Word or Writer, or paste from them:
//
//   1. Który ptak nie lata?            1) Który ptak nie lata? a) struś b) wróbel c) sikora
//   a) struś                           odp. a
//   b) wróbel
//   c) sikora*
//
// Questions numbered "1." or "1)" (also "Pytanie 1."), answers "a)", "a.",
// "A)" or "1)" on lines of their own or on one line; the right answer from
// "odp.", "odpowiedź:", "prawidłowa:", a leading or trailing "*", or (in a
// document or the clipboard's HTML, see MarkedText) bold or underline.
// Lines before the first question (the title, "Imię i nazwisko") are left
// out; a line inside the list that is neither is refused with its reason.
//
//   readList(text, collector);

#include "packing/QuestionJudge.h"

namespace lumora::packing::reading {

void readList(const QString& markedText, Collector& out);

// How many lines of the text start like a numbered question followed by an
// answer: how the reader's format is told from others.
int numberedQuestions(const QString& text);

} // namespace lumora::packing::reading
