// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ResultsFile.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace lumora {

namespace {

const QString kMagic = QStringLiteral("lumora-wyniki");
const QString kTimedOut = QStringLiteral("czas minął");
const QString kYes = QStringLiteral("tak");
const QString kNo = QStringLiteral("nie");
const QString kListSeparator = QStringLiteral("; ");
constexpr double kMaxSeconds = 1e6;

struct KindWord {
    ResultKind kind;
    const char* word;
};
constexpr KindWord kKindWords[] = {
    { ResultKind::Quiz, "quiz" },
    { ResultKind::Puzzle, "puzzle" },
    { ResultKind::Recognise, "rozpoznaj" },
    { ResultKind::Continents, "kontynenty" },
};

// A value on one line: line breaks a text might hold become blanks.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

QString secondsText(const std::optional<double>& seconds)
{
    if (!seconds)
        return kTimedOut;
    return QString::number(std::round(*seconds * 10) / 10, 'f', 1);
}

class Writer {
public:
    void field(const char* key, const QString& value) { m_text += QLatin1String(key) + QStringLiteral(": ") + oneLine(value) + u'\n'; }
    QByteArray bytes() const { return m_text.toUtf8(); }

private:
    QString m_text;
};

std::optional<double> parseSeconds(const QString& text, bool* ok)
{
    *ok = true;
    if (text == kTimedOut)
        return std::nullopt;
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number || !(value >= 0) || value > kMaxSeconds)
        *ok = false;
    return value;
}

std::optional<bool> parseYesNo(const QString& text)
{
    if (text == kYes)
        return true;
    if (text == kNo)
        return false;
    return std::nullopt;
}

std::optional<int> parseBounded(const QString& text, int low, int high)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

QStringList parseList(const QString& text)
{
    QStringList items;
    for (const QString& item : text.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items.append(trimmed);
    }
    return items;
}

Error damaged(int lineNo, const QString& why)
{
    return Error { QStringLiteral("wiersz %1: %2").arg(lineNo).arg(why) };
}

} // namespace

QString resultKindWord(ResultKind kind)
{
    for (const KindWord& k : kKindWords)
        if (k.kind == kind)
            return QString::fromLatin1(k.word);
    return {};
}

std::optional<ResultKind> resultKindFromWord(const QString& word)
{
    for (const KindWord& k : kKindWords)
        if (word == QLatin1String(k.word))
            return k.kind;
    return std::nullopt;
}

QByteArray formatResults(const ResultRecord& r)
{
    Writer w;
    w.field("lumora-wyniki", QString::number(ResultsFormatVersion));
    w.field("rodzaj", resultKindWord(r.kind));
    if (!r.activity.isEmpty())
        w.field("aktywnosc", r.activity);
    w.field("czas", r.when.toString(Qt::ISODate));
    w.field("komputer", r.computer);
    w.field("zestaw", r.setName);
    w.field("suma", r.setChecksum);
    if (r.registerNumber)
        w.field("numer", QString::number(*r.registerNumber));
    if (r.kind == ResultKind::Quiz) {
        if (r.grade)
            w.field("ocena", QString::number(*r.grade));
        for (const QuestionResult& q : r.questions) {
            w.field("pytanie", q.question);
            w.field("odpowiedz", q.chosen);
            w.field("dobrze", q.right ? kYes : kNo);
            w.field("sekundy", secondsText(q.seconds));
        }
        return w.bytes();
    }
    w.field("zwierze", r.animal);
    w.field("dobrze", r.solved ? kYes : kNo);
    if (r.gameSeconds)
        w.field("sekundy", secondsText(r.gameSeconds));
    if (r.tilesUncovered && r.kind == ResultKind::Recognise)
        w.field("odkryte", QString::number(*r.tilesUncovered));
    if (r.kind == ResultKind::Continents) {
        w.field("niepotrzebnie", r.regionsWrong.join(kListSeparator));
        w.field("pominiete", r.regionsMissed.join(kListSeparator));
    }
    return w.bytes();
}

Result<ResultRecord> parseResults(const QByteArray& bytes)
{
    if (bytes.size() > MaxResultsFileBytes)
        return Error { QStringLiteral("plik jest za duży na plik wyników") };
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Error { QStringLiteral("to nie jest tekst w UTF-8") };

    ResultRecord r;
    bool sawMagic = false;
    bool sawKind = false;
    bool sawTime = false;
    std::optional<bool> gameRight;
    QuestionResult* question = nullptr;
    bool questionHasVerdict = true;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (!sawMagic && !line.startsWith(kMagic + u':'))
            return Error { QStringLiteral("to nie jest plik wyników programu Lumora") };
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        const QString key = colon < 0 ? line.chopped(line.endsWith(u':') ? 1 : 0) : line.left(colon);
        const QString value = colon < 0 ? QString() : line.mid(colon + 2);
        if (colon < 0 && !line.endsWith(u':'))
            return damaged(lineNo, QStringLiteral("brak dwukropka"));
        if (value.size() > MaxResultFieldLength)
            return damaged(lineNo, QStringLiteral("za długi wiersz"));
        for (QChar c : value)
            if (c.category() == QChar::Other_Control)
                return damaged(lineNo, QStringLiteral("znak sterujący"));

        if (!sawMagic) {
            if (key != kMagic)
                return Error { QStringLiteral("to nie jest plik wyników programu Lumora") };
            if (value != QString::number(ResultsFormatVersion))
                return Error { QStringLiteral("plik wyników innej wersji (%1)").arg(value) };
            sawMagic = true;
            continue;
        }
        if (key == QLatin1String("pytanie")) {
            if (r.kind != ResultKind::Quiz || !sawKind)
                return damaged(lineNo, QStringLiteral("pytanie poza quizem"));
            if (!questionHasVerdict)
                return damaged(lineNo, QStringLiteral("pytanie bez oceny odpowiedzi"));
            if (r.questions.size() >= MaxResultQuestions)
                return damaged(lineNo, QStringLiteral("za dużo pytań"));
            r.questions.append(QuestionResult { value, {}, false, std::nullopt });
            question = &r.questions.last();
            questionHasVerdict = false;
            continue;
        }
        if (question) {
            if (key == QLatin1String("odpowiedz")) {
                question->chosen = value;
            } else if (key == QLatin1String("dobrze")) {
                const auto yes = parseYesNo(value);
                if (!yes)
                    return damaged(lineNo, QStringLiteral("„dobrze” to „tak” albo „nie”"));
                question->right = *yes;
                questionHasVerdict = true;
            } else if (key == QLatin1String("sekundy")) {
                bool ok = false;
                question->seconds = parseSeconds(value, &ok);
                if (!ok)
                    return damaged(lineNo, QStringLiteral("zły czas"));
            }
            continue;
        }
        if (key == QLatin1String("rodzaj")) {
            const auto kind = resultKindFromWord(value);
            if (!kind)
                return damaged(lineNo, QStringLiteral("nieznany rodzaj „%1”").arg(value));
            r.kind = *kind;
            sawKind = true;
        } else if (key == QLatin1String("aktywnosc")) {
            r.activity = value;
        } else if (key == QLatin1String("czas")) {
            r.when = QDateTime::fromString(value, Qt::ISODate);
            // "9999-12-31T24:00:00" reads as a time in the year 10000, which
            // has no ISO form to be written back in.
            if (!r.when.isValid() || r.when.date().year() < 1 || r.when.date().year() > 9999)
                return damaged(lineNo, QStringLiteral("zła data"));
            sawTime = true;
        } else if (key == QLatin1String("komputer")) {
            r.computer = value;
        } else if (key == QLatin1String("zestaw")) {
            r.setName = value;
        } else if (key == QLatin1String("suma")) {
            r.setChecksum = value;
        } else if (key == QLatin1String("numer")) {
            r.registerNumber = parseBounded(value, 1, MaxRegisterNumber);
            if (!r.registerNumber)
                return damaged(lineNo, QStringLiteral("numer w dzienniku poza 1–%1").arg(MaxRegisterNumber));
        } else if (key == QLatin1String("ocena")) {
            r.grade = parseBounded(value, 1, 6);
            if (!r.grade)
                return damaged(lineNo, QStringLiteral("ocena poza 1–6"));
        } else if (key == QLatin1String("zwierze")) {
            r.animal = value;
        } else if (key == QLatin1String("dobrze")) {
            gameRight = parseYesNo(value);
            if (!gameRight)
                return damaged(lineNo, QStringLiteral("„dobrze” to „tak” albo „nie”"));
        } else if (key == QLatin1String("sekundy")) {
            bool ok = false;
            r.gameSeconds = parseSeconds(value, &ok);
            if (!ok || !r.gameSeconds)
                return damaged(lineNo, QStringLiteral("zły czas"));
        } else if (key == QLatin1String("odkryte")) {
            r.tilesUncovered = parseBounded(value, 0, 1000);
            if (!r.tilesUncovered)
                return damaged(lineNo, QStringLiteral("zła liczba odkrytych pól"));
        } else if (key == QLatin1String("niepotrzebnie")) {
            r.regionsWrong = parseList(value);
        } else if (key == QLatin1String("pominiete")) {
            r.regionsMissed = parseList(value);
        }
        // Other keys are fields a later program of the same version may
        // add; they are passed over.
    }
    if (!sawMagic)
        return Error { QStringLiteral("to nie jest plik wyników programu Lumora") };
    if (!sawKind || !sawTime)
        return Error { QStringLiteral("brak rodzaju albo czasu") };
    if (!questionHasVerdict)
        return Error { QStringLiteral("ostatnie pytanie bez oceny odpowiedzi") };
    // Fields of another kind of record are passed over, as unknown ones are.
    if (r.kind == ResultKind::Quiz) {
        if (!r.grade || r.questions.isEmpty())
            return Error { QStringLiteral("quiz bez oceny albo bez pytań") };
        r.animal.clear();
        r.gameSeconds.reset();
        r.tilesUncovered.reset();
        r.regionsWrong.clear();
        r.regionsMissed.clear();
    } else {
        if (!gameRight)
            return Error { QStringLiteral("gra bez wyniku") };
        r.solved = *gameRight;
        r.grade.reset();
        if (r.kind != ResultKind::Recognise)
            r.tilesUncovered.reset();
        if (r.kind != ResultKind::Continents) {
            r.regionsWrong.clear();
            r.regionsMissed.clear();
        }
    }
    return r;
}

QString contentChecksum(const QStringList& texts)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& t : texts) {
        hash.addData(t.toUtf8());
        hash.addData(QByteArrayView("\n"));
    }
    return QString::fromLatin1(hash.result().toHex().left(8));
}

QString resultsFileName(const QDateTime& when, const QString& computer, quint32 random)
{
    // Only letters, digits and hyphens of the computer's name, so that the
    // name is safe on every file system a share may have.
    QString host;
    for (QChar c : computer)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-')
            host += c;
    if (host.isEmpty())
        host = QStringLiteral("komputer");
    host.truncate(32);
    return QStringLiteral("wyniki-%1-%2-%3.txt")
        .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")), host)
        .arg(random, 8, 16, QChar(u'0'));
}

bool isResultsFileName(const QString& name)
{
    return name.startsWith(QLatin1String("wyniki-")) && name.endsWith(QLatin1String(".txt"));
}

} // namespace lumora
