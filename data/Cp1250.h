// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows-1250, the code page of every Polish text the program keeps on disk
// (captions, the naturalists' texts, the settings file). A table of our own
// rather than QStringDecoder: Qt only knows this code page when it is built
// with ICU, and the packer must refuse exactly the characters the code page
// cannot hold.
//
//   QString s = decodeCp1250(bytes);
//   auto r = encodeCp1250(s); // error names the first character it can't hold

#include "data/Result.h"

#include <QByteArray>
#include <QString>

namespace lumora {

// Every byte maps to one character. The five bytes the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) become the C1 control of the same
// value, as Windows does, so that decoding and encoding round-trip.
QString decodeCp1250(const QByteArray& bytes);

// The character a byte stands for.
QChar cp1250ToUnicode(unsigned char byte);

// The byte for a character, or -1 when the code page has no such character.
int unicodeToCp1250(char32_t ch);

// Fails on the first character the code page cannot hold; the error message
// names the character and its position (counted from 1).
Result<QByteArray> encodeCp1250(const QString& text);

// Whether the character is what decodeCp1250 makes of a byte the code page
// leaves unassigned.
bool isUnassignedInCp1250(QChar ch);

// Text read as Windows-1250 that was written in UTF-8 ("Ĺ»ubr" for
// "Żubr"): the text as meant, or empty when it does not look so. It looks so
// when its bytes are well-formed UTF-8 with letters beyond ASCII, and what
// UTF-8 makes of them Windows-1250 could hold too; Polish text in capitals
// ("STÓŁ" is also two-byte UTF-8, of a Cyrillic letter) does not.
QString utf8ReadAsCp1250(const QString& text);

// Whether the bytes are well-formed UTF-8 (an empty array is).
bool isValidUtf8(const QByteArray& bytes);

// Text written by a person in either encoding: well-formed UTF-8 (with or
// without a byte-order mark) is read as UTF-8, anything else as Windows-1250.
QString decodeUtf8OrCp1250(const QByteArray& bytes);

} // namespace lumora
