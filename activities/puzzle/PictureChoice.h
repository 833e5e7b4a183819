// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Choosing a picture of the current set: the random draw, the name of a
// picture from its caption line, and the rules of the two-digit number box
// through which a pupil asks for a picture by number. The puzzle, the
// recognition game and the continents game share them.
//
//   int n = RandomPictureNumber(program().random, data.TextCount);
//   QString name = PictureName(data.SetTexts, n);

#include "data/SetMessages.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace lumora {

class Random;

// The title of the box that says why a game can't start (the texts are in
// data/SetMessages.h).
extern const QString NoPictureSetTitle;

// The picture number for a draw r in 1..500: r modulo TextCount, with a
// remainder of 0 naming picture 17. A set with fewer than 17 pictures gets
// its last picture instead of the 17th it does not hold. 0 when the set is
// empty (TextCount <= 0): no picture can be named.
int pictureNumberForDraw(int r, int TextCount);

// Re-seeds the generator, draws r from 1..500 and maps it as above.
int RandomPictureNumber(Random& random, int TextCount);

// The name field of caption line N (counted from 1): the caption starts after
// the 12th character, and its name is what captionName gives, the same in
// every activity. A line of 12 characters or fewer is all name. An N outside the list gives an empty name.
QString PictureName(const QStringList& SetTexts, int N);

// The key filter of a number box: digits and the codes 7 and 8 (backspace)
// pass, everything else (Enter included) is dropped, reported as QChar().
QChar numberBoxKeyFilter(QChar typed);

// The picture a number box asks for.
struct NumberBoxChoice {
    int number = 0;
    // True when the box must show `number` (the typed one named no picture
    // of the set and a random one was drawn instead).
    bool showInBox = false;
};

// Reads the box: a number 1..TextCount is taken as it is. Text that is not a
// number (an empty box) gives a random picture and the box keeps its text; a
// number outside 1..TextCount (0, 00, 99 in a small set) gives a random
// picture that the box then shows.
NumberBoxChoice pictureFromNumberBox(const QString& boxText, Random& random, int TextCount);

// What a number box shows for picture n: its number, or nothing before any.
QString pictureNumberText(int n);

} // namespace lumora
