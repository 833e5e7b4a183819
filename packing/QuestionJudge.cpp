// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/QuestionJudge.h"

#include "packing/QuestionRules.h"

#include <QMap>

namespace lumora::packing::reading {

namespace {

// Refusals kept for the teacher to read; past these only their number.
constexpr int kRefusalsKept = 1000;

// Turns zero-based indices into the numbers a teacher counts by: { 0, 2 } gives "1 i 3" and { 0,
// 1, 2 } gives "1, 2 i 3". The list must not be empty, since takeLast() needs an element; why()
// calls this only with two or more.
QString numbers(const QList<int>& right)
{
    QStringList n;
    for (int i : right)
        n.append(QString::number(i + 1));
    if (n.size() == 1)
        return n.first();
    const QString last = n.takeLast();
    return n.join(QStringLiteral(", ")) + QStringLiteral(" i ") + last;
}

// Whole answers are compared, ignoring case. An empty list would pass, so why() asks only when
// there are two answers.
bool trueOrFalse(const QStringList& answers)
{
    static const QStringList words = { "prawda", "fałsz", "tak", "nie", "p", "f", "true", "false" };
    for (const QString& a : answers)
        if (!words.contains(a.toLower()))
            return false;
    return true;
}

// The first check that fails names the reason, so the order matters: the reader's own refusal
// comes before the general ones. An empty result promises add() a question with text, at least
// three answers and exactly one marked right.
QString why(const Candidate& c)
{
    if (!c.refusal.isEmpty())
        return c.refusal;
    if (c.picture)
        return QStringLiteral("pytanie z obrazkiem; quiz pokazuje tylko tekst pytania");
    if (c.question.isEmpty())
        return QStringLiteral("brak treści pytania");
    switch (c.answers.size()) {
    case 0:
        return QStringLiteral("pytanie otwarte, bez odpowiedzi do wyboru; quiz zadaje pytania z trzema odpowiedziami");
    case 1:
        return QStringLiteral("tylko jedna odpowiedź; quiz zadaje pytania z trzema odpowiedziami");
    case 2:
        if (trueOrFalse(c.answers))
            return QStringLiteral("pytanie prawda/fałsz (dwie odpowiedzi); quiz zadaje pytania z trzema odpowiedziami");
        return QStringLiteral("tylko dwie odpowiedzi; quiz zadaje pytania z trzema odpowiedziami");
    default:
        break;
    }
    if (c.right.isEmpty())
        return QStringLiteral("nie zaznaczono dobrej odpowiedzi") + (c.markHint.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(c.markHint));
    if (c.right.size() > 1)
        return QStringLiteral("więcej niż jedna dobra odpowiedź (%1); w quizie dobra jest jedna").arg(numbers(c.right));
    return {};
}

} // namespace

QStringList sourceLines(const QString& text)
{
    QString t = text;
    // CR LF has to go before the lone CR, or each Windows line end would become two breaks and the
    // line numbers told to the teacher would drift. Empty lines are kept for the same reason.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    t.replace(QChar(0x2028), u'\n');
    t.replace(QChar(0x0B), u'\n');
    return t.split(u'\n');
}

QString oneLine(const QString& text)
{
    return text.simplified();
}

Collector::Collector(const ReadOptions& options)
    : m_options(options)
{
}

void Collector::refuse(int number, const QString& place, const QString& reason, const QString& text)
{
    // Counted even when the entry is no longer stored, so the summary gives the true number.
    ++m_refusedCount;
    if (m_reading.refused.size() < kRefusalsKept)
        m_reading.refused.append(RefusedQuestion { number, place, reason, text });
}

void Collector::add(const Candidate& in)
{
    Candidate c = in;
    // Tidied before judging: a question made only of blanks becomes empty here and is refused by
    // why().
    c.question = oneLine(c.question);
    for (QString& a : c.answers)
        a = oneLine(a);
    if (const QString reason = why(c); !reason.isEmpty()) {
        refuse(c.number, c.place, reason, c.text);
        return;
    }
    ReadQuestion q;
    q.number = c.number;
    q.place = c.place;
    q.fields.question = c.question;
    const int right = c.right.first();
    if (c.answers.size() == 3) {
        q.fields.answers = { c.answers[0], c.answers[1], c.answers[2] };
        q.fields.key = right + 1;
    } else {
        q.sourceAnswers = c.answers;
        q.sourceRight = right;
        // The right answer and the first two wrong ones, in their order.
        int slot = 0;
        // More than three answers: the right one and two wrong ones fill the three slots. With
        // five answers and right = 3, answers 0 and 1 take slots 0 and 1, answer 2 is dropped,
        // answer 3 takes slot 2 with key 3, and answer 4 is dropped.
        int wrongKept = 0;
        for (int i = 0; i < c.answers.size(); ++i) {
            if (i == right) {
                q.fields.key = slot + 1;
            } else if (wrongKept < 2) {
                ++wrongKept;
            } else {
                q.dropped.append(c.answers[i]);
                continue;
            }
            q.fields.answers[size_t(slot++)] = c.answers[i];
        }
    }
    // Checked after shortening, so only the three answers that are kept can cause a refusal here.
    if (const QString problem = questionRecordProblem(questionRecord(q.fields)); !problem.isEmpty()) {
        refuse(c.number, c.place, problem, c.text);
        return;
    }
    // Counting goes on past the limit, so that finish() can say how many questions the file really
    // has.
    ++m_found;
    if (m_found <= m_options.limit)
        m_reading.questions.append(q);
}

bool Collector::tick(qint64 done, qint64 total)
{
    if (m_cancelled)
        return false;
    // The hook runs on every 256th tick and once done reaches total. A false from it is
    // remembered, and later ticks return false without calling it again.
    if (m_options.progress && (++m_ticks % 256 == 0 || done >= total) && !m_options.progress(done, total))
        m_cancelled = true;
    return !m_cancelled;
}

Result<QuestionReading> Collector::finish(QuestionFormat format, const QString& sourceName)
{
    if (m_cancelled)
        return Error { readCancelledMessage() };
    // Too many questions fail the whole reading instead of importing the first ones.
    if (m_found > m_options.limit) {
        const QString room = m_options.limit >= SetQuestionLimit
            ? QStringLiteral("zestaw może mieć najwyżej %1").arg(packing::questionCount(SetQuestionLimit))
            : QStringLiteral("do zestawu zmieści się jeszcze %1 (zestaw może mieć najwyżej %2)")
                  .arg(packing::questionCount(qMax(0, m_options.limit)), packing::questionCount(SetQuestionLimit));
        return Error { QStringLiteral("%1 ma %2, a %3. Nie zaimportowano niczego; podziel plik na mniejsze.")
                           .arg(sourceName, packing::questionCount(m_found), room) };
    }
    m_reading.format = format;
    QString summary = QStringLiteral("Rozpoznano %1: %2").arg(questionFormatName(format), packing::questionCount(m_found));
    // Groups the shortened questions by how many answers they had; the map's order lists the
    // smallest count first.
    QMap<int, int> byCount;
    for (const ReadQuestion& q : std::as_const(m_reading.questions))
        if (q.shortened())
            ++byCount[int(q.sourceAnswers.size())];
    for (auto it = byCount.cbegin(); it != byCount.cend(); ++it)
        summary += QStringLiteral(", %1 z %2 odpowiedzi")
                       .arg(polishCount(it.value(), QStringLiteral("skrócone"), QStringLiteral("skrócone"), QStringLiteral("skróconych")))
                       .arg(it.key());
    if (m_refusedCount > 0)
        summary += QStringLiteral(", %1").arg(polishCount(m_refusedCount, QStringLiteral("odrzucone"), QStringLiteral("odrzucone"),
                                                         QStringLiteral("odrzuconych")));
    m_reading.summary = summary;
    return m_reading;
}

} // namespace lumora::packing::reading
