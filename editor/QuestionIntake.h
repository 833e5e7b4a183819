// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Questions a teacher brings (a file, a paste, a drop), read off the GUI
// thread with the packing library's reader, and what she chooses in the
// preview before they come in: which wrong answer a shortened question
// drops, and whether questions already in the set come in again. No
// widgets: the questions page shows the progress and the preview.
//
//   QuestionIntake intake;
//   connect(&intake, &QuestionIntake::progress, bar, ...);
//   connect(&intake, &QuestionIntake::finished, this, [&] { auto r = intake.result(); ... });
//   intake.readFile("/home/ala/test.xlsx", doc.questions()->count());
//
//   QuestionPreview preview(*reading, doc.questions()->questions());
//   preview.setDropped(2, { 3 });          // drop the fourth answer instead
//   doc.questions()->addQuestions(preview.questions(Repeats::Leave));

#include "data/QuestionRecord.h"
#include "data/Result.h"
#include "packing/QuestionReader.h"

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <memory>

namespace lumora::editor {

class QuestionIntake : public QObject {
    Q_OBJECT
public:
    explicit QuestionIntake(QObject* parent = nullptr);
    // Cancels a reading still going and waits for it.
    ~QuestionIntake() override;

    // Starts reading; `inSet` questions are already in the set, so that no
    // more than packing::SetQuestionLimit come in. One reading at a time:
    // a new one cancels the last.
    void readFile(const QString& path, int inSet);
    void readPaste(const QString& html, const QString& text, int inSet);
    void cancel();
    bool isRunning() const;
    bool wasCancelled() const;

    // The reading once finished() came; an error for a source that could
    // not be read at all, too many questions, or a cancelled reading.
    Result<packing::QuestionReading> result() const;

signals:
    // Now and then while reading: the work done of the total.
    void progress(qint64 done, qint64 total);
    void finished();

private:
    struct Outcome {
        std::optional<packing::QuestionReading> reading;
        QString error;
    };
    void start(std::function<Result<packing::QuestionReading>(const packing::ReadOptions&)> read, int inSet);

    std::shared_ptr<std::atomic_bool> m_cancel;
    QFutureWatcher<Outcome> m_watcher;
    Outcome m_outcome;
    bool m_cancelled = false;
};

// Whether questions already in the set come in again.
enum class Repeats { Add, Leave };

class QuestionPreview {
public:
    QuestionPreview(packing::QuestionReading reading, const QList<QuestionFields>& inSet);

    const packing::QuestionReading& reading() const { return m_reading; }
    int count() const { return int(m_reading.questions.size()); }
    // The question as it comes in, with the teacher's choice of the answers
    // left out.
    const QuestionFields& fields(int i) const { return m_fields[i]; }

    // For a shortened question, the ways of leaving wrong answers out (each
    // a list of indices into its sourceAnswers), the reader's own first;
    // empty for any other question.
    QList<QList<int>> dropChoices(int i) const;
    QList<int> dropped(int i) const { return m_dropped[i]; }
    // False, and nothing changes, when `drop` is not one of dropChoices(i).
    bool setDropped(int i, const QList<int>& drop);
    // "„Wróbel”": the answers left out, as the teacher reads them.
    QString droppedText(int i) const;

    // Questions whose text is already in the set (as a pupil reads it:
    // blanks and capitals aside).
    bool isRepeat(int i) const { return m_repeat[i]; }
    int repeatCount() const;

    QList<QuestionFields> questions(Repeats repeats) const;

private:
    packing::QuestionReading m_reading;
    QList<QuestionFields> m_fields;
    QList<QList<int>> m_dropped;
    QList<bool> m_repeat;
};

} // namespace lumora::editor
