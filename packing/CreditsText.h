// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The credits file of a set, "Autorzy.txt": a free text at the top, then a
// block per credited picture, the layout the sample sets use:
//
//   Zdjęcie 1 (Im1.jpg, ŻYRAFA)
//     autor: Mike and Lara Wolfe
//     licencja: CC0 1.0
//     oryginał: https://commons.wikimedia.org/...
//
// It is for people, not for the program, so it is written in UTF-8.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace lumora::packing {

struct Credit {
    QString author;
    QString licence;
    QString source;

    bool isEmpty() const { return author.isEmpty() && licence.isEmpty() && source.isEmpty(); }
    bool operator==(const Credit&) const = default;
};

// One picture of the set as the credits file names it, in the set's order.
struct CreditedPicture {
    QString name;
    Credit credit;
};

extern const QString kCreditsFile; // "Autorzy.txt"

struct ParsedCredits {
    QString preamble;
    QMap<int, Credit> byPicture; // picture number counted from 1
};

ParsedCredits parseCredits(const QByteArray& bytes);

// Empty when no picture has a credit and there is no preamble.
QByteArray creditsText(const QString& preamble, const QString& setName, const QList<CreditedPicture>& pictures);

} // namespace lumora::packing
