// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The questions of a sheet, whichever program saved it (CSV, .xlsx, .ods):
// Kahoot!'s template and Quizizz's (Wayground's) recognised by their header
// rows wherever they stand in the first rows, the instructions above
// Kahoot's header and under Quizizz's skipped; any other sheet read as the
// columns question, three answers and the number of the right one, with or
// without a header row.
//
//   SheetRows rows(cells);                 // or CsvRows rows(text)
//   QuestionFormat f = readSheet(rows, collector, QuestionFormat::Csv);

#include "packing/QuestionJudge.h"

namespace lumora::packing::reading {

struct SheetRow {
    int number = 0;      // the row as the program shows it, from 1
    QStringList cells;
    QString problem;     // a fault of the row itself (an unclosed quote)
    bool picture = false; // a picture anchored in the row
};

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual bool next(SheetRow& row) = 0;
    virtual qint64 done() const = 0;
    virtual qint64 total() const = 0;
};

// Rows already read (a workbook's sheet).
class SheetRows : public RowSource {
public:
    explicit SheetRows(QList<SheetRow> rows) : m_rows(std::move(rows)) { }
    bool next(SheetRow& row) override;
    qint64 done() const override { return m_at; }
    qint64 total() const override { return m_rows.size(); }

private:
    QList<SheetRow> m_rows;
    qsizetype m_at = 0;
};

// Reads the sheet's rows into `out`; gives the format it recognised
// (`plain` for a sheet of question, answers and key).
QuestionFormat readSheet(RowSource& rows, Collector& out, QuestionFormat plain);

// Whether the cells are the header row of Kahoot!'s or Quizizz's template.
bool isTemplateHeader(const QStringList& cells);

} // namespace lumora::packing::reading
