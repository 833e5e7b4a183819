// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a teacher is told about a character a caption can't hold: which
// character it is in words (an emoji is named, never drawn, since many fonts
// show it as a box), in which field, after which words, and what to type in
// its place.
//
//   for (const QString& m : unsavableCharacters(CaptionField::Description, text))
//       ... // "W opisie, po „…płynie ”: strzałka „→”. Tego znaku nie da się
//           //  zapisać w zestawie; wpisz zamiast niego „->”."

#include <QString>
#include <QStringList>

namespace lumora::packing {

// The fields of a caption and of a quiz question, named in the messages.
enum class CaptionField { Name, Description, Question, Answer1, Answer2, Answer3 };

// A character as one sees it (an emoji with its joiners and variation
// marks is one), in words: "strzałka „→”", "emotikona (obrazek: lis)".
QString characterInWords(const QString& grapheme);
// What to type instead, or empty when the character is best left out.
QString characterInstead(const QString& grapheme);

// The first invisible character of `text` (a tab, a zero-width space from
// pasted text) with where it is and how to remove it; empty when none.
QString invisibleCharacter(CaptionField field, const QString& text);

// One message per distinct visible character the caption file
// (Windows-1250) can't hold, at most three and then how many more.
QStringList unsavableCharacters(CaptionField field, const QString& text);

} // namespace lumora::packing
