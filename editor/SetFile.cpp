// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetFile.h"

#include "Checks.h"
#include "PhotoLoader.h"
#include "SetDocument.h"
#include "data/CaptionLine.h"
#include "data/Cp1250.h"
#include "data/FileReason.h"
#include "data/Jpeg.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"
#include "packing/CaptionRules.h"
#include "packing/CreditsText.h"
#include "packing/PicturePrep.h"
#include "packing/SetPacker.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace lumora::editor {

const QString kDraftFile = QStringLiteral("Szkic.json");

namespace {

const QString kTexts = QStringLiteral("Teksty.txt");

const QString kDraftNames = QStringLiteral("nazwy");
const QString kDraftKeys = QStringLiteral("klucze");
const QString kDraftDescriptions = QStringLiteral("opisy");

// A text the caption file can hold in place of what the teacher typed, for
// the caption line of an unfinished picture: what Windows-1250 lacks and
// control characters become "?", an empty text becomes "?".
QString standIn(const QString& text)
{
    QString out;
    // Going by code points turns a character beyond the basic plane into one "?", not one for each
    // surrogate.
    for (const uint code : text.toUcs4()) {
        const char32_t ch = code;
        const QString one = QString::fromUcs4(&ch, 1);
        // Format characters are caught apart from the encoding: the soft hyphen is in Windows-1250
        // and still becomes "?".
        const bool control = QChar::category(code) == QChar::Other_Control || QChar::category(code) == QChar::Other_Format;
        out += control || !encodeCp1250(one) ? QStringLiteral("?") : one;
    }
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("?") : out;
}

// The caption line of a picture with a problem: the name can't hold " - ",
// which would end it early, nor end in " -".
QString standInLine(const PictureEntry& e)
{
    // "A - B" becomes "A – B"; the en dash is in Windows-1250, so the caption can still be
    // encoded.
    QString name = standIn(packing::normaliseName(e.name)).replace(QStringLiteral(" - "), QStringLiteral(" – "));
    if (name.endsWith(QLatin1String(" -")))
        name.chop(2);
    return packing::captionLine(e.regionCode(), name.trimmed().isEmpty() ? QStringLiteral("?") : name, standIn(e.description));
}

QByteArray draftBytes(const SetDocument& doc)
{
    // One entry for each picture in order, as assembleSet() writes one caption line for each;
    // readDraft() pairs them by position.
    QJsonArray names, descriptions;
    for (const PictureEntry& e : doc.pictures()) {
        names.append(e.name);
        descriptions.append(e.description);
    }
    // A question whose right answer is not chosen yet has answer 1 in the
    // set's file, which must hold a key; the draft keeps it unchosen.
    QJsonArray keys;
    for (int i = 0; i < doc.questions()->count(); ++i)
        keys.append(doc.questions()->at(i).key);
    QJsonObject draft;
    draft.insert(kDraftNames, names);
    draft.insert(kDraftDescriptions, descriptions);
    draft.insert(kDraftKeys, keys);
    return QJsonDocument(draft).toJson();
}

// The keys of an unfinished set's questions as the teacher left them (NoKey
// where none was chosen); empty when the draft does not match the questions.
QList<int> readDraftKeys(const QByteArray& bytes, qsizetype questionCount)
{
    // Bytes that are not valid JSON give an empty array, so a broken draft is treated like one
    // that does not match.
    const QJsonArray keys = QJsonDocument::fromJson(bytes).object().value(kDraftKeys).toArray();
    if (keys.size() != questionCount)
        return {};
    QList<int> out;
    for (const QJsonValue& k : keys)
        out.append(k.toInt(-1));
    return out;
}

// The texts of an unfinished set as typed, one pair per caption line; empty
// when the draft does not match the captions (then they are used as they are).
QList<QPair<QString, QString>> readDraft(const QByteArray& bytes, qsizetype lineCount)
{
    const QJsonObject draft = QJsonDocument::fromJson(bytes).object();
    const QJsonArray names = draft.value(kDraftNames).toArray();
    const QJsonArray descriptions = draft.value(kDraftDescriptions).toArray();
    // With 12 caption lines and 11 names nothing is taken, as the texts could land on the wrong
    // pictures.
    if (names.size() != lineCount || descriptions.size() != lineCount)
        return {};
    QList<QPair<QString, QString>> texts;
    for (qsizetype i = 0; i < lineCount; ++i)
        texts.append({ names[i].toString(), descriptions[i].toString() });
    return texts;
}

bool isPictureMember(const QString& name, int pictureCount)
{
    // Only numbers with a caption line count: with 20 lines Im20.jpg is a picture, while Im21.jpg
    // is kept as an extra file. A number too long for int converts to 0 and is refused.
    static const QRegularExpression member(QStringLiteral("^im([0-9]+)\\.jpg$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = member.match(name);
    return m.hasMatch() && m.captured(1).toInt() >= 1 && m.captured(1).toInt() <= pictureCount;
}

} // namespace

Result<OpenedSet> readSetFile(const QString& path)
{
    TVfsPAK pak;
    auto opened = pak.Open(path, fmOpenRead);
    if (!opened)
        return opened.error();
    // Opening gave no error but the answer is false: the file is there and is not a set.
    if (!*opened)
        return Error { QStringLiteral("%1 nie jest zestawem obrazków programu Lumora.").arg(QFileInfo(path).fileName()) };
    const bool hasQuestions = pak.Contains(QuestionsMember);
    // Captions may be missing only beside questions; the set then opens with empty caption text.
    // Without questions the failed Extract() becomes the error below.
    auto texts = pak.Contains(kTexts) || !hasQuestions ? pak.Extract(kTexts) : Result<QByteArray>(QByteArray());
    if (!texts)
        return Error { QStringLiteral("W zestawie %1 brak pliku z podpisami (%2).").arg(QFileInfo(path).fileName(), kTexts) };

    OpenedSet set;
    if (hasQuestions) {
        // When the questions can't be extracted, that is reported and the pictures are still read.
        auto questions = pak.Extract(QuestionsMember);
        const QStringList records = questions ? linesFromCp1250(*questions) : QStringList();
        if (!questions)
            set.problems.append(questions.error().message);
        for (int i = 0; i < records.size(); ++i) {
            if (records[i].trimmed().isEmpty())
                continue;
            // A bad record costs only that question. The number reported is the line in the
            // member, with blank lines counted.
            if (const auto q = splitQuestionRecord(records[i]))
                set.questions.append(*q);
            else
                set.problems.append(QStringLiteral("Pytanie z wiersza %1 pominięto: %2.")
                                        .arg(i + 1)
                                        .arg(questionRecordProblem(records[i])));
        }
    }
    const QStringList lines = linesFromCp1250(*texts);
    QList<QPair<QString, QString>> draft;
    // A finished set is saved without a draft, so a failure here is normal and the captions are
    // used as they are.
    if (auto bytes = pak.Extract(kDraftFile)) {
        draft = readDraft(*bytes, lines.size());
        // Compared with the questions accepted above: if one of 10 was skipped, 9 questions do not
        // match 10 keys and the answers from the records stay.
        const QList<int> keys = readDraftKeys(*bytes, set.questions.size());
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (keys[i] == NoKey)
                set.questions[i].key = NoKey;
    }
    packing::ParsedCredits credits;
    // Line n belongs to Im<n>.jpg. A picture that is left out does not shift the others: without
    // Im2.jpg, Im3.jpg still gets the third line.
    for (int n = 1; n <= lines.size(); ++n) {
        const CaptionLine caption = splitCaptionLine(lines[n - 1]);
        PictureEntry e;
        e.setRegionCode(caption.code);
        e.name = draft.isEmpty() ? caption.name : draft[n - 1].first;
        e.description = draft.isEmpty() ? caption.description : draft[n - 1].second;
        const QString member = QStringLiteral("Im%1.jpg").arg(n);
        const QString quoted = e.name.trimmed().isEmpty() ? QString() : QStringLiteral(" „%1”").arg(e.name.trimmed());
        auto jpeg = pak.Extract(member);
        if (!jpeg) {
            set.problems.append(QStringLiteral("Brak obrazka nr %1%2 (%3 w pliku zestawu); pominięto go.")
                                    .arg(n)
                                    .arg(quoted, member));
            continue;
        }
        // The set's pictures are small: each is decoded whole, which also
        // shows whether any part of it is missing.
        JpegWarnings warnings;
        auto image = decodeJpeg(*jpeg, &warnings);
        if (!image) {
            set.problems.append(QStringLiteral("Obrazka nr %1%2 (%3 w pliku zestawu) nie można odczytać (%4); pominięto go.")
                                    .arg(n)
                                    .arg(quoted, member, image.error().message));
            continue;
        }
        e.overview = image->scaled(QSize(kOverviewSide, kOverviewSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A picture decoded with warnings is still opened and shown, but its damage makes
        // assembleSet() refuse it for as long as it is untouched.
        if (warnings.count > 0) {
            e.damage = warnings.last;
            // The size before appending is the row this picture will get; it is below n - 1 when
            // earlier ones were left out.
            set.problems.append(QStringLiteral("%1 jest uszkodzony (%2). Zastąp go innym zdjęciem albo usuń, "
                                               "zanim zapiszesz zestaw.")
                                    .arg(stripLabel(int(set.pictures.size()), e), e.damage));
        }
        e.memberJpeg = *jpeg;
        e.orientedSize = packing::orientedSize(*jpeg);
        e.crop = packing::defaultCrop(e.orientedSize);
        e.initialCrop = e.crop;
        // Its picture number in the set, for matching the credits below.
        e.id = n;
        set.pictures.append(e);
    }
    for (int i = 0; i < pak.Names().size(); ++i) {
        const QString name = pak.Names().at(i);
        // The draft is not kept as an extra file: assembleSet() adds a new one while the set is
        // unfinished, so a mended set is saved without it.
        if (name.compare(kTexts, Qt::CaseInsensitive) == 0 || name.compare(kDraftFile, Qt::CaseInsensitive) == 0
            || name.compare(QuestionsMember, Qt::CaseInsensitive) == 0
            || isPictureMember(name, int(lines.size())))
            continue;
        auto bytes = pak.ExtractAt(i);
        if (!bytes) {
            set.problems.append(bytes.error().message);
            continue;
        }
        // The credits are parsed and not kept among the extra files, because assembleSet() makes
        // that member anew and a kept copy would be there twice.
        if (name.compare(packing::kCreditsFile, Qt::CaseInsensitive) == 0)
            credits = packing::parseCredits(*bytes);
        else
            set.extraFiles.append({ name, *bytes });
    }
    set.creditsPreamble = credits.preamble;
    // Until here the id held the member number, by which the credits are looked up; a picture
    // without one gets an empty credit. The lasting ids come from SetDocument::reset().
    for (PictureEntry& e : set.pictures) {
        e.credit = credits.byPicture.value(e.id);
        e.id = 0;
    }
    return set;
}

void loadIntoDocument(SetDocument& doc, OpenedSet opened, const QString& path)
{
    doc.extraFiles = std::move(opened.extraFiles);
    doc.creditsPreamble = std::move(opened.creditsPreamble);
    doc.reset(std::move(opened.pictures), path);
    // Must follow doc.reset(), which empties the questions.
    doc.questions()->reset(opened.questions);
}

bool needsPreparing(const PictureEntry& e)
{
    // A JPEG counts only for the frame it was made for: made for A, it is stale at B and fits
    // again if the frame returns to A.
    return !e.untouched() && (e.preparedJpeg.isEmpty() || e.preparedCrop != e.crop);
}

Result<QByteArray> sourceBytes(const PictureEntry& e)
{
    if (e.fromSet())
        return e.memberJpeg;
    // A photo is read from its path at each call, so one moved or deleted since it was added gives
    // an error here.
    QFile file(e.sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("nie można odczytać zdjęcia %1 (%2)").arg(e.sourcePath, fileErrorReason(file)) };
    return file.readAll();
}

Result<SetContents> assembleSet(const SetDocument& doc, const QString& setName)
{
    SetContents contents;
    const bool unfinished = isUnfinished(doc);
    // Each round adds one caption and one JPEG or gives up with an error, so the two lists stay in
    // step.
    for (int i = 0; i < doc.count(); ++i) {
        const PictureEntry& e = doc.at(i);
        // Decided picture by picture: in an unfinished set the pictures without errors still get
        // their real captions.
        contents.captionLines.append(hasErrors(pictureChecks(e))
                ? standInLine(e)
                : packing::captionLine(e.regionCode(), packing::normaliseName(e.name), e.description));
        // An untouched picture goes back byte for byte, so saving a set repeatedly does not
        // compress it again.
        if (e.untouched()) {
            // Checked here, not after writing: the written file's member
            // names mean nothing to the teacher.
            if (!e.damage.isEmpty())
                return Error { QStringLiteral("%1: obraz jest uszkodzony (%2); zastąp go innym zdjęciem albo usuń")
                                   .arg(stripLabel(i, e), e.damage) };
            contents.pictureJpegs.append(e.memberJpeg);
        } else if (!needsPreparing(e)) {
            contents.pictureJpegs.append(e.preparedJpeg);
        } else {
            // Made off the GUI thread before the save (PicturePreparer);
            // never here, where the window would wait for it.
            return Error { QStringLiteral("%1: obrazek dla uczniów nie jest jeszcze przygotowany").arg(stripLabel(i, e)) };
        }
    }
    for (int i = 0; i < doc.questions()->count(); ++i) {
        QuestionFields q = doc.questions()->at(i);
        if (q.key == NoKey)
            q.key = 1; // a stand-in; the draft keeps the question unchosen
        contents.questionRecords.append(questionRecord(q));
    }
    contents.extraFiles = doc.extraFiles;
    if (unfinished)
        contents.extraFiles.append({ kDraftFile, draftBytes(doc) });
    // Pictures without a credit are listed too: creditsText() gets no numbers, only the order.
    QList<packing::CreditedPicture> credited;
    for (const PictureEntry& e : doc.pictures())
        credited.append({ e.name, e.credit });
    if (const QByteArray credits = packing::creditsText(doc.creditsPreamble, setName, credited); !credits.isEmpty())
        contents.extraFiles.append({ packing::kCreditsFile, credits });
    return contents;
}

bool isUnfinished(const SetDocument& doc)
{
    // Only what hasErrors() counts makes a set unfinished; other remarks from pictureChecks() do
    // not.
    for (const PictureEntry& e : doc.pictures())
        if (hasErrors(pictureChecks(e)))
            return true;
    return !questionErrors(doc).isEmpty();
}

bool saveSetFile(SetDocument& doc, const QString& path, QString* error)
{
    // The credits get the name of the file being written, which differs from the document's
    // present name when saving under another one.
    auto contents = assembleSet(doc, QFileInfo(path).completeBaseName());
    if (!contents) {
        if (error)
            *error = contents.error().message;
        return false;
    }
    if (!packing::writeSetFile(path,
            packing::SetFileContents { contents->captionLines, contents->pictureJpegs, contents->questionRecords,
                contents->extraFiles },
            error))
        return false;
    // The path and the clean mark change only after the file is written, so a failed save leaves
    // the set modified and under its old name.
    doc.setFilePath(path);
    doc.markSaved();
    return true;
}

} // namespace lumora::editor
