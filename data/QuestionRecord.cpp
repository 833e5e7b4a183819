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
    // Blanks around the key are dropped, as around any field.
    rest = rest.trimmed();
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
    const QString key = fields[4].trimmed();
    if (key != QLatin1String("1") && key != QLatin1String("2") && key != QLatin1String("3"))
        return QStringLiteral("numer dobrej odpowiedzi „%1” nie jest 1, 2 ani 3").arg(fields[4]);
    if (fields[0].trimmed().isEmpty())
        return QStringLiteral("brak pytania");
    if (fields[key.toInt()].trimmed().isEmpty())
        return QStringLiteral("dobra odpowiedź (%1) jest pusta").arg(key);
    if (record.size() > QuestionRecordLength)
        return QStringLiteral("za długie: %1 znaków, a quiz czyta najwyżej %2").arg(record.size()).arg(QuestionRecordLength);
    if (auto encoded = encodeCp1250(record); !encoded)
        return encoded.error().message;
    // What the quiz would show as boxes or as other letters than meant.
    for (int f = 0; f < 4; ++f) {
        const QString& text = fields[f];
        const QString in = f == 0 ? QStringLiteral("w pytaniu") : QStringLiteral("w odpowiedzi %1").arg(f);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].category() != QChar::Other_Control)
                continue;
            const QString after = i == 0 ? QStringLiteral("na początku") : QStringLiteral("po „%1”").arg(text.left(i).right(15));
            if (isUnassignedInCp1250(text[i]))
                return QStringLiteral("bajt 0x%1 %2, %3, nie oznacza w Windows-1250 żadnego znaku: plik zapisano w innym "
                                      "kodowaniu albo jest uszkodzony")
                    .arg(QString::number(text[i].unicode(), 16).toUpper(), in, after);
            return QStringLiteral("znak sterujący 0x%1 %2, %3: uczeń zobaczyłby w jego miejscu pusty kwadrat; usuń go")
                .arg(QString::number(text[i].unicode(), 16).toUpper().rightJustified(2, u'0'), in, after);
        }
    }
    if (const QString meant = utf8ReadAsCp1250(record); !meant.isEmpty())
        return QStringLiteral("wiersz zapisano w UTF-8, a plik pytań zestawu jest w Windows-1250: uczeń zobaczyłby "
                              "„%1” zamiast „%2”; zapisz plik w Windows-1250")
            .arg(record.left(40), meant.left(40));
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
