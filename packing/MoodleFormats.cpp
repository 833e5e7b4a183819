// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/MoodleFormats.h"

#include "packing/MarkedText.h"
#include "packing/OfficeText.h"

#include <QRegularExpression>

namespace lumora::packing::reading {

namespace {

// Recognises and reads two plain-text quiz formats, Aiken and GIFT. The looksLike functions only
// test the text; readAiken and readGift walk its lines, gather one question at a time and hand it
// to the Collector as a Candidate, with a refusal reason when the quiz can't use it. Aiken is read
// straight from its lines, while GIFT questions are first collected whole and then taken apart by
// readGiftQuestion. Both number questions from 1 and stop at once, dropping the question in
// progress, when the Collector's tick returns false.
const QRegularExpression& aikenOption()
{
    // The letter must be a capital and whitespace must follow the dot or bracket: "B) kot" is an
    // option, "b) kot" and "B.kot" are not.
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Z])\\s*[.)]\\s+(.*)$"));
    return re;
}

const QRegularExpression& aikenAnswer()
{
    // The letter may be absent: a bare "ANSWER:" still matches, so readAiken can refuse that
    // question with a reason.
    static const QRegularExpression re(QStringLiteral("^\\s*ANSWER\\s*:\\s*(\\S*)\\s*$"));
    return re;
}

QString place(int number, int line)
{
    return QStringLiteral("pytanie %1 (wiersz %2)").arg(number).arg(line);
}

// GIFT's text with its escapes undone and HTML, where it is written, read.
QString giftText(const QString& raw, bool* picture)
{
    QString t;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // The backslash goes and the character after it stays, except that \n becomes a space.
        // Callers must split on special characters before this, since afterwards \= and = look the
        // same.
        if (raw[i] == u'\\' && i + 1 < raw.size()) {
            const QChar next = raw[++i];
            t += next == u'n' ? QChar(u' ') : next;
        } else {
            t += raw[i];
        }
    }
    static const QRegularExpression format(QStringLiteral("^\\s*\\[(?:html|moodle|plain|markdown)\\]"), QRegularExpression::CaseInsensitiveOption);
    t.remove(format);
    // The flag is only ever set, never cleared, so one flag can gather pictures over the question
    // and its answers.
    if (t.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        *picture = true;
    // Both brackets are needed, so "3 < 5" is not taken for HTML.
    if (t.contains(u'<') && t.contains(u'>'))
        t = withoutMarks(htmlText(t));
    return t.simplified();
}

// Positions of GIFT's special characters that are not escaped.
qsizetype unescaped(const QString& s, QChar c, qsizetype from = 0)
{
    // A backslash hides the character after it: looking for # in a\#b#c gives 4, not 2. `from`
    // must not point at an escaped character, or it would be found.
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] == u'\\') {
            ++i;
            continue;
        }
        if (s[i] == c)
            return i;
    }
    return -1;
}

struct GiftAnswer {
    bool right = false;
    QString text;
};

// The answers of a block "=right ~wrong ~%50%half#feedback".
QList<GiftAnswer> giftAnswers(const QString& block, bool* picture, bool* weighted)
{
    QList<GiftAnswer> out;
    QString current;
    bool inAnswer = false;
    bool right = false;
    auto flush = [&] {
        // Text before the first = or ~ belongs to no answer and is dropped.
        if (!inAnswer)
            return;
        // Feedback is cut while the escapes are still in place, so \# in an answer does not end
        // it.
        QString a = current;
        if (const qsizetype hash = unescaped(a, u'#'); hash >= 0)
            a.truncate(hash);
        static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9]+(?:[.,][0-9]+)?)%"));
        bool r = right;
        if (const auto m = weight.match(a); m.hasMatch()) {
            const double w = m.captured(1).replace(u',', u'.').toDouble();
            // A weight overrides the = or ~ before it. "~%50%half#feedback" loses its feedback,
            // then 50 makes it right and sets *weighted, leaving "half"; %100% is right without
            // counting as weighted, and %-25% is simply wrong.
            r = w > 0;
            *weighted = *weighted || (w > 0 && w < 100);
            a = a.mid(m.capturedEnd(0));
        }
        out.append({ r, giftText(a, picture) });
    };
    for (qsizetype i = 0; i < block.size(); ++i) {
        const QChar c = block[i];
        // The pair is copied with its backslash, because flush still has to tell escaped
        // characters from special ones.
        if (c == u'\\' && i + 1 < block.size()) {
            current += c;
            current += block[++i];
            continue;
        }
        if (c == u'=' || c == u'~') {
            flush();
            current.clear();
            inAnswer = true;
            right = c == u'=';
            continue;
        }
        current += c;
    }
    flush();
    return out;
}

// Takes one GIFT question apart: the title is removed, the first unescaped { } holds the answers,
// and the text on both sides is the question. Without a closed block it is refused outright;
// otherwise a Candidate is added, with a refusal if its kind doesn't fit.
void readGiftQuestion(const QString& raw, int number, int line, Collector& out)
{
    Candidate c;
    c.number = number;
    c.place = place(number, line);
    c.text = raw.trimmed();
    QString body = raw;
    static const QRegularExpression title(QStringLiteral("^\\s*::(.*?)::"), QRegularExpression::DotMatchesEverythingOption);
    body.remove(title);
    const qsizetype open = unescaped(body, u'{');
    const qsizetype close = open >= 0 ? unescaped(body, u'}', open + 1) : -1;
    if (open < 0 || close < 0) {
        out.refuse(number, c.place,
            open < 0 ? QStringLiteral("brak odpowiedzi w nawiasach { } (w GIFT to opis, nie pytanie)")
                     : QStringLiteral("nawias „{” odpowiedzi nie jest zamknięty"),
            c.text);
        return;
    }
    const QString before = body.left(open);
    const QString after = body.mid(close + 1);
    const QString block = body.mid(open + 1, close - open - 1).trimmed();
    c.question = giftText(before, &c.picture);
    // "… urodził się w {…} roku." asks for the gap.
    if (const QString rest = giftText(after, &c.picture); !rest.isEmpty())
        c.question += (rest[0].isPunct() ? QStringLiteral(" …") : QStringLiteral(" … ")) + rest;
    static const QRegularExpression trueFalse(QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"), QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The order of these tests matters: "=kot -> cat" would otherwise be split at its = and pass
    // for a typed answer instead of a pair to match.
    if (block.isEmpty()) {
        c.refusal = QStringLiteral("pytanie otwarte (esej), bez odpowiedzi do wyboru");
    } else if (block.startsWith(u'#')) {
        c.refusal = QStringLiteral("pytanie liczbowe (odpowiedź wpisywana), bez odpowiedzi do wyboru");
    } else if (trueFalse.match(block).hasMatch()) {
        c.refusal = QStringLiteral("pytanie prawda/fałsz (dwie odpowiedzi); quiz zadaje pytania z trzema odpowiedziami");
    } else if (block.contains(QLatin1String("->"))) {
        c.refusal = QStringLiteral("dopasowywanie par; quiz zadaje pytania z trzema odpowiedziami do wyboru");
    } else {
        bool weighted = false;
        const QList<GiftAnswer> answers = giftAnswers(block, &c.picture, &weighted);
        bool anyWrong = false;
        for (int i = 0; i < answers.size(); ++i) {
            c.answers.append(answers[i].text);
            if (answers[i].right)
                c.right.append(i);
            anyWrong = anyWrong || !answers[i].right;
        }
        // Only = answers, as in {=Kraków =Krakow}, means the pupil types the answer. Weighted
        // blocks are left to the next test, which refuses them when more than one answer earns
        // points: "=a ~%50%b ~c" has two.
        if (!anyWrong && !answers.isEmpty() && !weighted)
            c.refusal = QStringLiteral("odpowiedź krótka (wpisywana), bez odpowiedzi do wyboru");
        else if (weighted && c.right.size() > 1)
            c.refusal = QStringLiteral("kilka odpowiedzi częściowo dobrych (%…%); w quizie dobra jest jedna");
    }
    c.markHint = QStringLiteral("w GIFT dobrą odpowiedź poprzedza „=”");
    out.add(c);
}

} // namespace

bool looksLikeAiken(const QString& text)
{
    int answers = 0;
    int options = 0;
    for (const QString& l : sourceLines(text)) {
        if (aikenAnswer().match(l).hasMatch())
            ++answers;
        else if (aikenOption().match(l).hasMatch())
            ++options;
    }
    // Each answer line needs two options on average: three ANSWER lines call for at least six
    // options.
    return answers > 0 && options >= 2 * answers;
}

void readAiken(const QString& text, Collector& out)
{
    const QStringList lines = sourceLines(text);
    int number = 0;
    Candidate c;
    // True from a question's first line to its ANSWER line; while false, c holds nothing still to
    // be handed over.
    bool open = false;
    QStringList raw;
    auto start = [&](int line) {
        c = Candidate {};
        c.number = ++number;
        c.place = place(number, line);
        c.markHint = QStringLiteral("w Aiken dobrą odpowiedź podaje wiersz „ANSWER: B”");
        raw.clear();
        open = true;
    };
    auto unfinished = [&] {
        if (open)
            out.refuse(c.number, c.place, QStringLiteral("brak wiersza „ANSWER: …” z literą dobrej odpowiedzi"), raw.join(u'\n'));
        open = false;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (!out.tick(i + 1, lines.size()))
            return;
        if (l.trimmed().isEmpty())
            continue;
        if (const auto m = aikenAnswer().match(l); m.hasMatch()) {
            if (!open)
                continue;
            raw.append(l.trimmed());
            c.text = raw.join(u'\n');
            const QString letter = m.captured(1);
            // "B" gives 1. An empty or longer word gives -1, and a small "b" gives 33, past any
            // list of A to Z, so both are refused below.
            const int index = letter.size() == 1 ? letter[0].unicode() - u'A' : -1;
            if (index < 0 || index >= c.answers.size())
                c.refusal = QStringLiteral("„ANSWER: %1” nie wskazuje żadnej z odpowiedzi (A do %2)")
                                .arg(letter, QChar(char16_t(u'A' + qMax<qsizetype>(1, c.answers.size()) - 1)));
            else
                c.right = { index };
            out.add(c);
            open = false;
            continue;
        }
        const auto option = aikenOption().match(l);
        // Only the next letter in order continues the list: after two answers it must be C. Any
        // other line then starts a new question.
        if (open && option.hasMatch() && option.captured(1)[0].unicode() - u'A' == c.answers.size()) {
            c.answers.append(option.captured(2));
            raw.append(l.trimmed());
            continue;
        }
        if (open && c.answers.isEmpty()) {
            c.question += u' ' + l.trimmed(); // Aiken wants one line; a wrapped one is still the question
            raw.append(l.trimmed());
            continue;
        }
        // The old question must be reported first, as start() overwrites c and raw.
        unfinished();
        start(i + 1);
        c.question = l.trimmed();
        c.picture = l.contains(QLatin1String("<img"), Qt::CaseInsensitive);
        raw.append(l.trimmed());
    }
    unfinished();
}

bool looksLikeGift(const QString& text)
{
    // An answer block or a title alone is enough. An empty { } is not, though readGift does read
    // it, as an open question.
    static const QRegularExpression block(QStringLiteral("\\{\\s*(?:[=~]|T\\s*\\}|F\\s*\\}|TRUE\\s*\\}|FALSE\\s*\\}|#)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression title(QStringLiteral("^\\s*::[^:\\n]+::"), QRegularExpression::MultilineOption);
    return block.match(text).hasMatch() || title.match(text).hasMatch();
}

void readGift(const QString& text, Collector& out)
{
    const QStringList lines = sourceLines(text);
    QString question;
    int startLine = 0;
    int number = 0;
    int depth = 0; // inside { } a blank line does not end the question
    // Blank text takes no number, so several blank lines in a row do no harm. Resetting depth
    // keeps a stray } from affecting the next question.
    auto finish = [&] {
        if (!question.trimmed().isEmpty())
            readGiftQuestion(question, ++number, startLine, out);
        question.clear();
        depth = 0;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (!out.tick(i + 1, lines.size()))
            return;
        const QString t = l.trimmed();
        // Comments and categories are skipped before the blank-line test, so they neither end a
        // question nor get into its text.
        if (t.startsWith(QLatin1String("//")))
            continue;
        if (t.startsWith(QLatin1String("$CATEGORY"), Qt::CaseInsensitive))
            continue;
        if (t.isEmpty()) {
            if (depth <= 0)
                finish();
            continue;
        }
        if (question.isEmpty())
            startLine = i + 1;
        question += l + u'\n';
        // Escaped braces are stepped over, as in unescaped(), so \{ in the text does not open a
        // block.
        for (qsizetype k = 0; k < l.size(); ++k) {
            if (l[k] == u'\\')
                ++k;
            else if (l[k] == u'{')
                ++depth;
            else if (l[k] == u'}')
                --depth;
        }
    }
    // The last question may have no blank line after it.
    finish();
}

} // namespace lumora::packing::reading
