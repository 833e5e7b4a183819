// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionImport.h"

#include "packing/QuestionReader.h"

namespace lumora::editor {

namespace {

// Turns a reading of questions, from bytes or from a file, into plain lists for the editor. A
// failed reading hands its error on; refused questions don't fail it but come back as messages.
Result<ImportedQuestions> imported(Result<packing::QuestionReading> read)
{
    if (!read)
        return read.error();
    ImportedQuestions out;
    out.summary = read->summary;
    for (const packing::ReadQuestion& q : read->questions) {
        out.questions.append(q.fields);
        // A shortened question is still imported; the note, led by its place, is added beside it.
        if (q.shortened())
            out.shortened.append(q.place + QStringLiteral(": ") + q.note());
    }
    for (const packing::RefusedQuestion& r : read->refused)
        out.refused.append(r.message());
    return out;
}

} // namespace

Result<ImportedQuestions> importQuestions(const QByteArray& bytes, const QString& fileName)
{
    return imported(packing::readQuestions(packing::QuestionSource::file(bytes, fileName)));
}

Result<ImportedQuestions> importQuestionFile(const QString& path)
{
    return imported(packing::readQuestionFile(path));
}

} // namespace lumora::editor
