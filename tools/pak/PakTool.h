// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// lumora-pak, the packer teachers use to make their own picture sets:
//
//   lumora-pak create SET.dat FOLDER    pack a folder (Teksty.txt + pictures, Pytania.txt)
//   lumora-pak verify SET.dat           check a packed set
//   lumora-pak list SET.dat             list the members
//   lumora-pak extract SET.dat DIR      unpack the members into DIR (never over a file)
//   lumora-pak extract --nadpisz SET.dat DIR   the same, replacing files already there
//   lumora-pak pack-raw OUT.dat FILE... pack files as they are (texts in 1250)
//   lumora-pak to1250 IN.txt OUT.txt    convert a text to Windows-1250
//   lumora-pak pytania FILE...          print the quiz questions read from teachers' files
//
// Every problem is reported with the file and line it concerns; nothing is
// written when a check fails.

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lumora::pak {

// Runs one command; gives the process exit code (0 success, 1 problems
// found, 2 wrong use).
int run(const QStringList& args, QTextStream& out, QTextStream& err);

// The steps behind the commands; each gives the problems it found.
// Warnings (names the recognition game can't accept, too few pictures ...)
// go to `warnings`; they never stop a set from being written.
QStringList createSet(const QString& folder, const QString& setFile, QString* summary = nullptr,
                      QStringList* warnings = nullptr);
QStringList verifySet(const QString& setFile, QString* summary = nullptr, QStringList* warnings = nullptr);
// Raw packing keeps every file byte for byte, so that `extract` followed by
// `pack-raw` gives the same set back; with To1250 the texts (.txt, UTF-8 or
// Windows-1250) go in as Windows-1250, as the program reads them (the
// naturalists' archive is packed so from UTF-8 sources).
enum class RawTexts { AsTheyAre, To1250 };
QStringList packRaw(const QString& outFile, const QStringList& files, RawTexts texts = RawTexts::AsTheyAre);
// Unpacking writes nothing when a file it would write is in `dir` already,
// unless told to replace such files.
enum class Overwrite { No, Yes };
QStringList extractSet(const QString& setFile, const QString& dir, Overwrite overwrite = Overwrite::No);
QStringList convertTextTo1250(const QString& inFile, const QString& outFile);
// The questions understood in each file, one record a line on `out` (so
// that `> Pytania.txt` makes a set's file); on `err`, in step with them, the
// note of each shortened question, then each file's refused items and the
// format recognised. Gives 1 when a file gave no question, else 0.
int printQuestions(const QStringList& files, QTextStream& out, QTextStream& err);

} // namespace lumora::pak
