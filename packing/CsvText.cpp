// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/CsvText.h"

#include <QHash>

namespace lumora::packing {

namespace {

// Splits separated text into rows of fields and guesses which separator it uses. CsvReader::next
// scans from m_at, which it keeps between calls together with m_line, and leaves both at the start
// of the following row. parseCsv calls it until it returns false; guessCsvSeparator runs a fresh
// reader for each candidate and compares the column counts.
bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// Past the line break at `i` (CR LF counts as one).
qsizetype pastBreak(const QString& text, qsizetype i)
{
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

} // namespace

// The reader keeps a reference to `text`, so the string must outlive it and stay unchanged:
// m_lastQuote is worked out once, here.
CsvReader::CsvReader(const QString& text, QChar separator)
    : m_text(text)
    , m_sep(separator)
    , m_lastQuote(text.lastIndexOf(u'"'))
{
}

bool CsvReader::next(CsvRow& row)
{
    const QString& t = m_text;
    row = CsvRow { m_line, {}, 0 };
    QString field;
    bool quoted = false;
    bool any = false;
    qsizetype quoteAt = -1;
    int quoteLine = 0;
    int quoteColumn = 0;
    bool unclosed = false;
    const qsizetype lastQuote = m_lastQuote;
    // `any` says a separator was met, so "a;" gives two fields, the last one empty, while a blank
    // line gives none and is not a row.
    auto endRow = [&] {
        if (any || !field.isEmpty())
            row.fields.append(field);
        field.clear();
        any = false;
        return !row.fields.isEmpty();
    };
    qsizetype i = m_at;
    while (i < t.size()) {
        const QChar c = t[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < t.size() && t[i + 1] == u'"') {
                    field += u'"';
                    i += 2;
                } else {
                    quoted = false;
                    ++i;
                }
                continue;
            }
            if (isBreak(c)) {
                const qsizetype after = pastBreak(t, i);
                field += t.mid(i, after - i);
                i = after;
                continue;
            }
            field += c;
            ++i;
            continue;
        }
        // A quote opens a field only when nothing but whitespace comes before it; in 5"x the quote
        // is plain text.
        if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoteAt = i;
            quoteLine = m_line;
            quoteColumn = int(row.fields.size()) + 1;
            if (i == lastQuote) {
                unclosed = true; // no quote after it: it can't close
                break;
            }
            quoted = true;
            ++i;
            continue;
        }
        if (c == m_sep) {
            row.fields.append(field);
            field.clear();
            any = true;
            ++i;
            continue;
        }
        if (isBreak(c)) {
            i = pastBreak(t, i);
            ++m_line;
            if (endRow()) {
                m_at = i;
                return true;
            }
            // Blank lines are passed over but counted: after two of them at the top, the first row
            // is numbered 3.
            row.line = m_line;
            continue;
        }
        field += c;
        ++i;
    }
    if (quoted || unclosed) {
        // The quote never closed: the row ends with its own line, and the
        // reading goes on after that line as if the quote were not there.
        qsizetype end = quoteAt + 1;
        while (end < t.size() && !isBreak(t[end]))
            ++end;
        // The rest of the line becomes one field, separators included: a;"b;c gives "a" and "b;c",
        // with unclosedQuote 2.
        row.fields.append(t.mid(quoteAt + 1, end - quoteAt - 1));
        row.unclosedQuote = quoteColumn;
        m_line = quoteLine + 1;
        m_at = end < t.size() ? pastBreak(t, end) : end;
        return true;
    }
    m_at = i;
    return endRow();
}

QList<CsvRow> parseCsv(const QString& text, QChar separator)
{
    QList<CsvRow> rows;
    CsvReader reader(text, separator);
    CsvRow row;
    while (reader.next(row))
        rows.append(row);
    return rows;
}

QChar guessCsvSeparator(const QString& text)
{
    constexpr int kSampleRows = 200;
    const QChar separators[] = { u';', u'\t', u',' };
    QChar best = separators[0];
    int bestRows = 0;
    for (const QChar sep : separators) {
        QHash<int, int> byCount;
        CsvReader reader(text, sep);
        CsvRow row;
        for (int n = 0; n < kSampleRows && reader.next(row); ++n) {
            // Blank columns at the end are not counted, so rows padded to different widths still
            // agree: a;b;; counts as 2.
            qsizetype count = row.fields.size();
            while (count > 0 && row.fields[count - 1].trimmed().isEmpty())
                --count;
            if (count >= 2)
                ++byCount[int(count)];
        }
        int rows = 0;
        for (auto it = byCount.cbegin(); it != byCount.cend(); ++it)
            rows = qMax(rows, it.value());
        // Strictly more, so on a tie the earlier separator stays, and with no row of two columns
        // the answer is the semicolon.
        if (rows > bestRows) {
            best = sep;
            bestRows = rows;
        }
    }
    return best;
}

} // namespace lumora::packing
