// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions a teacher already has, brought into a set: a text file in the
// quiz's own format (question*answer 1*answer 2*answer 3*key, one a line),
// or a spreadsheet saved as CSV with the columns question, three answers and
// the number of the right one (comma, semicolon or tab separated, UTF-8 or
// Windows-1250, with or without a header row). Sound rows come in; the rest
// are listed with their line and the reason.
//
//   auto imported = importQuestionFile("/home/ala/pytania.csv");
//   doc.questions()->addQuestions(imported->questions);
//   for (const QString& why : imported->refused) ...   // "wiersz 4: ..."

#include "data/QuestionRecord.h"
#include "data/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumora::editor {

struct ImportedQuestions {
    QList<QuestionFields> questions;
    QStringList refused;
};

enum class QuestionFormat { Records, Csv };

// The format of a file: CSV by its name (".csv") or, for any other name,
// when no line holds a "*" but one holds a tab, a semicolon or a comma.
QuestionFormat guessQuestionFormat(const QString& text, const QString& fileName);

// The questions of the file's bytes; errors only for a file that can't be
// read as text (a damaged UTF-8 file).
Result<ImportedQuestions> importQuestions(const QByteArray& bytes, const QString& fileName);
Result<ImportedQuestions> importQuestionFile(const QString& path);

// The rows of a CSV text, each with the line it starts on: quoted fields
// (with "" for a quote, and line breaks inside) and the separator given.
struct CsvRow {
    int line = 0;
    QStringList fields;
};
QList<CsvRow> parseCsv(const QString& text, QChar separator);

} // namespace lumora::editor
