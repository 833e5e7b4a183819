// SPDX-License-Identifier: GPL-3.0-or-later
#include "packing/CaptionRules.h"

#include "packing/CharacterNames.h"

#include "data/CaptionLine.h"
#include "data/Cp1250.h"

namespace lumora::packing {

namespace {

// Judges captions and whole sets by the rules of the activities and the caption file, and builds
// the caption lines. checkCaption() looks at one picture's texts and checkSet() at the number of
// pictures; an empty list from either means there is nothing to report. checkCaptionLines() takes
// a whole file through both: each line is tested for its format, split, given its final name and
// checked, and the findings are sorted into problems and warnings. The functions share no state.
CaptionCheck error(const QString& message)
{
    return { CaptionCheck::Error, message };
}

CaptionCheck warning(const QString& message)
{
    return { CaptionCheck::Warning, message };
}

// Appends to the caller's list, so that the findings for the name and the description stay in the
// order they were checked.
void checkCharacters(CaptionField field, const QString& text, QList<CaptionCheck>& checks)
{
    for (const QString& message : unsavableCharacters(field, text))
        checks.append(error(message));
}

} // namespace

QString normaliseName(const QString& typed)
{
    return typed.trimmed().toUpper();
}

QList<CaptionCheck> checkCaption(const QString& regionCode11, const QString& name, const QString& description)
{
    QList<CaptionCheck> checks;

    bool codeOk = regionCode11.size() == kCaptionCodeLength;
    // codeOk is needed again by the last check, which makes sense only for a well-formed code.
    for (const QChar ch : regionCode11)
        codeOk = codeOk && (ch == u'0' || ch == u'1');
    if (!codeOk)
        checks.append(error(QStringLiteral("Kod obszarów musi mieć 11 znaków „0” lub „1”.")));

    // Only the first branch that applies reports, so the order sets the priority: a missing name,
    // an invisible character, a name cut short, then capitals and outer blanks.
    if (name.trimmed().isEmpty()) {
        checks.append(error(QStringLiteral("Brak nazwy zwierzęcia.")));
    } else if (const QString invisible = invisibleCharacter(CaptionField::Name, name); !invisible.isEmpty()) {
        checks.append(error(invisible));
    } else if (captionName(name + QStringLiteral(" - x")) != name) {
        // The activities take the name up to the first " - ": one that holds
        // it, or ends in " -", would be cut there.
        checks.append(error(QStringLiteral("Nazwa nie może zawierać „ - ” (myślnika otoczonego spacjami) "
                                           "ani kończyć się myślnikiem: gry uznałyby za nazwę tylko jej początek.")));
    } else if (normaliseName(name) != name) {
        // Both texts go into one arg() call, which fills the places together: a "%2" typed in the
        // name is not taken for a place.
        checks.append(warning(QStringLiteral("Nazwa „%1” nie jest zapisana wielkimi literami bez odstępów na końcach: "
                                             "w „Rozpoznaj to zwierzę” uczeń wpisuje „%2” i nie zostanie uznany.")
                                  .arg(name, normaliseName(name))));
    }
    if (name.trimmed().size() > kLongestShownName)
        checks.append(warning(QStringLiteral("Nazwa ma %1 znaków; dłuższa niż %2 może się nie zmieścić nad obrazkiem.")
                                  .arg(name.trimmed().size())
                                  .arg(kLongestShownName)));
    // Runs whatever the chain above found. Invisible characters are not reported twice, as
    // unsavableCharacters() skips them.
    checkCharacters(CaptionField::Name, name, checks);

    if (description.trimmed().isEmpty())
        checks.append(error(QStringLiteral("Brak opisu; „Zwierzęta na kontynentach” pokazuje go po błędnej odpowiedzi.")));
    else if (const QString invisible = invisibleCharacter(CaptionField::Description, description); !invisible.isEmpty())
        checks.append(error(invisible));
    checkCharacters(CaptionField::Description, description, checks);
    // The 3 stands for " - ". A name of 6 characters with a description of 292 makes 301, one more
    // than is shown, and brings the warning.
    const qsizetype captionLength = name.size() + 3 + description.size();
    if (captionLength > kShownCaptionLength)
        checks.append(warning(QStringLiteral("Opis jest za długi: „Zwierzęta na kontynentach” pokaże tylko pierwsze %1 "
                                             "znaków nazwy i opisu razem (jest %2).")
                                  .arg(kShownCaptionLength)
                                  .arg(captionLength)));

    // A malformed code has its own error above; this warning is for eleven valid marks that are
    // all "0".
    if (codeOk && !regionCode11.contains(u'1'))
        checks.append(warning(QStringLiteral("Nie zaznaczono żadnego obszaru: w „Zwierzęta na kontynentach” "
                                             "dobra odpowiedź to brak zaznaczeń.")));
    return checks;
}

QList<CaptionCheck> checkSet(int pictureCount)
{
    if (pictureCount <= 0)
        return { error(QStringLiteral("Zestaw nie ma żadnego obrazka.")) };
    // With 12 pictures the text says "12 obrazków" and asks for 17 - 12 = 5 more. From 17 to 99
    // pictures nothing is reported.
    if (pictureCount < kPicturesForTheDraw)
        return { warning(QStringLiteral("Zestaw ma %1. Gdy obrazków jest mniej niż %2, w grach szybko powtarzają się "
                                        "te same zdjęcia; dodaj jeszcze %3.")
                             .arg(polishCount(pictureCount, QStringLiteral("obrazek"), QStringLiteral("obrazki"),
                                              QStringLiteral("obrazków")))
                             .arg(kPicturesForTheDraw)
                             .arg(polishCount(kPicturesForTheDraw - pictureCount, QStringLiteral("obrazek"),
                                              QStringLiteral("obrazki"), QStringLiteral("obrazków")))) };
    if (pictureCount > kPicturesByNumber)
        return { warning(QStringLiteral("Zestaw ma %1, a w grach można wpisać numer obrazka tylko do %2: "
                                        "obrazki od %3. dalej pojawią się wyłącznie w losowaniu.")
                             .arg(polishCount(pictureCount, QStringLiteral("obrazek"), QStringLiteral("obrazki"),
                                              QStringLiteral("obrazków")))
                             .arg(kPicturesByNumber)
                             .arg(kPicturesByNumber + 1)) };
    return {};
}

QString captionLine(const QString& regionCode11, const QString& name, const QString& description)
{
    return regionCode11 + u' ' + name + QStringLiteral(" - ") + description;
}

CheckedCaptions checkCaptionLines(const QStringList& lines, Names names, const QString& fileName)
{
    CheckedCaptions out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1, wiersz %2: ").arg(fileName).arg(i + 1);
        const QStringList format = checkCaptionLine(lines[i]);
        for (const QString& p : format)
            out.problems.append(where + p);
        // A line with a format problem is left out of out.lines, which can therefore be shorter
        // than the input: an index there need not match the line number in a message.
        if (!format.isEmpty())
            continue;
        const CaptionLine c = splitCaptionLine(lines[i]);
        // Normalised before the check, so the rules judge the name that will be written.
        const QString name = names == Names::Normalise ? normaliseName(c.name) : c.name;
        for (const CaptionCheck& check : checkCaption(c.code, name, c.description)) {
            // The same error is a problem while packing but only a warning for a finished set.
            const bool problem = names == Names::Normalise && check.level == CaptionCheck::Error;
            (problem ? out.problems : out.warnings).append(where + check.message);
        }
        // Lines with rule errors are added as well, so a caller has to look at `problems` before
        // using them. AsWritten passes the line on untouched.
        out.lines.append(names == Names::Normalise ? captionLine(c.code, name, c.description) : lines[i]);
    }
    // Counts all input lines, refused ones included. A file without lines gets no finding here.
    if (!lines.isEmpty())
        for (const CaptionCheck& check : checkSet(int(lines.size())))
            out.warnings.append(check.message);
    return out;
}

QString polishCount(int n, const QString& one, const QString& few, const QString& many)
{
    // The last two digits pick out 12 to 14, which take the "many" form despite ending in 2 to 4:
    // 22 gives "22 obrazki", but 12 gives "12 obrazków". 0 and 21 take "many" too.
    const int tens = qAbs(n) % 100;
    const int ones = qAbs(n) % 10;
    if (n == 1)
        return QStringLiteral("1 ") + one;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("%1 %2").arg(n).arg(few);
    return QStringLiteral("%1 %2").arg(n).arg(many);
}

QString pictureCount(int n)
{
    return polishCount(n, QStringLiteral("obrazek"), QStringLiteral("obrazki"), QStringLiteral("obrazków"));
}

bool hasError(const QList<CaptionCheck>& checks)
{
    for (const CaptionCheck& c : checks)
        if (c.level == CaptionCheck::Error)
            return true;
    return false;
}

} // namespace lumora::packing
