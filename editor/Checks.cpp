// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checks.h"

#include "SetDocument.h"
#include "packing/QuestionRules.h"

#include <algorithm>

namespace lumora::editor {

namespace {

constexpr QSize kPupilSize(384, 256);

} // namespace

QList<Check> pictureChecks(const PictureEntry& entry)
{
    QList<Check> checks = packing::checkCaption(entry.regionCode(), packing::normaliseName(entry.name), entry.description);
    // A damaged picture of an opened set would be written back damaged.
    if (!entry.damage.isEmpty())
        checks.append({ Check::Error,
            QStringLiteral("Obraz jest uszkodzony (%1): zastąp go innym zdjęciem (Edycja → Zastąp zdjęciem…) albo usuń.")
                .arg(entry.damage) });
    // A frame narrower than the picture the pupils see is enlarged, and the
    // picture comes out blurred.
    if (!entry.crop.isEmpty() && (entry.crop.width() < kPupilSize.width() || entry.crop.height() < kPupilSize.height()))
        checks.append({ Check::Warning,
            QStringLiteral("Kadr obejmuje tylko %1 × %2 pikseli zdjęcia, mniej niż 384 × 256: obrazek będzie nieostry.")
                .arg(entry.crop.width())
                .arg(entry.crop.height()) });
    std::stable_sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.level < b.level; });
    return checks;
}

QList<Check> setChecks(const SetDocument& doc)
{
    // A set may be a quiz alone: questions and no pictures.
    if (doc.count() == 0 && doc.questions()->count() > 0)
        return { { Check::Warning,
            QStringLiteral("Zestaw nie ma obrazków, tylko pytania: gry z obrazkami powiedzą uczniom, że ten zestaw "
                           "jest tylko do quizu.") } };
    return packing::checkSet(doc.count());
}

QList<Check> questionSetChecks(const SetDocument& doc)
{
    return packing::checkQuestionSet(doc.questions()->questions());
}

QStringList questionErrors(const SetDocument& doc, int* firstRow)
{
    QStringList errors;
    if (firstRow)
        *firstRow = -1;
    const QuestionList& list = *doc.questions();
    for (int i = 0; i < list.count(); ++i)
        for (const packing::QuestionCheck& c : packing::checkQuestion(list.at(i)))
            if (c.level == Check::Error) {
                errors.append(QStringLiteral("Pytanie %1: %2").arg(i + 1).arg(c.message));
                if (firstRow && *firstRow < 0)
                    *firstRow = i;
            }
    return errors;
}

bool hasErrors(const QList<Check>& checks)
{
    return packing::hasError(checks);
}

QString checksHtml(const QList<Check>& checks, const QString& allGood)
{
    if (checks.isEmpty() && !allGood.isEmpty())
        return QStringLiteral("<span style='color:#1f7a3a'>✔ %1</span>").arg(allGood.toHtmlEscaped());
    QStringList lines;
    for (const Check& c : checks)
        lines.append(c.level == Check::Error
                ? QStringLiteral("<span style='color:#b00020'>✖ %1</span>").arg(c.message.toHtmlEscaped())
                : QStringLiteral("<span style='color:#9a6200'>⚠ %1</span>").arg(c.message.toHtmlEscaped()));
    return lines.join(QStringLiteral("<br>"));
}

} // namespace lumora::editor
