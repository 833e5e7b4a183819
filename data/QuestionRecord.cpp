// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/QuestionRecord.h"

#include "data/Cp1250.h"

namespace lumora {

std::optional<QuestionFields> splitQuestionRecord(const QString& record)
{
    QuestionFields out;
    QString rest = record;
    for (int i = 0; i < 4; ++i) {
        const qsizetype star = rest.indexOf(u'*');
        if (star < 0)
            return std::nullopt;
        (i == 0 ? out.question : out.answers[i - 1]) = rest.left(star);
        rest = rest.mid(star + 1);
    }
    if (rest.isEmpty())
        return std::nullopt;
    const QChar key = rest.at(0);
    if (key != u'1' && key != u'2' && key != u'3')
        return std::nullopt;
    out.key = key.digitValue();
    return out;
}

QString questionRecord(const QuestionFields& f)
{
    return QStringList { f.question, f.answers[0], f.answers[1], f.answers[2], QString::number(f.key) }.join(u'*');
}

QString questionRecordProblem(const QString& record)
{
    const QStringList fields = record.split(u'*');
    if (fields.size() < 5)
        return QStringLiteral("brakuje pola: jest %1 z 5 (pytanie*odpowiedź 1*odpowiedź 2*odpowiedź 3*numer dobrej)")
            .arg(fields.size());
    if (fields.size() > 5)
        return QStringLiteral("znak „*” wewnątrz pola: pól jest %1 zamiast 5, a „*” tylko je rozdziela")
            .arg(fields.size());
    const QString& key = fields[4];
    if (key != QLatin1String("1") && key != QLatin1String("2") && key != QLatin1String("3"))
        return QStringLiteral("numer dobrej odpowiedzi „%1” nie jest 1, 2 ani 3").arg(key);
    if (fields[0].trimmed().isEmpty())
        return QStringLiteral("brak pytania");
    if (record.size() > QuestionRecordLength)
        return QStringLiteral("za długie: %1 znaków, a quiz czyta najwyżej %2").arg(record.size()).arg(QuestionRecordLength);
    if (auto encoded = encodeCp1250(record); !encoded)
        return encoded.error().message;
    return {};
}

QStringList usableQuestionRecords(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        if (questionRecordProblem(line).isEmpty())
            out.append(line);
    return out;
}

} // namespace lumora
