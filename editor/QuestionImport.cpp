// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionImport.h"

#include "data/FileReason.h"
#include "data/TextLines.h"
#include "packing/TextInput.h"

#include <QFile>
#include <QFileInfo>

namespace lumora::editor {

namespace {

const QChar kSeparators[] = { u';', u'\t', u',' };

// A row of the spreadsheet without the empty columns a spreadsheet adds at
// its right end.
QStringList trimmedRow(QStringList fields)
{
    for (QString& f : fields)
        f = f.trimmed();
    while (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

bool isKey(const QString& field)
{
    return field == QLatin1String("1") || field == QLatin1String("2") || field == QLatin1String("3");
}

// The separator that makes the most rows of five columns; a semicolon wins
// a tie, as Polish spreadsheets write it and questions hold commas.
QChar csvSeparator(const QString& text)
{
    QChar best = kSeparators[0];
    int bestRows = -1;
    for (const QChar sep : kSeparators) {
        int rows = 0;
        for (const CsvRow& row : parseCsv(text, sep))
            rows += trimmedRow(row.fields).size() == 5;
        if (rows > bestRows) {
            best = sep;
            bestRows = rows;
        }
    }
    return best;
}

QString where(int line)
{
    return QStringLiteral("wiersz %1: ").arg(line);
}

void take(ImportedQuestions& out, int line, const QuestionFields& q)
{
    if (const QString why = questionRecordProblem(questionRecord(q)); !why.isEmpty())
        out.refused.append(where(line) + why);
    else
        out.questions.append(q);
}

ImportedQuestions fromCsv(const QString& text)
{
    ImportedQuestions out;
    const QList<CsvRow> rows = parseCsv(text, csvSeparator(text));
    bool first = true;
    for (const CsvRow& row : rows) {
        const QStringList f = trimmedRow(row.fields);
        if (f.isEmpty())
            continue;
        // A header row names the columns: its last column is no number.
        const bool header = first && (f.size() < 5 || !isKey(f[4]));
        first = false;
        if (header)
            continue;
        if (f.size() < 5) {
            out.refused.append(where(row.line)
                + QStringLiteral("brakuje kolumn: jest %1 z 5 (pytanie, trzy odpowiedzi, numer dobrej)").arg(f.size()));
            continue;
        }
        if (f.size() > 5) {
            out.refused.append(where(row.line)
                + QStringLiteral("za dużo kolumn: %1 zamiast 5 (pytanie, trzy odpowiedzi, numer dobrej)").arg(f.size()));
            continue;
        }
        if (!isKey(f[4])) {
            out.refused.append(where(row.line) + QStringLiteral("numer dobrej odpowiedzi „%1” nie jest 1, 2 ani 3").arg(f[4]));
            continue;
        }
        QStringList multiLine;
        for (int i = 0; i < 4; ++i)
            if (f[i].contains(u'\n') || f[i].contains(u'\r'))
                multiLine.append(QString::number(i + 1));
        if (!multiLine.isEmpty()) {
            out.refused.append(where(row.line) + QStringLiteral("komórka w kolumnie %1 ma kilka wierszy; pytanie i odpowiedzi "
                                                                "muszą mieścić się w jednym").arg(multiLine.join(QStringLiteral(", "))));
            continue;
        }
        take(out, row.line, QuestionFields { f[0], { f[1], f[2], f[3] }, f[4].toInt() });
    }
    return out;
}

ImportedQuestions fromRecords(const QString& text)
{
    ImportedQuestions out;
    const QStringList lines = splitTextLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        QStringList fields = lines[i].split(u'*');
        for (QString& f : fields)
            f = f.trimmed();
        const QString record = fields.join(u'*');
        if (const QString why = questionRecordProblem(record); !why.isEmpty())
            out.refused.append(where(i + 1) + why);
        else
            out.questions.append(*splitQuestionRecord(record));
    }
    return out;
}

} // namespace

QList<CsvRow> parseCsv(const QString& text, QChar separator)
{
    QList<CsvRow> rows;
    CsvRow row { 1, {} };
    QString field;
    bool quoted = false;
    bool any = false;
    int line = 1;
    auto endField = [&] {
        row.fields.append(field);
        field.clear();
        any = true;
    };
    auto endRow = [&] {
        if (any || !field.isEmpty())
            endField();
        if (!row.fields.isEmpty())
            rows.append(row);
        row = CsvRow { line, {} };
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
                    ++line;
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    endRow();
    return rows;
}

QuestionFormat guessQuestionFormat(const QString& text, const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return QuestionFormat::Csv;
    if (text.contains(u'*'))
        return QuestionFormat::Records;
    for (const QChar sep : kSeparators)
        if (text.contains(sep))
            return QuestionFormat::Csv;
    return QuestionFormat::Records;
}

Result<ImportedQuestions> importQuestions(const QByteArray& bytes, const QString& fileName)
{
    QByteArray body = bytes;
    if (const qsizetype zero = body.indexOf('\0'); zero >= 0)
        return Error { QStringLiteral("%1 nie jest plikiem tekstowym ani arkuszem zapisanym jako CSV "
                                      "(w Excelu lub Calcu wybierz „Zapisz jako” i format CSV).").arg(fileName) };
    auto text = packing::readTeacherText(body, fileName);
    if (!text)
        return text.error();
    return guessQuestionFormat(*text, fileName) == QuestionFormat::Csv ? fromCsv(*text) : fromRecords(*text);
}

Result<ImportedQuestions> importQuestionFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("%1: nie można odczytać (%2)").arg(QFileInfo(path).fileName(), fileErrorReason(f)) };
    return importQuestions(f.readAll(), QFileInfo(path).fileName());
}

} // namespace lumora::editor
