// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/QuestionRules.h"

#include "packing/CharacterNames.h"

#include "data/Cp1250.h"

#include <QHash>

namespace lumora::packing {

namespace {

// Judges quiz questions one at a time, as a set, and as the lines of a file, and returns lists of
// findings without changing its input. Fields are numbered throughout with 0 for the question and
// 1 to 3 for the answers. checkQuestionLines() puts each line through the record rules first; only
// lines that pass go to checkQuestion() and into the search for repeats. It does that search
// itself, apart from checkQuestionSet(), because its messages name lines of the file and not
// places in the set.
QString fieldName(int field)
{
    return field == 0 ? QStringLiteral("Pytanie") : QStringLiteral("Odpowiedź %1").arg(field);
}

QuestionCheck make(CaptionCheck::Level level, int field, const QString& message)
{
    QuestionCheck c;
    c.level = level;
    c.message = message;
    c.field = field;
    return c;
}

// Answers compared as a pupil reads them.
QString plain(const QString& text)
{
    // simplified() trims the ends and turns inner runs of blanks into one space, so "Biały  Orzeł
    // " equals "biały orzeł". Questions are compared this way too when repeats are sought.
    return text.simplified().toLower();
}

} // namespace

QList<QuestionCheck> checkQuestion(const QuestionFields& q)
{
    QList<QuestionCheck> checks;
    // The index in this array is also the field number given to make() and fieldName(), so the
    // order must stay question first, then the answers.
    const QString fields[4] = { q.question, q.answers[0], q.answers[1], q.answers[2] };
    if (q.question.trimmed().isEmpty())
        checks.append(make(CaptionCheck::Error, 0, QStringLiteral("Brak pytania.")));
    // The key belongs to no single text field, hence -1.
    if (q.key < 1 || q.key > 3)
        checks.append(make(CaptionCheck::Error, -1,
            QStringLiteral("Nie wybrano dobrej odpowiedzi: zaznacz ją w kolumnie „Dobra”.")));
    // The tests don't exclude one another: one field can get several findings, and all four fields
    // are gone through even after an error.
    for (int i = 0; i < 4; ++i) {
        if (fields[i].contains(u'*'))
            checks.append(make(CaptionCheck::Error, i,
                QStringLiteral("%1 zawiera „*”, który w pliku pytań rozdziela pola; usuń go.").arg(fieldName(i))));
        if (auto encoded = encodeCp1250(fields[i]); !encoded)
            checks.append(make(CaptionCheck::Error, i, QStringLiteral("%1: %2.").arg(fieldName(i), encoded.error().message)));
        // As in a caption: a tab or another invisible character pasted in
        // would show as a box, and UTF-8 read as Windows-1250 as other letters.
        const CaptionField field = CaptionField(int(CaptionField::Question) + i);
        // The cast above relies on CaptionField listing the three answers directly after Question,
        // in order. An empty string means nothing was found.
        if (const QString invisible = invisibleCharacter(field, fields[i]); !invisible.isEmpty())
            checks.append(make(CaptionCheck::Error, i, invisible));
        if (const QString meant = utf8ReadAsCp1250(fields[i]); !meant.isEmpty())
            checks.append(make(CaptionCheck::Error, i,
                QStringLiteral("%1 wygląda na tekst w UTF-8 odczytany jako Windows-1250: „%2” zamiast „%3”; wpisz go ponownie.")
                    .arg(fieldName(i), fields[i].left(40), meant.left(40))));
    }
    // An empty answer is an error only when the key points at it, since the right choice would
    // then be blank. With a key outside 1 to 3 no answer matches, and each empty one is a warning.
    for (int i = 1; i <= 3; ++i) {
        if (!fields[i].trimmed().isEmpty())
            continue;
        if (i == q.key)
            checks.append(make(CaptionCheck::Error, i, QStringLiteral("Dobra odpowiedź (%1) jest pusta.").arg(i)));
        else
            checks.append(make(CaptionCheck::Warning, i, QStringLiteral("Odpowiedź %1 jest pusta.").arg(i)));
    }
    // Each pair is compared once and reported at the later answer. "Tak", "tak " and "Nie" with
    // key 3 give a warning at answer 2; with key 1 or 2 it is an error, as a right and a wrong
    // answer look alike. Blank answers are left out because the loop above has reported them.
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 3; ++j)
            if (!fields[i].trimmed().isEmpty() && plain(fields[i]) == plain(fields[j]))
                checks.append(make(i == q.key || j == q.key ? CaptionCheck::Error : CaptionCheck::Warning, j,
                    QStringLiteral("Odpowiedzi %1 i %2 są takie same.").arg(i).arg(j)));
    // The limit is on the joined record, separators included, so fields that are short enough one
    // by one can still be too long together.
    const qsizetype length = questionRecord(q).size();
    if (length > QuestionRecordLength)
        checks.append(make(CaptionCheck::Error, -1,
            QStringLiteral("Pytanie z odpowiedziami ma %1 znaków; quiz czyta najwyżej %2.").arg(length).arg(QuestionRecordLength)));
    return checks;
}

QList<CaptionCheck> checkQuestionSet(const QList<QuestionFields>& questions)
{
    QList<CaptionCheck> checks;
    // An empty set gets no warning. This finding has to stay the first in the list:
    // checkQuestionLines() tests the same condition and then takes element 0 as this message.
    if (!questions.isEmpty() && questions.size() < SetQuestionsForQuiz)
        checks.append({ CaptionCheck::Warning,
            QStringLiteral("Zestaw ma %1. „Sprawdź, ile wiesz” zadaje pytania zestawu, gdy jest ich co najmniej %2; "
                           "do tego czasu pyta z wbudowanego zbioru pytań.")
                .arg(questionCount(int(questions.size())))
                .arg(SetQuestionsForQuiz) });
    // Maps the compared text to the number, from 1, of its first occurrence. Later copies do not
    // replace it: if questions 2, 5 and 9 are the same, both 5 and 9 are said to repeat 2.
    QHash<QString, int> first;
    for (int i = 0; i < questions.size(); ++i) {
        const QString key = plain(questions[i].question);
        // Blank questions would all count as repeats of each other; checkQuestion() already
        // reports each as an error.
        if (key.isEmpty())
            continue;
        if (first.contains(key))
            checks.append({ CaptionCheck::Warning,
                QStringLiteral("Pytanie %1 powtarza pytanie %2 („%3”).").arg(i + 1).arg(first.value(key)).arg(questions[i].question) });
        else
            first.insert(key, i + 1);
    }
    return checks;
}

CheckedQuestions checkQuestionLines(const QStringList& lines, Questions mode, const QString& fileName)
{
    CheckedQuestions out;
    // Filled together with soundLines, so that soundLines[i] is the line in the file of sound[i].
    // The two drift apart from the plain index as soon as a line is blank or refused.
    QList<QuestionFields> sound;
    QList<int> soundLines;
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1, wiersz %2: ").arg(fileName).arg(i + 1);
        QString line = lines[i];
        if (line.trimmed().isEmpty()) {
            // Blank lines never reach the result; only a check of a finished set mentions them.
            if (mode == Questions::AsWritten)
                out.warnings.append(where + QStringLiteral("pusty wiersz; quiz go pominie"));
            continue;
        }
        if (mode == Questions::Normalise) {
            QStringList fields = line.split(u'*');
            for (QString& f : fields)
                f = f.trimmed();
            line = fields.join(u'*');
        }
        // A line that breaks the record rules is left out of lines, sound and the repeat search.
        // Passing this test is also what allows the unchecked dereference below.
        if (const QString why = questionRecordProblem(line); !why.isEmpty()) {
            out.problems.append(where + why);
            continue;
        }
        const QuestionFields q = *splitQuestionRecord(line);
        // What the record rules let through (empty or equal answers) the
        // quiz still asks: a warning, whoever made the file.
        for (const QuestionCheck& c : checkQuestion(q))
            out.warnings.append(where + c.message);
        // In Normalise mode this is the trimmed and rejoined record, otherwise the line exactly as
        // given.
        out.lines.append(line);
        sound.append(q);
        soundLines.append(i + 1);
    }
    // Only when nothing else was said: if lines were refused, their problems already explain why
    // none is left.
    if (mode == Questions::Normalise && out.lines.isEmpty() && out.problems.isEmpty())
        out.problems.append(QStringLiteral("%1: plik nie ma żadnego pytania").arg(fileName));
    // The set's checks name questions by their place among the sound ones;
    // here they are named by the line of the file.
    if (!sound.isEmpty() && sound.size() < SetQuestionsForQuiz)
        out.warnings.append(QStringLiteral("%1: %2").arg(fileName, checkQuestionSet(sound).value(0).message));
    QHash<QString, int> first;
    for (int i = 0; i < sound.size(); ++i) {
        const QString key = plain(sound[i].question);
        if (first.contains(key))
            out.warnings.append(QStringLiteral("%1, wiersz %2: powtarza pytanie z wiersza %3")
                                    .arg(fileName)
                                    .arg(soundLines[i])
                                    .arg(first.value(key)));
        else
            first.insert(key, soundLines[i]);
    }
    return out;
}

// False for an empty list as well as for one with warnings only.
bool hasError(const QList<QuestionCheck>& checks)
{
    for (const QuestionCheck& c : checks)
        if (c.level == CaptionCheck::Error)
            return true;
    return false;
}

QString questionCount(int n)
{
    // Polish needs three forms, given in the order for one, for a few and for many.
    return polishCount(n, QStringLiteral("pytanie"), QStringLiteral("pytania"), QStringLiteral("pytań"));
}

} // namespace lumora::packing
