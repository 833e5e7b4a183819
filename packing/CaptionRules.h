// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What makes a caption line one that every activity reads as meant: a name
// the recognition game can accept (capitals, no blanks at its ends, no
// control characters, nothing that would end it early), text that a
// Windows-1250 caption file can hold, and a description the continents game
// shows whole. The set editor shows these checks while the teacher types;
// lumora-pak applies them when it packs and when it verifies.
//
//   const QString name = normaliseName(typed);          // "żubr " -> "ŻUBR"
//   for (const CaptionCheck& c : checkCaption(code, name, description)) ...
//   QString line = captionLine(code, name, description); // "00000100100 ŻUBR - ..."

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora::packing {

// The continents game shows this much of a caption (name, " - " and
// description together) and no more.
constexpr int kShownCaptionLength = 300;

// Longer names no longer fit the caption strips above the pictures.
constexpr int kLongestShownName = 24;

// A set with fewer pictures than this repeats pictures in the random draw.
constexpr int kPicturesForTheDraw = 17;

// The activities' picture-number boxes take two digits: later pictures are
// only ever drawn at random.
constexpr int kPicturesByNumber = 99;

// The name as the recognition game expects it: blanks at both ends removed
// and every letter in capitals, Polish letters included. Meant for a finished
// name, not for each keystroke: it would drop the blank between two words
// while the second is still to be typed.
QString normaliseName(const QString& typed);

struct CaptionCheck {
    enum Level { Error, Warning };
    Level level = Error;
    QString message; // Polish, for the teacher
};

// Everything wrong with one picture's caption: errors stop a set from being
// saved, warnings are shown and allowed. `regionCode11` is the eleven "0"/"1"
// region marks of the continents game.
QList<CaptionCheck> checkCaption(const QString& regionCode11, const QString& name, const QString& description);

// Checks of a whole set that no single caption shows.
QList<CaptionCheck> checkSet(int pictureCount);

// The caption file's line for a picture: the code, a blank, the name, " - "
// and the description.
QString captionLine(const QString& regionCode11, const QString& name, const QString& description);

// The lines of a caption file checked one by one, each problem and warning
// named by its line ("Teksty.txt, wiersz 3: ..."). Lines that the activities
// can't split are problems. With Names::Normalise (packing a teacher's
// folder) each name is trimmed and put in capitals and the rules' errors are
// problems; with Names::AsWritten (checking a finished set, which still
// plays) everything the rules find is a warning. `lines` of the result are
// the lines as they go into the set.
struct CheckedCaptions {
    QStringList lines;
    QStringList problems;
    QStringList warnings;
};
enum class Names { Normalise, AsWritten };
CheckedCaptions checkCaptionLines(const QStringList& lines, Names names, const QString& fileName);

// A number with its noun in the Polish form the number takes:
// polishCount(3, "obrazek", "obrazki", "obrazków") is "3 obrazki".
QString polishCount(int n, const QString& one, const QString& few, const QString& many);
// "1 obrazek", "3 obrazki", "5 obrazków".
QString pictureCount(int n);

// Whether the list holds an error (and not only warnings).
bool hasError(const QList<CaptionCheck>& checks);

} // namespace lumora::packing
