// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every question reader shares: a question as a format wrote it (any
// number of answers, any number marked right, a picture or not), and the one
// place that decides whether the quiz can ask it, shortens it or refuses it
// with the reason; also the count against a set's limit and the progress
// hook. The readers of sheets, lists, Aiken and GIFT only say what they saw.
//
//   Collector out(options);
//   out.add(Candidate { 4, "wiersz 4", raw, "Który ptak nie lata?", { "struś", "wróbel", "sikora" }, { 0 } });
//   if (!out.tick(done, total)) return;   // cancelled

#include "packing/QuestionReader.h"

namespace lumora::packing::reading {

struct Candidate {
    int number = 0;
    QString place;
    QString text;       // as written, shown to the teacher with a refusal
    QString question;
    QStringList answers;
    QList<int> right;   // indices into `answers`
    bool picture = false;
    // A reason the reader alone can tell ("pytanie otwarte ..."): the
    // candidate is refused with it.
    QString refusal;
    // How the format marks the right answer, said when none is marked.
    QString markHint;
};

class Collector {
public:
    explicit Collector(const ReadOptions& options);

    // Judges the candidate: in (maybe shortened) or refused.
    void add(const Candidate& candidate);
    void refuse(int number, const QString& place, const QString& reason, const QString& text = {});

    // Calls the progress hook every so often; false once cancelled.
    bool tick(qint64 done, qint64 total);
    bool cancelled() const { return m_cancelled; }

    int found() const { return m_found; }
    int refusedCount() const { return m_refusedCount; }

    // The reading of the format, or the error of too many questions or a
    // cancel. `sourceName` names the file in the error ("test.csv").
    Result<QuestionReading> finish(QuestionFormat format, const QString& sourceName);

private:
    ReadOptions m_options;
    QuestionReading m_reading;
    int m_found = 0;
    int m_refusedCount = 0;
    int m_ticks = 0;
    bool m_cancelled = false;
};

// The lines of a text from a file or a paste: CR LF, LF, CR, Word's line
// break (vertical tab) and the Unicode line separator each end one.
QStringList sourceLines(const QString& text);

// "pytania", "odpowiedź": blanks at the ends dropped and every run of
// blanks or line breaks inside made one space, as the quiz shows one line.
QString oneLine(const QString& text);

} // namespace lumora::packing::reading
