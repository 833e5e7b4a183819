// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/QuestionList.h"

#include "packing/MarkedText.h"

#include <QRegularExpression>

namespace lumora::packing::reading {

namespace {

// With Unicode properties, \w and \s also cover Polish letters and non-ASCII blanks, which the
// (?!\w) in keyLine() relies on.
const QRegularExpression::PatternOptions kI = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// Groups: indent, number, delimiter, text. A dot counts only before a blank or the line's end, so
// "3.5 kg" opens no question, and neither does "1999.", which has more than three digits.
const QRegularExpression& questionLine()
{
    static const QRegularExpression re(
        QStringLiteral("^(\\s*)(?:(?:pytanie|zadanie|zad\\.)\\s*)?(\\d{1,3})\\s*(\\.(?=\\s|$)|\\))\\s*(.*)$"), kI);
    return re;
}

// Groups: indent, star, label, delimiter, text. The digit and bullet patterns keep the same
// numbering, so answerLine() can read all three alike.
const QRegularExpression& letterAnswer()
{
    static const QRegularExpression re(QStringLiteral("^(\\s*)(\\*?)\\s*\\(?([a-fA-F])\\s*(\\)|\\.(?=\\s|$|\\*))\\s*(.*)$"));
    return re;
}

// Only ")" is taken after a digit; "1." is left to questionLine().
const QRegularExpression& digitAnswer()
{
    static const QRegularExpression re(QStringLiteral("^(\\s*)(\\*?)\\s*\\(?([1-6])\\s*(\\))\\s*(.*)$"));
    return re;
}

// The empty groups stand in for the star, label and delimiter a bullet lacks.
const QRegularExpression& bulletAnswer()
{
    static const QRegularExpression re(QStringLiteral("^(\\s*)()[•◦▪·–-]()()\\s+(.*)$"));
    return re;
}

// "odp. b", "Odpowiedź: a", "prawidłowa: c", "poprawna odpowiedź – B".
const QRegularExpression& keyLine()
{
    // Group 1 is what follows the key word, without brackets around it: "(Odp. b)" gives "b". It
    // may also be an answer's full text. The (?!\w) keeps longer words such as "kluczowy" from
    // passing as "klucz".
    static const QRegularExpression re(QStringLiteral("^\\s*[(\\[]?\\s*(?:odp\\.?|odpowied[źz]|prawid[łl]owa(?:\\s+odpowied[źz])?|"
                                                      "poprawna(?:\\s+odpowied[źz])?|dobra\\s+odpowied[źz]|klucz)(?!\\w)\\s*[.:\\-–]*\\s*(.+?)\\s*[)\\]]?\\s*$"),
        kI);
    return re;
}

// A key at the end of a question or answer line: "(odp. b)", "– odp.: b".
const QRegularExpression& trailingKey()
{
    // Stricter than keyLine(), because ordinary text comes before it: "odp" needs its dot, the
    // longer words need a colon, and only labels may follow.
    static const QRegularExpression re(QStringLiteral("\\s*[(\\[]?\\s*(?:odp\\.|odpowied[źz]\\s*:|prawid[łl]owa\\s*:|poprawna\\s*:)\\s*"
                                                      "([a-fA-F1-6](?:\\s*(?:,|;|\\si\\s|\\soraz\\s)\\s*[a-fA-F1-6])*)\\s*[)\\]]?\\s*\\.?\\s*$"),
        kI);
    return re;
}

// The labels of a key: "b", "B)", "2", "a, c", "a i c".
const QRegularExpression& keyLabels()
{
    // The whole key must consist of labels; otherwise rightFromKey() compares it with the texts of
    // the answers.
    static const QRegularExpression re(QStringLiteral("^\\(?[a-fA-F1-6]\\)?\\.?(?:\\s*(?:,|;|\\si\\s|\\soraz\\s|\\s)\\s*\\(?[a-fA-F1-6]\\)?\\.?)*$"));
    return re;
}

const QRegularExpression& points()
{
    static const QRegularExpression re(QStringLiteral("\\s*[(\\[]\\s*\\d+\\s*(?:pkt|p|punkt\\w*)\\.?\\s*[)\\]]\\s*$"), kI);
    return re;
}

// The short form must be capital P and F; the words match in either case.
const QRegularExpression& trueFalse()
{
    static const QRegularExpression re(QStringLiteral("(?:^|\\s)(?:P\\s*/?\\s*F|(?i:prawda\\s*/?\\s*fa[łl]sz)|(?i:tak\\s*/?\\s*nie))\\s*$"));
    return re;
}

// A line without its marks, with which of its characters were emphasised.
struct Line {
    QString text;
    // One flag for each character of text. Code that shortens the text must shorten this too, as
    // line() does after cutting off a key.
    QList<bool> emphasis;
    bool picture = false;
};

Line lineOf(const QString& marked)
{
    Line l;
    // Starts off for each line, so emphasis running over a line break counts only where its mark
    // is repeated.
    bool on = false;
    for (const QChar c : marked) {
        if (c == QChar(EmphasisOn)) {
            on = true;
        } else if (c == QChar(EmphasisOff)) {
            on = false;
        } else if (c == QChar(PictureMark)) {
            l.picture = true;
        } else {
            l.text += c;
            l.emphasis.append(on);
        }
    }
    return l;
}

// True when the span has at least one character that counts and all of those are emphasised.
// Blanks and stars are skipped, as their look says nothing about the answer; a span with nothing
// else gives false.
bool emphasisedSpan(const Line& l, qsizetype from, qsizetype to)
{
    bool any = false;
    for (qsizetype i = qMax<qsizetype>(0, from); i < qMin(to, l.text.size()); ++i) {
        if (l.text[i].isSpace() || l.text[i] == u'*')
            continue;
        if (!l.emphasis[i])
            return false;
        any = true;
    }
    return any;
}

struct Answer {
    QString text;
    bool star = false;
    bool emphasis = false;
};

// An answer from its label's star and its span of the line.
Answer answerAt(const Line& l, bool labelStar, qsizetype labelFrom, qsizetype from, qsizetype to)
{
    Answer a;
    a.text = l.text.mid(from, to - from).trimmed();
    a.star = labelStar;
    if (a.text.startsWith(u'*')) {
        a.star = true;
        a.text = a.text.mid(1).trimmed();
    }
    if (a.text.endsWith(u'*')) {
        a.star = true;
        a.text.chop(1);
        a.text = a.text.trimmed();
    }
    // A bold label alone is enough, even when the answer's text is plain.
    a.emphasis = emphasisedSpan(l, from, to) || emphasisedSpan(l, labelFrom, from);
    return a;
}

// Answers in one line: "a) struś b) wróbel c) sikora", labels in order from
// "a" (or "A", or "1)"). `from` is where the first label may start. Nothing
// when the line holds no such run of two or more.
QList<Answer> inlineAnswers(const Line& l, qsizetype from, qsizetype* firstLabel)
{
    // A label must stand at the start or after a blank, and have a blank after it, so letters
    // inside words don't start an answer.
    static const QRegularExpression letters(QStringLiteral("(?:^|(?<=\\s))(\\*?)\\(?([a-fA-F])\\s*([.)])\\s"));
    static const QRegularExpression digits(QStringLiteral("(?:^|(?<=\\s))(\\*?)\\(?([1-6])\\s*(\\))\\s"));
    for (const QRegularExpression* re : { &letters, &digits }) {
        struct Label {
            qsizetype start, end;
            bool star;
        };
        QList<Label> chain;
        QChar expected;
        QString delimiter;
        // The added blank lets a label at the very end of the line match. A match may then end one
        // past the text, which is why the end is clamped below.
        auto it = re->globalMatch(l.text + u' ', from);
        while (it.hasNext()) {
            const auto m = it.next();
            const QChar c = m.captured(2)[0];
            if (chain.isEmpty()) {
                if (c != u'a' && c != u'A' && c != u'1')
                    continue;
                delimiter = m.captured(3);
            } else if (c != expected || m.captured(3) != delimiter) {
                continue;
            }
            chain.append({ m.capturedStart(0), m.capturedEnd(0), !m.captured(1).isEmpty() });
            expected = QChar(c.unicode() + 1);
        }
        // A single label may be plain text, so it doesn't count and the next pattern is tried.
        if (chain.size() < 2)
            continue;
        QList<Answer> out;
        for (qsizetype k = 0; k < chain.size(); ++k) {
            // Each answer runs up to the next label. In "a) struś b) wróbel" the second label
            // starts at 9, so the first answer is characters 3 to 8, trimmed to "struś".
            const qsizetype end = k + 1 < chain.size() ? chain[k + 1].start : l.text.size();
            out.append(answerAt(l, chain[k].star, chain[k].start, qMin(chain[k].end, l.text.size()), end));
        }
        *firstLabel = chain.first().start;
        return out;
    }
    // firstLabel is left untouched here, so a caller that set it to -1 can tell that nothing was
    // found.
    return {};
}

// Holds one open question at a time. line() adds each line to it as a key, an answer or more
// question text; a new number, a stray line or the end of the list makes finish() settle the right
// answer and pass the question to the Collector. The caller must call finish() after the last
// line.
class ListReader {
public:
    explicit ListReader(Collector& out) : m_out(out) { }

    void line(int number, const QString& marked)
    {
        Line l = lineOf(marked);
        if (l.text.trimmed().isEmpty() && !l.picture)
            return;
        // Keys are only collected here and resolved in finish(), when all the answers are known.
        // Before the first question such a line is ignored with the rest of the heading.
        if (const auto key = keyLine().match(l.text); key.hasMatch() && m_open) {
            m_keys.append(key.captured(1));
            m_raw.append(l.text.trimmed());
            return;
        }
        // A key at the line's end belongs to the question being read.
        QString trailing;
        if (const auto key = trailingKey().match(l.text); key.hasMatch() && key.capturedStart(0) > 0) {
            trailing = key.captured(1);
            l.text.truncate(key.capturedStart(0));
            l.emphasis.resize(l.text.size());
        }
        // Answers are tried before questions because "2)" can be either: after one answer labelled
        // "1)" it is the second answer, not question 2.
        if (m_open && answerLine(l)) {
            m_raw.append(l.text.trimmed());
            if (!trailing.isEmpty())
                m_keys.append(trailing);
            return;
        }
        if (const auto q = questionLine().match(l.text); q.hasMatch()) {
            // Hands over the previous question before its fields are overwritten below.
            finish();
            m_open = true;
            m_number = q.captured(2).toInt();
            m_delimiter = q.captured(3);
            m_indent = int(q.captured(1).size());
            m_picture = l.picture;
            m_raw = QStringList { l.text.trimmed() };
            qsizetype first = -1;
            const QList<Answer> answers = inlineAnswers(l, q.capturedStart(4), &first);
            // With answers on the same line the question ends at the first label: "1) Który ptak
            // nie lata? a) struś b) wróbel" leaves "Który ptak nie lata?".
            m_question = (first >= 0 ? l.text.mid(q.capturedStart(4), first - q.capturedStart(4)) : q.captured(4)).trimmed();
            m_answers = answers;
            if (!answers.isEmpty())
                m_style = inlineStyle(l, first);
            if (!trailing.isEmpty())
                m_keys.append(trailing);
            return;
        }
        // Until the first answer, unrecognised lines continue the question, so a long question may
        // wrap.
        if (m_open && m_answers.isEmpty()) {
            m_question += u' ' + l.text.trimmed();
            m_picture = m_picture || l.picture;
            m_raw.append(l.text.trimmed());
            if (!trailing.isEmpty())
                m_keys.append(trailing);
            return;
        }
        // After an answer, an unrecognised line closes the question and is refused itself. Nothing
        // is open then, so what follows is skipped until the next number.
        if (m_open) {
            finish();
            m_out.refuse(number, QStringLiteral("wiersz %1").arg(number),
                QStringLiteral("ten wiersz nie jest pytaniem, odpowiedzią ani „odp.”: pytania zaczynają się numerem („1.”), "
                               "odpowiedzi literą („a)”)"),
                l.text.trimmed());
        }
        // Before the first question: the test's title and the like.
    }

    void finish()
    {
        // Makes the call harmless when no question is open, as after a stray line or in a text
        // without questions.
        if (!m_open)
            return;
        m_open = false;
        Candidate c;
        c.number = m_number;
        c.place = QStringLiteral("pytanie %1").arg(m_number);
        c.text = m_raw.join(u'\n');
        c.question = m_question;
        // Points go first, since trueFalse() looks only at the end of the question: "... P/F (1
        // pkt)" must first become "... P/F".
        c.question.remove(points());
        c.picture = m_picture;
        c.markHint = QStringLiteral("dopisz „odp. b”, gwiazdkę przy dobrej odpowiedzi albo ją pogrub");
        for (const Answer& a : std::as_const(m_answers))
            c.answers.append(a.text);
        // Giving it two answers lets the Collector refuse it as a true/false question rather than
        // as an open one.
        if (m_answers.isEmpty()) {
            if (const auto tf = trueFalse().match(c.question); tf.hasMatch()) {
                c.question.truncate(tf.capturedStart(0));
                c.answers = { QStringLiteral("prawda"), QStringLiteral("fałsz") };
            }
        }
        // A written key overrides stars and bold. All keys are applied, so "a" and "c" give two
        // right answers and the Collector refuses the question.
        if (!m_keys.isEmpty()) {
            for (const QString& key : std::as_const(m_keys))
                rightFromKey(key, c);
        } else {
            QList<int> starred;
            QList<int> bold;
            // A star beats bold. With three answers, bold on the second alone gives { 1 }; bold on
            // all three gives no right answer, and the refusal carries markHint.
            for (int i = 0; i < m_answers.size(); ++i) {
                if (m_answers[i].star)
                    starred.append(i);
                if (m_answers[i].emphasis)
                    bold.append(i);
            }
            // Every answer bold is the look of the whole test, no mark.
            c.right = !starred.isEmpty() ? starred : (bold.size() < m_answers.size() ? bold : QList<int>());
        }
        m_out.add(c);
        m_answers.clear();
        m_keys.clear();
        // The next question may use another kind of label.
        m_style = Style::None;
    }

private:
    enum class Style { None, Lower, Upper, Digit, Bullet };

    // Finds the label behind a star or bracket, so "*(a) struś" gives Lower. Later answer lines
    // must then keep to that style.
    Style inlineStyle(const Line& l, qsizetype first)
    {
        QString label = l.text.mid(first).trimmed();
        while (label.startsWith(u'*') || label.startsWith(u'('))
            label = label.mid(1);
        const QChar c = label.isEmpty() ? QChar() : label[0];
        return c.isDigit() ? Style::Digit : (c.isUpper() ? Style::Upper : Style::Lower);
    }

    // An answer (or several on the line) in the expected order.
    bool answerLine(const Line& l)
    {
        // Also the zero-based index of the answer expected next: with two read, only "c)" or "3)"
        // fits.
        const int n = int(m_answers.size());
        for (const QRegularExpression* re : { &letterAnswer(), &digitAnswer(), &bulletAnswer() }) {
            const auto m = re->match(l.text);
            if (!m.hasMatch())
                continue;
            Style style = Style::Bullet;
            if (re == &letterAnswer()) {
                const QChar c = m.captured(3)[0];
                style = c.isUpper() ? Style::Upper : Style::Lower;
                if (c.toLower().unicode() - u'a' != n)
                    continue;
            } else if (re == &digitAnswer()) {
                style = Style::Digit;
                // With no answers yet only "1)" passes, so a "2)" right after question "1)" falls
                // through to questionLine() and opens question 2.
                if (m.captured(3).toInt() != n + 1)
                    continue;
                // "2)" after question 1 numbered "1)" with no answers yet
                // is the next question.
                if (n == 0 && m_delimiter == QLatin1String(")") && int(m.captured(1).size()) <= m_indent
                    && m.captured(3).toInt() == m_number + 1)
                    continue;
            }
            // Once the first answer has set a style, a line in another style is no answer.
            if (m_style != Style::None && style != m_style)
                continue;
            // A dash after a bare number is read as the question's text, not as its first answer.
            if (n == 0 && style == Style::Bullet && m_question.isEmpty())
                continue;
            if (n == 0 && style != Style::Bullet) {
                // "a) struś b) wróbel c) sikora" on a line of its own.
                qsizetype first = -1;
                if (const QList<Answer> all = inlineAnswers(l, 0, &first); !all.isEmpty()) {
                    m_answers = all;
                    m_style = style;
                    m_picture = m_picture || l.picture;
                    return true;
                }
            }
            m_answers.append(answerAt(l, !m.captured(2).isEmpty(), m.capturedStart(3), m.capturedStart(5), l.text.size()));
            m_style = style;
            m_picture = m_picture || l.picture;
            return true;
        }
        return false;
    }

    void rightFromKey(const QString& key, Candidate& c)
    {
        const QString k = key.trimmed();
        if (keyLabels().match(k).hasMatch()) {
            // The lookarounds accept only letters standing alone, so the "a" in "oraz" is not
            // taken for a label.
            static const QRegularExpression label(QStringLiteral("(?<![A-Za-z])([a-fA-F1-6])(?![A-Za-z])"));
            auto it = label.globalMatch(k);
            while (it.hasNext()) {
                const QChar ch = it.next().captured(1)[0];
                // Letters and digits mean the same whatever labels the answers carry: "c" and "3"
                // both give 2.
                const int index = ch.isDigit() ? ch.digitValue() - 1 : ch.toLower().unicode() - u'a';
                if (index >= c.answers.size()) {
                    c.refusal = QStringLiteral("„odp. %1” wskazuje odpowiedź, której nie ma (odpowiedzi są %2)").arg(k).arg(c.answers.size());
                    return;
                }
                // The same label given twice, say at a line's end and on a key line, still counts
                // as one right answer.
                if (!c.right.contains(index))
                    c.right.append(index);
            }
            return;
        }
        // A key that isn't made of labels must equal an answer's text, apart from case and
        // spacing; the first match is taken.
        for (int i = 0; i < c.answers.size(); ++i)
            if (c.answers[i].simplified().compare(k.simplified(), Qt::CaseInsensitive) == 0) {
                if (!c.right.contains(i))
                    c.right.append(i);
                return;
            }
        c.refusal = QStringLiteral("dobra odpowiedź „%1” nie jest żadną z odpowiedzi pytania").arg(k);
    }

    // Not owned; the Collector must outlive the reader.
    Collector& m_out;
    bool m_open = false;
    int m_number = 0;
    QString m_delimiter;
    int m_indent = 0;
    QString m_question;
    bool m_picture = false;
    QList<Answer> m_answers;
    QStringList m_keys;
    // The question's lines joined for the teacher in a refusal, with keys cut from line ends left
    // out.
    QStringList m_raw;
    Style m_style = Style::None;
};

} // namespace

void readList(const QString& markedText, Collector& out)
{
    ListReader reader(out);
    const QStringList lines = sourceLines(markedText);
    for (int i = 0; i < lines.size(); ++i) {
        reader.line(i + 1, lines[i]);
        // When cancelled, the open question is dropped; Collector::finish() then returns the
        // cancel error.
        if (!out.tick(i + 1, lines.size()))
            return;
    }
    reader.finish();
}

int numberedQuestions(const QString& text)
{
    const QStringList lines = sourceLines(withoutMarks(text));
    int count = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const auto q = questionLine().match(lines[i]);
        if (!q.hasMatch())
            continue;
        qsizetype first = -1;
        if (!inlineAnswers(lineOf(lines[i]), q.capturedStart(4), &first).isEmpty()) {
            ++count;
            continue;
        }
        // Looks at most four lines ahead, blank ones included. Answers are tested before questions
        // because a line such as "1)" fits both patterns.
        for (int k = i + 1; k < lines.size() && k <= i + 4; ++k) {
            if (lines[k].trimmed().isEmpty())
                continue;
            if (letterAnswer().match(lines[k]).hasMatch() || digitAnswer().match(lines[k]).hasMatch()) {
                ++count;
                break;
            }
            if (questionLine().match(lines[k]).hasMatch())
                break;
        }
    }
    return count;
}

} // namespace lumora::packing::reading
