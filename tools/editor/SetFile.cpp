// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetFile.h"

#include "CreditsText.h"
#include "PhotoLoader.h"
#include "SetDocument.h"
#include "data/CaptionLine.h"
#include "data/FileReason.h"
#include "data/Jpeg.h"
#include "data/TextLines.h"
#include "data/VfsPak.h"
#include "packing/CaptionRules.h"
#include "packing/PicturePrep.h"
#include "packing/SetPacker.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumora::editor {

namespace {

const QString kTexts = QStringLiteral("Teksty.txt");

bool isPictureMember(const QString& name, int pictureCount)
{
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
    if (!*opened)
        return Error { QStringLiteral("%1 nie jest zestawem obrazków programu Lumora.").arg(QFileInfo(path).fileName()) };
    auto texts = pak.Extract(kTexts);
    if (!texts)
        return Error { QStringLiteral("W zestawie %1 brak pliku z podpisami (%2).").arg(QFileInfo(path).fileName(), kTexts) };

    OpenedSet set;
    const QStringList lines = linesFromCp1250(*texts);
    ParsedCredits credits;
    for (int n = 1; n <= lines.size(); ++n) {
        const CaptionLine caption = splitCaptionLine(lines[n - 1]);
        PictureEntry e;
        e.setRegionCode(caption.code);
        e.name = caption.name;
        e.description = caption.description;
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
        if (warnings.count > 0) {
            e.damage = warnings.last;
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
        if (name.compare(kTexts, Qt::CaseInsensitive) == 0 || isPictureMember(name, int(lines.size())))
            continue;
        auto bytes = pak.ExtractAt(i);
        if (!bytes) {
            set.problems.append(bytes.error().message);
            continue;
        }
        if (name.compare(kCreditsFile, Qt::CaseInsensitive) == 0)
            credits = parseCredits(*bytes);
        else
            set.extraFiles.append({ name, *bytes });
    }
    set.creditsPreamble = credits.preamble;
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
}

bool needsPreparing(const PictureEntry& e)
{
    return !e.untouched() && (e.preparedJpeg.isEmpty() || e.preparedCrop != e.crop);
}

Result<QByteArray> sourceBytes(const PictureEntry& e)
{
    if (e.fromSet())
        return e.memberJpeg;
    QFile file(e.sourcePath);
    if (!file.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("nie można odczytać zdjęcia %1 (%2)").arg(e.sourcePath, fileErrorReason(file)) };
    return file.readAll();
}

Result<SetContents> assembleSet(const SetDocument& doc, const QString& setName)
{
    SetContents contents;
    for (int i = 0; i < doc.count(); ++i) {
        const PictureEntry& e = doc.at(i);
        contents.captionLines.append(packing::captionLine(e.regionCode(), packing::normaliseName(e.name), e.description));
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
            auto bytes = sourceBytes(e);
            if (!bytes)
                return Error { QStringLiteral("%1: %2").arg(stripLabel(i, e), bytes.error().message) };
            QString error;
            const QByteArray jpeg = packing::preparePicture(*bytes, e.crop, &error);
            if (jpeg.isEmpty())
                return Error { QStringLiteral("%1: %2").arg(stripLabel(i, e), error) };
            contents.pictureJpegs.append(jpeg);
        }
    }
    contents.extraFiles = doc.extraFiles;
    if (const QByteArray credits = creditsText(doc.creditsPreamble, setName, doc.pictures()); !credits.isEmpty())
        contents.extraFiles.append({ kCreditsFile, credits });
    return contents;
}

bool saveSetFile(SetDocument& doc, const QString& path, QString* error)
{
    auto contents = assembleSet(doc, QFileInfo(path).completeBaseName());
    if (!contents) {
        if (error)
            *error = contents.error().message;
        return false;
    }
    if (!packing::writeSetFile(path, contents->captionLines, contents->pictureJpegs, contents->extraFiles, error))
        return false;
    doc.setFilePath(path);
    doc.markSaved();
    return true;
}

} // namespace lumora::editor
