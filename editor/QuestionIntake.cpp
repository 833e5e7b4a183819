// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionIntake.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora::editor {

QuestionIntake::QuestionIntake(QObject* parent)
    : QObject(parent)
{
    // The outcome is stored before finished() goes out, so a slot connected to it can call
    // result() at once.
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, [this] {
        m_outcome = m_watcher.result();
        emit finished();
    });
}

QuestionIntake::~QuestionIntake()
{
    // The reading's progress callback holds `this`, so the object must not go while the reading
    // runs. The flag is set first to keep the wait short.
    cancel();
    m_watcher.waitForFinished();
}

void QuestionIntake::readFile(const QString& path, int inSet)
{
    // The path is captured by value, because the reading runs after this call has returned.
    start([path](const packing::ReadOptions& options) { return packing::readQuestionFile(path, options); }, inSet);
}

void QuestionIntake::readPaste(const QString& html, const QString& text, int inSet)
{
    const packing::QuestionSource source = packing::QuestionSource::paste(html, text);
    start([source](const packing::ReadOptions& options) { return packing::readQuestions(source, options); }, inSet);
}

void QuestionIntake::start(std::function<Result<packing::QuestionReading>(const packing::ReadOptions&)> read, int inSet)
{
    // The old reading is stopped and waited for before the members below are reset for the new
    // one.
    if (isRunning()) {
        cancel();
        m_watcher.waitForFinished();
    }
    m_cancelled = false;
    m_outcome = {};
    // Each reading has its own flag, shared with its callback. Clearing a common one could let a
    // reading that was told to stop go on.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    packing::ReadOptions options;
    // With 5 places left in the set the reader gets 5; a set already over the limit gives 0, not a
    // negative number.
    options.limit = qMax(0, packing::SetQuestionLimit - inSet);
    // Called on the reading's thread; the window hears of every hundredth
    // part, not of every row.
    auto shown = std::make_shared<std::atomic_int>(-1);
    options.progress = [this, cancel = m_cancel, shown](qint64 done, qint64 total) {
        // Returning false tells the reader to stop.
        if (*cancel)
            return false;
        const int part = total > 0 ? int(qBound(qint64(0), done * 100 / total, qint64(100))) : 0;
        // At 50 of 400 the part is 12, and at 51 it is 12 again, so nothing is sent. The signal is
        // queued to this object's thread, where widgets may be touched.
        if (shown->exchange(part) != part)
            QMetaObject::invokeMethod(this, [this, done, total] { emit progress(done, total); }, Qt::QueuedConnection);
        return true;
    };
    m_watcher.setFuture(QtConcurrent::run([read = std::move(read), options] {
        Result<packing::QuestionReading> r = read(options);
        return r ? Outcome { std::move(*r), {} } : Outcome { std::nullopt, r.error().message };
    }));
}

void QuestionIntake::cancel()
{
    // Only a running reading can be cancelled, so a late call doesn't discard a result that is
    // there. The call doesn't wait; finished() still comes.
    if (m_cancel && isRunning()) {
        *m_cancel = true;
        m_cancelled = true;
    }
}

bool QuestionIntake::isRunning() const
{
    return m_watcher.isRunning();
}

bool QuestionIntake::wasCancelled() const
{
    return m_cancelled;
}

Result<packing::QuestionReading> QuestionIntake::result() const
{
    if (m_outcome.reading)
        return *m_outcome.reading;
    return Error { m_outcome.error };
}

namespace {

// A question as a pupil reads it.
QString plain(const QString& text)
{
    return text.simplified().toLower();
}

// Every way of choosing `k` of `from`, in order.
void choose(const QList<int>& from, int k, int start, QList<int>& chosen, QList<QList<int>>& out)
{
    // From {0, 2, 3} with k = 2 come {0, 2}, {0, 3} and {2, 3}. Going on from i + 1 keeps each
    // list ascending and free of repeats, which the comparisons in QuestionPreview need.
    if (chosen.size() == k) {
        out.append(chosen);
        return;
    }
    for (int i = start; i < from.size(); ++i) {
        chosen.append(from[i]);
        choose(from, k, i + 1, chosen, out);
        chosen.removeLast();
    }
}

} // namespace

QuestionPreview::QuestionPreview(packing::QuestionReading reading, const QList<QuestionFields>& inSet)
    : m_reading(std::move(reading))
{
    // m_fields, m_dropped and m_repeat get one entry for each question read, so one index fits
    // them all. Repeats are looked for in the set only, not among the incoming questions.
    QSet<QString> there;
    for (const QuestionFields& q : inSet)
        there.insert(plain(q.question));
    for (const packing::ReadQuestion& q : m_reading.questions) {
        m_fields.append(q.fields);
        QList<int> drop;
        for (const QString& answer : q.dropped)
            for (int i = 0; i < q.sourceAnswers.size(); ++i)
                if (i != q.sourceRight && q.sourceAnswers[i] == answer && !drop.contains(i)) {
                    // The reader names dropped answers by text, here turned into indices. Two
                    // equal wrong answers get two different indices, and the right one is never
                    // matched, even if its text is the same.
                    drop.append(i);
                    break;
                }
        m_dropped.append(drop);
        m_repeat.append(there.contains(plain(q.fields.question)));
    }
}

QList<QList<int>> QuestionPreview::dropChoices(int i) const
{
    const packing::ReadQuestion& q = m_reading.questions[i];
    if (!q.shortened())
        return {};
    QList<int> wrong;
    for (int a = 0; a < q.sourceAnswers.size(); ++a)
        if (a != q.sourceRight)
            wrong.append(a);
    QList<QList<int>> all;
    QList<int> chosen;
    // Three answers stay, the right one and two wrong. Of four answers with the right one at 1,
    // the choices are {0}, {2} and {3}.
    choose(wrong, int(q.sourceAnswers.size()) - 3, 0, chosen, all);
    // The reader's own choice first.
    QList<int> first = m_dropped.value(i);
    // Sorted like the lists from choose(), or removeOne() would not find it.
    std::sort(first.begin(), first.end());
    if (all.removeOne(first))
        all.prepend(first);
    return all;
}

bool QuestionPreview::setDropped(int i, const QList<int>& drop)
{
    QList<int> sorted = drop;
    std::sort(sorted.begin(), sorted.end());
    // The range is checked first, since dropChoices() indexes without a check. Sorting lets {3, 0}
    // match {0, 3}.
    if (i < 0 || i >= count() || !dropChoices(i).contains(sorted))
        return false;
    const auto q = packing::shortenedQuestion(m_reading.questions[i], sorted);
    if (!q)
        return false;
    // Fields and indices change together, and only after the shortening worked.
    m_fields[i] = *q;
    m_dropped[i] = sorted;
    return true;
}

QString QuestionPreview::droppedText(int i) const
{
    QStringList quoted;
    for (const int a : m_dropped.value(i))
        quoted.append(QStringLiteral("„%1”").arg(m_reading.questions[i].sourceAnswers.value(a)));
    return quoted.join(QStringLiteral(", "));
}

int QuestionPreview::repeatCount() const
{
    return int(m_repeat.count(true));
}

QList<QuestionFields> QuestionPreview::questions(Repeats repeats) const
{
    QList<QuestionFields> out;
    // m_fields already holds the teacher's choice of dropped answers.
    for (int i = 0; i < count(); ++i)
        if (repeats == Repeats::Add || !m_repeat[i])
            out.append(m_fields[i]);
    return out;
}

} // namespace lumora::editor
