// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/QuestionSheet.h"

#include <QRegularExpression>

namespace lumora::packing::reading {

namespace {

// The templates' headers are searched for in this many first rows.
constexpr int kHeaderRows = 30;

// A column of -1, which the header did not have, and a row too short to reach the column both give
// an empty string, so callers pass any index without checking it.
QString cell(const SheetRow& row, int column)
{
    return column >= 0 && column < row.cells.size() ? row.cells[column].trimmed() : QString();
}

QString where(const SheetRow& row)
{
    return QStringLiteral("wiersz %1").arg(row.number);
}

QString rawText(const SheetRow& row)
{
    // Works on a copy and drops only the empty cells at the end. Those in between stay, so the
    // cells "a", "", "b", "" give "a |  | b".
    QStringList cells = row.cells;
    while (!cells.isEmpty() && cells.last().trimmed().isEmpty())
        cells.removeLast();
    return cells.join(QStringLiteral(" | "));
}

// A number a spreadsheet wrote for a whole number: "2", or "2.0" from a
// workbook's cell of numbers.
int wholeNumber(const QString& text)
{
    // At most two digits are taken, and after them only zeros: "2.0" and "2,0" give 2, while
    // "2.5", "100", "-1" and an empty cell give -1. "0" does match and gives 0, so callers still
    // have to check the lower bound.
    static const QRegularExpression whole(QStringLiteral("^\\s*([0-9]{1,2})(?:[.,]0+)?\\s*$"));
    const auto m = whole.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Where each template column is.
struct Columns {
    // Csv doubles as the mark for "no template recognised": templateColumns returns a default
    // Columns then, and its callers compare with Csv.
    QuestionFormat format = QuestionFormat::Csv;
    // The columns are indices from 0 into a row's cells, and -1 means that the header has no such
    // column.
    int question = -1;
    int type = -1;
    QList<int> answers;
    int correct = -1;
    int image = -1;
};

// Fills a candidate for each template in one pass over the cells, then accepts one only if it has
// a question column, a key column and at least two answer columns.
Columns templateColumns(const QStringList& cells)
{
    Columns kahoot;
    kahoot.format = QuestionFormat::Kahoot;
    Columns quizizz;
    quizizz.format = QuestionFormat::Quizizz;
    // Keyed by the answer's number, so that values() gives the columns in that order: "answer 2"
    // in column 3 and "answer 1" in column 5 give the list 5, 3.
    QMap<int, int> kahootAnswers;
    QMap<int, int> quizizzOptions;
    // The word boundary lets "answer 1 - max" match but not "answer 10", which would otherwise
    // overwrite the column of answer 1.
    static const QRegularExpression answerN(QStringLiteral("^answer ([1-9])\\b"));
    static const QRegularExpression optionN(QStringLiteral("^option ([1-9])\\b"));
    for (int i = 0; i < cells.size(); ++i) {
        // simplified() also folds line breaks and repeated spaces inside a heading, so wrapped
        // headings still compare equal.
        const QString c = cells[i].simplified().toLower();
        if (c.startsWith(QLatin1String("question - max")) || c == QLatin1String("question"))
            kahoot.question = i;
        else if (c.startsWith(QLatin1String("correct answer(s)")))
            kahoot.correct = i;
        else if (const auto m = answerN.match(c); m.hasMatch())
            kahootAnswers.insert(m.captured(1).toInt(), i);
        // A separate chain, not a further else: each cell is tried against both templates, as
        // which one it is becomes known only after the last cell.
        if (c == QLatin1String("question text"))
            quizizz.question = i;
        else if (c == QLatin1String("question type"))
            quizizz.type = i;
        else if (c == QLatin1String("correct answer") || c == QLatin1String("correct answers"))
            quizizz.correct = i;
        else if (c.startsWith(QLatin1String("image link")))
            quizizz.image = i;
        else if (const auto m = optionN.match(c); m.hasMatch())
            quizizzOptions.insert(m.captured(1).toInt(), i);
    }
    kahoot.answers = kahootAnswers.values();
    quizizz.answers = quizizzOptions.values();
    if (quizizz.question >= 0 && quizizz.correct >= 0 && quizizz.answers.size() >= 2)
        return quizizz;
    if (kahoot.question >= 0 && kahoot.correct >= 0 && kahoot.answers.size() >= 2)
        return kahoot;
    return {};
}

// The reason a Quizizz question type is no choice of one answer, or empty.
QString quizizzTypeProblem(const QString& type)
{
    const QString t = type.simplified().toLower();
    // An empty type passes as a choice of one answer, so a row with its type left blank is still
    // read.
    if (t.isEmpty() || t == QLatin1String("multiple choice") || t == QLatin1String("checkbox"))
        return {};
    if (t.contains(QLatin1String("fill")) || t.contains(QLatin1String("open")) || t.contains(QLatin1String("draw")))
        return QStringLiteral("pytanie otwarte („%1”), bez odpowiedzi do wyboru; quiz zadaje pytania z trzema odpowiedziami").arg(type.trimmed());
    if (t == QLatin1String("poll"))
        return QStringLiteral("ankieta („Poll”), bez dobrej odpowiedzi");
    return QStringLiteral("typ pytania „%1” nie jest wyborem jednej z odpowiedzi").arg(type.trimmed());
}

// Unlike quizizzTypeProblem, an empty type gives false here; isInstructionRow needs that to tell
// instructions from questions.
bool knownQuizizzType(const QString& type)
{
    const QString t = type.simplified().toLower();
    return t == QLatin1String("multiple choice") || t == QLatin1String("checkbox") || t.contains(QLatin1String("fill"))
        || t.contains(QLatin1String("open")) || t == QLatin1String("poll") || t == QLatin1String("draw");
}

// Quizizz puts a row of instructions under its header: words where the
// number of the right answer goes.
bool isInstructionRow(const SheetRow& row, const Columns& cols)
{
    const QString correct = cell(row, cols.correct);
    // Three letters in a row never occur in a key such as "1, 3", so a properly keyed question is
    // not skipped. A row with a known type is kept even with words for its key, and
    // readTemplateRow then refuses it with a reason instead of dropping it silently.
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]{3}"));
    return correct.contains(letter) && !knownQuizizzType(cell(row, cols.type));
}

void readTemplateRow(const SheetRow& row, const Columns& cols, Collector& out)
{
    Candidate c;
    c.number = row.number;
    c.place = where(row);
    c.text = rawText(row);
    c.question = cell(row, cols.question);
    QStringList answers;
    // Empty answers are left out, so positions shift. The cells "A", "", "C" give the answers A, C
    // and columnOf 1, 3: key 3 becomes index 1, and key 2 is not found.
    QList<int> columnOf; // the answer's number in the template, from 1
    for (int i = 0; i < cols.answers.size(); ++i) {
        const QString a = cell(row, cols.answers[i]);
        if (!a.isEmpty()) {
            answers.append(a);
            columnOf.append(i + 1);
        }
    }
    if (c.question.isEmpty() && answers.isEmpty())
        return; // a numbered row of the template left empty
    c.answers = answers;
    const QString heading = cols.format == QuestionFormat::Kahoot ? QStringLiteral("Correct answer(s)") : QStringLiteral("Correct Answer");
    c.markHint = QStringLiteral("kolumna „%1” jest pusta").arg(heading);
    c.picture = row.picture;
    if (cols.format == QuestionFormat::Quizizz) {
        // Set before the key is read. The checks below fill refusal only while it is empty, so the
        // reason about the type wins over one about the key.
        c.refusal = quizizzTypeProblem(cell(row, cols.type));
        c.picture = c.picture || !cell(row, cols.image).isEmpty();
    }
    const QString correct = cell(row, cols.correct);
    static const QRegularExpression listSep(QStringLiteral("[,;\\s]+"));
    // An empty key has no parts: the loop does not run, right stays empty and no refusal is set
    // here. "1,3", "1; 3" and "1 3" all give 1 and 3.
    for (const QString& part : correct.split(listSep, Qt::SkipEmptyParts)) {
        const int n = wholeNumber(part);
        // Compared with the number of answer columns, not of filled answers, so that a key naming
        // an empty answer gets its own message below.
        if (n < 1 || n > cols.answers.size()) {
            if (c.refusal.isEmpty())
                c.refusal = QStringLiteral("w kolumnie „%1” jest „%2”, a nie numer odpowiedzi od 1 do %3")
                                .arg(heading, correct)
                                .arg(cols.answers.size());
            break;
        }
        const int at = int(columnOf.indexOf(n));
        if (at < 0) {
            if (c.refusal.isEmpty())
                c.refusal = QStringLiteral("dobra odpowiedź %1 jest pusta").arg(n);
            break;
        }
        // A number given twice, as in "2, 2", marks its answer once.
        if (!c.right.contains(at))
            c.right.append(at);
    }
    out.add(c);
}

// Question, three answers, the number of the right one; with a fourth
// answer before the number, four answers.
void readPlainRow(const SheetRow& row, const QStringList& f, Collector& out)
{
    Candidate c;
    c.number = row.number;
    c.place = where(row);
    c.text = rawText(row);
    if (f.size() < 5) {
        out.refuse(row.number, c.place,
            QStringLiteral("brakuje kolumn: jest %1 z 5 (pytanie, trzy odpowiedzi, numer dobrej)").arg(f.size()), c.text);
        return;
    }
    // All cells but the first and the last are answers: three of 5 cells, four of 6.
    const int answers = int(f.size()) - 2;
    const int key = wholeNumber(f.last());
    // A sixth cell is accepted only when the last one is a key from 1 to 4, which makes the fifth
    // a fourth answer. A row of question, A, B, C, 2 and a note is refused for too many columns,
    // not for a wrong key.
    if (f.size() > 6 || (f.size() == 6 && (key < 1 || key > 4))) {
        out.refuse(row.number, c.place,
            QStringLiteral("za dużo kolumn: %1 zamiast 5 (pytanie, trzy odpowiedzi, numer dobrej)").arg(f.size()), c.text);
        return;
    }
    // The limit follows the row's length: key 4 is refused in a row of 5 cells and accepted in one
    // of 6.
    if (key < 1 || key > answers) {
        out.refuse(row.number, c.place, QStringLiteral("numer dobrej odpowiedzi „%1” nie jest 1, 2 ani 3").arg(f.last()), c.text);
        return;
    }
    c.question = f[0];
    c.answers = f.mid(1, answers);
    // The sheet counts answers from 1, right from 0.
    c.right = { key - 1 };
    c.picture = row.picture;
    out.add(c);
}

QStringList trimmedCells(const QStringList& cells)
{
    QStringList f = cells;
    for (QString& s : f)
        s = s.trimmed();
    // Only cells at the end go, as removing one in the middle would shift the columns after it. A
    // blank row becomes an empty list.
    while (!f.isEmpty() && f.last().isEmpty())
        f.removeLast();
    return f;
}

} // namespace

bool SheetRows::next(SheetRow& row)
{
    // After the last row `row` is left unchanged. m_at counts the rows handed out, which is what
    // done() reports.
    if (m_at >= m_rows.size())
        return false;
    row = m_rows[m_at++];
    return true;
}

bool isTemplateHeader(const QStringList& cells)
{
    return templateColumns(cells).format != QuestionFormat::Csv;
}

QuestionFormat readSheet(RowSource& rows, Collector& out, QuestionFormat plain)
{
    QList<SheetRow> first;
    SheetRow row;
    Columns cols;
    int header = -1;
    // The size is tested before next(), because a row taken from the source can't be put back: in
    // the other order the row after the thirtieth would be lost.
    while (first.size() < kHeaderRows && rows.next(row)) {
        first.append(row);
        // A faulty row can't be the header, but it stays in `first` and is refused below if the
        // sheet turns out to be plain.
        if (!row.problem.isEmpty())
            continue;
        cols = templateColumns(row.cells);
        if (cols.format != QuestionFormat::Csv) {
            header = int(first.size()) - 1;
            break;
        }
    }
    if (header >= 0) {
        // Above the header: the template's title and instructions.
        bool underHeader = true;
        while (rows.next(row)) {
            if (!out.tick(rows.done(), rows.total()))
                break;
            if (!row.problem.isEmpty()) {
                out.refuse(row.number, where(row), row.problem, rawText(row));
                continue;
            }
            // Blank rows leave underHeader set, so the instructions are still recognised after a
            // gap.
            if (trimmedCells(row.cells).isEmpty())
                continue;
            // Only the first filled row under the header can be skipped as instructions; later
            // ones go to readTemplateRow.
            if (underHeader && cols.format == QuestionFormat::Quizizz && isInstructionRow(row, cols)) {
                underHeader = false;
                continue;
            }
            underHeader = false;
            readTemplateRow(row, cols, out);
        }
        return cols.format;
    }
    bool firstRow = true;
    // Shared by the buffered rows and the rest, so that firstRow carries over from one loop to the
    // other.
    auto plainRow = [&](const SheetRow& r) {
        if (!r.problem.isEmpty()) {
            out.refuse(r.number, where(r), r.problem, rawText(r));
            firstRow = false;
            return;
        }
        const QStringList f = trimmedCells(r.cells);
        if (f.isEmpty())
            return;
        // A header row names the columns: its last column is no number.
        const bool isHeader = firstRow && (f.size() < 5 || wholeNumber(f.last()) < 0);
        // Only the first filled row can be a header. A later row of four cells reaches
        // readPlainRow and is refused for missing columns.
        firstRow = false;
        if (!isHeader)
            readPlainRow(r, f, out);
    };
    // No header was found, so the rows buffered during the search are read now, before the source
    // goes on from where it stopped.
    for (const SheetRow& r : std::as_const(first))
        plainRow(r);
    while (rows.next(row)) {
        if (!out.tick(rows.done(), rows.total()))
            break;
        plainRow(row);
    }
    return plain;
}

} // namespace lumora::packing::reading
