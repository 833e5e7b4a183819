// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A spreadsheet saved as CSV, read row by row: quoted fields with "" for a
// quote and line breaks inside, the separator given or guessed. A quote
// that never closes is said where it opened (its row and column) and the
// rows after it are read as if it were not there, instead of one field that
// swallows the rest of the file.
//
//   CsvReader csv(text, guessCsvSeparator(text));
//   CsvRow row;
//   while (csv.next(row)) ... row.line, row.fields, row.unclosedQuote

#include <QList>
#include <QString>
#include <QStringList>

namespace lumora::packing {

struct CsvRow {
    int line = 0;          // the row as a spreadsheet numbers it, from 1 (a line break in a cell starts no row)
    QStringList fields;
    int unclosedQuote = 0; // the column (from 1) of a quote that never closes, or 0
};

class CsvReader {
public:
    CsvReader(const QString& text, QChar separator);
    // The next row with any field; false at the end of the text.
    bool next(CsvRow& row);
    // Where the reading is, in characters of the text.
    qsizetype position() const { return m_at; }

private:
    const QString& m_text;
    QChar m_sep;
    qsizetype m_at = 0;
    int m_line = 1;
    // A quote opened here has none after it to close it.
    qsizetype m_lastQuote;
};

// All rows at once, for short texts.
QList<CsvRow> parseCsv(const QString& text, QChar separator);

// The separator of the text: the one of ";", tab and "," whose rows most
// often have the same number of columns, two or more (a semicolon wins a
// tie, as Polish spreadsheets write it and questions hold commas). Only the
// first rows are looked at.
QChar guessCsvSeparator(const QString& text);

} // namespace lumora::packing
