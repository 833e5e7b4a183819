// SPDX-License-Identifier: GPL-3.0-or-later
// verifySetFile: the checks of `lumora-pak verify`, also run on every set the
// editor writes before it replaces the old file.

#include "packing/SetPacker.h"

#include "packing/CaptionRules.h"
#include "packing/PicturePrep.h"
#include "packing/QuestionRules.h"

#include "data/Jpeg.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"

#include <QRegularExpression>
#include <QSet>

namespace lumora::packing {

namespace {

const QString kTexts = QStringLiteral("Teksty.txt");

// Picture n belongs to caption line n, both counted from 1. The checks go from cheap to costly and
// stop at the first that fails, so a picture adds at most one problem.
void checkPicture(TVfsPAK& pak, int n, QStringList& problems)
{
    const QString member = QStringLiteral("Im%1.jpg").arg(n);
    auto bytes = pak.Extract(member);
    if (!bytes) {
        // A member that is there but can't be read was reported already.
        if (!pak.Contains(member))
            problems.append(QStringLiteral("%1, wiersz %2: brak obrazka %3").arg(kTexts).arg(n).arg(member));
        return;
    }
    // The size comes from the header: a picture of the wrong size is
    // reported without decoding it (a large one would take much time and
    // memory for nothing). Only a picture of the right size is decoded, to
    // find damage.
    auto size = readJpegSize(*bytes);
    // A header that can't be read ends the check here, as there is no size to compare.
    if (!size) {
        problems.append(QStringLiteral("%1: %2").arg(member, size.error().message));
        return;
    }
    if (*size != kSetPictureSize) {
        problems.append(QStringLiteral("%1: ma %2 × %3 pikseli zamiast %4 × %5")
                            .arg(member)
                            .arg(size->width())
                            .arg(size->height())
                            .arg(kSetPictureSize.width())
                            .arg(kSetPictureSize.height()));
        return;
    }
    JpegWarnings jpegWarnings;
    // Decoding can succeed and still leave warnings; these count as damage too, and the message
    // quotes the last one.
    auto image = decodeJpeg(*bytes, &jpegWarnings);
    if (!image)
        problems.append(QStringLiteral("%1: %2").arg(member, image.error().message));
    else if (jpegWarnings.count > 0)
        problems.append(QStringLiteral("%1: uszkodzony obraz JPEG (%2)").arg(member, jpegWarnings.last));
}

} // namespace

bool verifySetFile(const QString& path, QStringList* problemsOut, QStringList* warningsOut, QString* summary)
{
    QStringList problems;
    QStringList warnings;
    // Each exit goes through here, so the caller gets what was found even when the checks stop
    // early. The lists replace what the caller's held, either may be null, and warnings don't
    // change the result.
    auto finish = [&] {
        if (problemsOut)
            *problemsOut = problems;
        if (warningsOut)
            *warningsOut = warnings;
        return problems.isEmpty();
    };

    TVfsPAK pak;
    auto opened = pak.Open(path, fmOpenRead);
    // Two different failures: here the opening itself gave an error, while below it succeeded with
    // false, for a file that is no archive.
    if (!opened) {
        problems.append(opened.error().message);
        return finish();
    }
    if (!*opened) {
        problems.append(QStringLiteral("%1: to nie jest archiwum (brak „PACK” na początku)").arg(path));
        return finish();
    }

    QSet<QString> seen;
    for (int i = 0; i < pak.Names().size(); ++i) {
        const QString name = pak.Names().at(i);
        // Names are compared in lower case, so "Im1.jpg" and "IM1.JPG" count as a repetition.
        if (seen.contains(name.toLower()))
            problems.append(QStringLiteral("%1: pozycja %2 (%3) powtarza nazwę; program jej nie odczyta")
                                .arg(path)
                                .arg(i)
                                .arg(name));
        seen.insert(name.toLower());
        // Read by index, not by name, so that each entry of a repeated name is tried. Members that
        // can't be read are reported here, which is why the failed Extract calls below add no
        // problem of their own.
        if (auto r = pak.ExtractAt(i); !r)
            problems.append(r.error().message);
    }

    // The quiz questions: a set may hold them and no pictures.
    int questionCount = -1;
    // questionCount stays -1 when the file is absent or can't be read; 0 means that it was read
    // and gave no question. The checks below rely on the difference.
    if (pak.Contains(QuestionsMember)) {
        if (auto questions = pak.Extract(QuestionsMember)) {
            const CheckedQuestions checked
                = checkQuestionLines(linesFromCp1250(*questions), Questions::AsWritten, QuestionsMember);
            problems += checked.problems;
            warnings += checked.warnings;
            questionCount = int(checked.lines.size());
            if (checked.lines.isEmpty())
                problems.append(QStringLiteral("%1: plik nie ma żadnego pytania").arg(QuestionsMember));
        }
    }

    const bool hasTexts = pak.Contains(kTexts);
    // An absent caption file stands for an empty one, so a set of questions alone passes through
    // the rest with no lines, and a numbered picture in it is reported as stray.
    auto texts = hasTexts ? pak.Extract(kTexts) : Result<QByteArray>(QByteArray());
    if (!hasTexts && questionCount < 0) {
        problems.append(QStringLiteral("%1: brak pliku %2").arg(path, kTexts));
        return finish();
    }
    if (!texts)
        return finish();
    const QStringList lines = linesFromCp1250(*texts);
    // No caption lines are a problem only when no question file was read either.
    if (lines.isEmpty() && questionCount < 0)
        problems.append(QStringLiteral("%1: plik jest pusty").arg(kTexts));
    const CheckedCaptions checked = checkCaptionLines(lines, Names::AsWritten, kTexts);
    problems += checked.problems;
    warnings += checked.warnings;
    for (int n = 1; n <= lines.size(); ++n)
        checkPicture(pak, n, problems);

    static const QRegularExpression picture(QStringLiteral("^im([0-9]+)\\.jpg$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The opposite direction of the loop above: pictures without a line. With three lines
    // "Im4.jpg" and "Im0.jpg" are reported. A number too large for an int is reported as well,
    // since toInt() gives 0 for it.
    for (const QString& name : pak.Names()) {
        const auto m = picture.match(name);
        if (m.hasMatch() && (m.captured(1).toInt() < 1 || m.captured(1).toInt() > lines.size()))
            problems.append(QStringLiteral("%1: nie ma wiersza nr %2 w %3").arg(name, m.captured(1), kTexts));
    }
    // Written even when there are problems, but left untouched by the early exits above. The
    // function questionCount needs its namespace here, because the local variable hides it.
    if (summary)
        *summary = QStringLiteral("%1: %2%3, %4")
                       .arg(path,
                            polishCount(int(lines.size()), QStringLiteral("obrazek"), QStringLiteral("obrazki"),
                                        QStringLiteral("obrazków")),
                            questionCount < 0 ? QString() : QStringLiteral(", ") + packing::questionCount(questionCount),
                            polishCount(int(pak.Names().size()), QStringLiteral("pozycja"), QStringLiteral("pozycje"),
                                        QStringLiteral("pozycji")));
    return finish();
}

} // namespace lumora::packing
