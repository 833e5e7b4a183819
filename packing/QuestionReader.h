// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions a teacher already has, read from what she brings: a file (a
// spreadsheet .xlsx, .ods or .csv, a document .docx or .odt, a text .txt)
// or what she pastes or drops (the clipboard's HTML and plain text). The
// format is recognised from the content: the quiz's own records
// ("question*a1*a2*a3*key"), a CSV sheet of question, three answers and key,
// Kahoot!'s and Quizizz's spreadsheet templates by their header rows,
// Moodle's Aiken and GIFT by their syntax, and the numbered lists teachers
// type in Word ("1. Pytanie", "a) ...", the right one marked by "odp. b",
// "*", bold or underline). The editor's import, its paste dialog and
// `lumora-pak pytania` all call readQuestions().
//
//   auto read = readQuestions(QuestionSource::file(bytes, "test.xlsx"));
//   if (!read) ... read.error().message                    // no questions at all
//   read->summary                                          // "Rozpoznano arkusz Kahoot!: 7 pytań"
//   for (const ReadQuestion& q : read->questions) ... q.fields, q.shortened()
//   for (const RefusedQuestion& r : read->refused) ... r.message()
//
// Pure functions of their input with no widgets: safe to run on any thread.

#include "data/QuestionRecord.h"
#include "data/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lumora::packing {

// The most questions a set may hold. A reading that would bring in more is
// refused as a whole, with the number found (a file of a million rows is no
// quiz, and taking it would leave the editor unusable).
inline constexpr int SetQuestionLimit = 3000;

// What the teacher brings. A file is its bytes and its name (the name's
// extension says .xlsx, .ods, .docx, .odt; anything else is read as text in
// UTF-8, UTF-16 with a byte-order mark, or Windows-1250). A paste is the
// clipboard's HTML, where bold and underline mark the right answers, and its
// plain text, used when there is no HTML.
struct QuestionSource {
    enum class Kind { File, Paste };
    Kind kind = Kind::File;
    QByteArray bytes;  // a file's content
    QString fileName;  // a file's name as shown in messages ("test.xlsx"); may be a path
    QString html;      // a paste's text/html, may be empty
    QString text;      // a paste's text/plain

    static QuestionSource file(const QByteArray& bytes, const QString& fileName);
    static QuestionSource paste(const QString& html, const QString& text);
};

// The formats recognised.
enum class QuestionFormat {
    Records,  // the quiz's own: question*a1*a2*a3*key, one a line
    Csv,      // a sheet of question, three answers, number of the right one
    Kahoot,   // Kahoot!'s spreadsheet template
    Quizizz,  // Quizizz / Wayground's spreadsheet template
    Aiken,    // Moodle's Aiken
    Gift,     // Moodle's GIFT
    List,     // a numbered list typed in a document
};

// How a format is named in a sentence: "arkusz Kahoot!", "format Aiken
// (Moodle)", "lista pytań".
QString questionFormatName(QuestionFormat format);

// A question understood. `number` and `place` say where it was in the source
// ("wiersz 4" of a sheet or text, "pytanie 3" of a list), as the refusals do.
//
// Lumora's quiz has three answers. A question that had four (or five, in a
// Quizizz sheet) with one right comes in with the right one and the first two
// wrong ones in their order; `sourceAnswers` holds every answer as written,
// `sourceRight` the index of the right one in it, and `dropped` the wrong
// answers left out. shortenedQuestion() gives the question with other wrong
// answers left out, for a teacher who chooses which to drop.
struct ReadQuestion {
    int number = 0;
    QString place;
    QuestionFields fields;
    QStringList sourceAnswers;
    int sourceRight = -1;
    QStringList dropped;

    bool shortened() const { return !dropped.isEmpty(); }
    // "skrócone z 4 odpowiedzi, pominięta: „Wróbel”", or empty.
    QString note() const;
};

// The question with the answers of `sourceAnswers` at `drop` left out
// (indices of wrong answers, as many as there are answers over three); the
// others keep their order. Nothing when `drop` is not such a choice.
std::optional<QuestionFields> shortenedQuestion(const ReadQuestion& question, const QList<int>& drop);

// A question, line or row that did not come in, with where it was, the real
// reason ("dwie odpowiedzi (prawda/fałsz); quiz zadaje pytania z trzema",
// "więcej niż jedna dobra odpowiedź (2 i 4)", "pytanie otwarte, bez odpowiedzi
// do wyboru", "pytanie z obrazkiem", ...) and its text as written, so the
// teacher can mend it.
struct RefusedQuestion {
    int number = 0;
    QString place;
    QString reason;
    QString text;

    // "wiersz 7: dwie odpowiedzi ..."
    QString message() const { return place + QStringLiteral(": ") + reason; }
};

struct QuestionReading {
    QuestionFormat format = QuestionFormat::Records;
    // "Rozpoznano arkusz Kahoot!: 7 pytań" (with ", 2 skrócone z 4 odpowiedzi"
    // and ", 1 wiersz odrzucony" where there are such).
    QString summary;
    QList<ReadQuestion> questions;
    QList<RefusedQuestion> refused;
};

// Progress and cancelling for a reading off the GUI thread: called now and
// then with the work done of the total (bytes or rows; the total may grow),
// from the reading's thread. Returning false stops the reading, which then
// ends with the error "Wczytywanie przerwane." (ReadCancelled).
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;

struct ReadOptions {
    // The most questions to take: SetQuestionLimit less the questions a set
    // already holds. More are refused as a whole with the number found.
    int limit = SetQuestionLimit;
    ReadProgress progress;
};

// The message of a reading stopped by its progress function.
QString readCancelledMessage();

// The questions of a source. An error only when the source can't be read at
// all: not a text file or document of any kind (said once), a damaged or
// encrypted workbook, more questions than `limit`, or cancelled. A source
// where not one question was understood is no error: its reading has no
// questions and every refused item with its reason (or, for a text with
// nothing that looks like a question, one refusal saying so).
Result<QuestionReading> readQuestions(const QuestionSource& source, const ReadOptions& options = {});

// A file read from disk, as readQuestions() reads its bytes.
Result<QuestionReading> readQuestionFile(const QString& path, const ReadOptions& options = {});

} // namespace lumora::packing
