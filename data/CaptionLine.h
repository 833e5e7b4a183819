#pragma once

// One line of a set's caption file: an 11-character code of "0" and "1"
// (the regions of the world where the animal lives), one separator
// character, then the caption "name - description".
//
//   CaptionLine c = splitCaptionLine("10000000000 Lis - ssak drapieżny");
//   c.name == "Lis"; c.description == "ssak drapieżny"
//   checkCaptionLine(line) lists what is wrong with a line, if anything.

#include <QString>
#include <QStringList>

namespace lumora {

constexpr int kCaptionCodeLength = 11;

struct CaptionLine {
    QString code;        // characters 1 to 11
    QString separator;   // character 12
    QString caption;     // from character 13 on
    QString name;        // see captionName
    QString description; // the rest of the caption after the name and its " - "
};

// The name of a caption, the one rule of every activity that names a
// picture: the text before the first " - ", so that a name may hold a hyphen
// ("LIS-FENEK - ssak"). A caption without " - " ends its name at the first
// "-" (a blank just before it dropped), and one without "-" is all name.
QString captionName(const QString& caption);

// Splits a line the way the activities read it. A line shorter than 12
// characters has no caption.
CaptionLine splitCaptionLine(const QString& line);

// What is wrong with a line for the program's readers: the code is not 11
// characters of "0"/"1", there is no separator, or the caption is not a
// non-empty name, " - " and a non-empty description. Empty when the line is
// sound.
QStringList checkCaptionLine(const QString& line);

} // namespace lumora
