// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions a teacher already has, brought into a set: whatever the packing
// library's question reader understands (packing/QuestionReader.h: sheets,
// documents, Kahoot! and Quizizz templates, Aiken, GIFT, numbered lists,
// the quiz's own records). Sound questions come in; the rest are listed
// with their place and the reason.
//
//   auto imported = importQuestionFile("/home/ala/pytania.xlsx");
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
    // The questions that came in shortened, with the answers left out.
    QStringList shortened;
    QString summary; // "Rozpoznano arkusz Kahoot!: 7 pytań"
};

// The questions of the file's bytes; errors only for a file that can't be
// read at all (not a text, a damaged workbook, too many questions).
Result<ImportedQuestions> importQuestions(const QByteArray& bytes, const QString& fileName);
Result<ImportedQuestions> importQuestionFile(const QString& path);

} // namespace lumora::editor
