// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a pupil's finished quiz series or game leaves for the teacher: one
// small text file, UTF-8, one field a line ("key: value"), so that a school
// can read it with any tool. A quiz series:
//
//   lumora-wyniki: 1
//   rodzaj: quiz
//   aktywnosc: Sprawdź, ile wiesz
//   czas: 2027-01-04T13:05:12+01:00
//   komputer: SALA-12
//   zestaw: Ptaki nad Biebrzą
//   suma: 3f2a9c10
//   numer: 12
//   ocena: 4
//   pytanie: Który ptak nie lata?
//   odpowiedz: struś
//   dobrze: tak
//   sekundy: 3.4
//   pytanie: ...
//
// and a game (rodzaj: puzzle, rozpoznaj or kontynenty) has instead
// "zwierze", "dobrze", "sekundy" and, as the game has them, "odkryte" (tiles
// uncovered), "niepotrzebnie" and "pominiete" (regions marked wrongly and
// missed, separated by "; "). "sekundy: czas minął" is a question whose time
// ran out. "numer" (the pupil's number in the class register) is there only
// when given. Nothing else about the pupil or the computer's user is kept.
//
//   ResultRecord r; r.kind = ResultKind::Quiz; ...
//   QByteArray bytes = formatResults(r);
//   Result<ResultRecord> back = parseResults(bytes);

#include "data/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lumora {

enum class ResultKind { Quiz, Puzzle, Recognise, Continents };

struct QuestionResult {
    QString question;
    QString chosen; // empty when the time ran out
    bool right = false;
    std::optional<double> seconds; // empty: the time ran out

    bool operator==(const QuestionResult&) const = default;
};

struct ResultRecord {
    ResultKind kind = ResultKind::Quiz;
    QString activity; // the activity's caption, "Sprawdź, ile wiesz"
    QDateTime when;
    QString computer;
    QString setName;
    QString setChecksum; // tells apart two sets of the same name
    std::optional<int> registerNumber; // 1..MaxRegisterNumber

    // A quiz series.
    std::optional<int> grade; // 1..6
    QList<QuestionResult> questions;

    // A game.
    QString animal;
    bool solved = false;
    std::optional<double> gameSeconds;
    std::optional<int> tilesUncovered; // "Rozpoznaj to zwierzę"
    QStringList regionsWrong; // "Zwierzęta na kontynentach"
    QStringList regionsMissed;

    bool operator==(const ResultRecord&) const = default;
};

constexpr int ResultsFormatVersion = 1;
constexpr int MaxRegisterNumber = 40;
// Bounds a reader holds every file to, so that a damaged or hostile file
// costs nothing: larger files, more questions or longer fields are refused.
constexpr qsizetype MaxResultsFileBytes = 256 * 1024;
constexpr int MaxResultQuestions = 200;
constexpr int MaxResultFieldLength = 1000;

// The word a kind is written as, and back.
QString resultKindWord(ResultKind kind);
std::optional<ResultKind> resultKindFromWord(const QString& word);

QByteArray formatResults(const ResultRecord& record);

// The record of a file's bytes, or why it can't be read (another version, a
// missing field, a damaged line, more than the bounds above).
Result<ResultRecord> parseResults(const QByteArray& bytes);

// A short checksum of the questions (or captions) a record refers to: the
// same texts give the same checksum on every computer.
QString contentChecksum(const QStringList& texts);

// A file name no other computer picks at the same moment: the time, the
// computer and a random part, "wyniki-20270104-130512-SALA-12-a1b2c3d4.txt".
QString resultsFileName(const QDateTime& when, const QString& computer, quint32 random);

// Whether a name is one of ours (a reader skips anything else, such as the
// temporary files of a write under way).
bool isResultsFileName(const QString& name);

} // namespace lumora
