// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PictureData.h"

#include "data/DiskFile.h"
#include "data/FileReason.h"
#include "data/Jpeg.h"
#include "data/QuestionRecord.h"
#include "data/SetMessages.h"
#include "data/Settings.h"
#include "data/TextLines.h"
#include "services/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace lumora {

namespace {

const QString kErrorText = QStringLiteral("Błąd");
const QString kTextMember = QStringLiteral("Teksty.txt");
const QString kReadProblem = QStringLiteral("Problem z odczytem");

// The size the picture games are laid out for.
constexpr QSize kSetPictureSize(384, 256);

// A picture larger than the games' 384 x 256 is brought to that size: its
// largest centred frame of those proportions (3:2) is resized to it, as
// the packer cuts photos, so the whole board shows the animal. Smaller
// pictures stay as they are.
QImage fitSetPicture(QImage picture)
{
    if (picture.width() <= kSetPictureSize.width() && picture.height() <= kSetPictureSize.height())
        return picture;
    const QSize frame = kSetPictureSize.scaled(picture.size(), Qt::KeepAspectRatio);
    const QRect crop(QPoint((picture.width() - frame.width()) / 2, (picture.height() - frame.height()) / 2), frame);
    return picture.copy(crop)
        .scaled(kSetPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

// Why an existing folder can't be listed, or empty when it can (or is not
// there at all, which is the same as a folder without sets).
QString folderListingProblem(const QString& folder)
{
    if (!QFileInfo::exists(folder))
        return {};
    if (const int error = folderListingError(folder))
        return fileErrorReason(error);
    return {};
}

} // namespace

PictureData::PictureData(Waits* waits)
    : m_waits(waits)
{
}

QStringList PictureData::scanSetFileNames(const QString& folder)
{
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList names;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name.endsWith(QLatin1String("dat"), Qt::CaseInsensitive) && !entry.isDir())
            names.append(name);
    }
    std::sort(names.begin(), names.end(), bySetName);
    return names;
}

bool PictureData::bySetName(const QString& a, const QString& b)
{
    const int byLetters = a.compare(b, Qt::CaseInsensitive);
    return byLetters != 0 ? byLetters < 0 : a < b;
}

PictureData::SetList PictureData::scanSetFolders(const QStringList& folders)
{
    struct Entry {
        QString fileName, path;
    };
    auto baseName = [](const QString& fileName) { return fileName.left(fileName.lastIndexOf(u'.')); };
    QList<Entry> entries;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : scanSetFileNames(folder)) {
            entries.removeIf([&](const Entry& e) {
                return baseName(e.fileName).compare(baseName(name), Qt::CaseInsensitive) == 0;
            });
            entries.append({ name, dir.filePath(name) });
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return bySetName(a.fileName, b.fileName); });
    SetList list;
    for (const Entry& e : std::as_const(entries)) {
        list.fileNames.append(e.fileName);
        list.paths.append(e.path);
        list.names.append(baseName(e.fileName));
    }
    return list;
}

void PictureData::addMoreSetFolders()
{
    SetList list = scanSetFolders(QStringList { DataFolder } + m_moreSetFolders);
    m_setFileNames = std::move(list.fileNames);
    m_setPaths = std::move(list.paths);
    SetFiles = std::move(list.names);
}

QString PictureData::chooserItem(int number, const QString& setName)
{
    if (setName.isEmpty())
        return QStringLiteral("Zestaw nr %1").arg(number);
    return QStringLiteral("Zestaw nr %1 \u2013 %2").arg(number).arg(setName);
}

QStringList PictureData::ScanSetFiles(const QString& folder)
{
    QStringList names = scanSetFileNames(folder);
    for (QString& name : names) {
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot >= 0)
            name.truncate(dot);
    }
    return names;
}

QString PictureData::setArchivePath(int index) const
{
    if (index < 0 || index >= SetFiles.size())
        return {};
    // The listed name opens the file whatever the letter case of its
    // extension; a list made without the scan falls back to ".dat".
    if (index < m_setPaths.size())
        return m_setPaths.at(index);
    if (index < m_setFileNames.size())
        return DataFolder + m_setFileNames.at(index);
    return DataFolder + SetFiles.at(index) + QStringLiteral(".dat");
}

QString PictureData::unusableSetText() const
{
    if (TextCount > 0)
        return {};
    if (!m_folderProblem.isEmpty())
        return unreadableDataFolderText(m_folderProblem);
    const int current = m_settings ? m_settings->SetIndex : -1;
    if (SetCount == 0 || current < 0 || current >= SetCount)
        return NoPictureSetText;
    const QString file = QFileInfo(setArchivePath(current)).fileName();
    if (m_questionsOnly)
        return questionsOnlySetText(file);
    return m_emptyCaptions ? emptyCaptionsText(file) : unreadableCaptionsText(file);
}

QString PictureData::naturalistArchivePath() const
{
    return m_programDir + QStringLiteral("/Varia/Mens.dat");
}

Status PictureData::OpenPictureData(const QString& programDir, Settings& settings, SettingsStore& store,
                                    MessageBoxes& boxes, QStringList& chooserItems)
{
    m_programDir = programDir;
    m_settings = &settings;
    m_store = &store;
    m_boxes = &boxes;
    SetArchive.Close();
    SetTexts.clear();
    TextCount = 0;
    SetQuestions.clear();
    m_emptyCaptions = false;
    m_questionsOnly = false;
    DataFolder = programDir + QStringLiteral("/Data/");
    m_folderProblem = folderListingProblem(DataFolder);
    m_setFileNames = scanSetFileNames(DataFolder);
    SetFiles = ScanSetFiles(DataFolder);
    m_setPaths.clear();
    if (!m_moreSetFolders.isEmpty())
        addMoreSetFolders();
    SetCount = int(SetFiles.size());
    Status saved = success();
    if (!m_folderProblem.isEmpty()) {
        boxes.show(unusableSetText(), kReadProblem);
    } else if (SetCount == 0) {
        boxes.show(kErrorText, QStringLiteral("Brak pliku z fotografiami"));
    } else {
        if (settings.SetIndex < 0 || settings.SetIndex >= SetCount) {
            settings.SetIndex = 0;
            // The captions load even when the write fails; the caller
            // reports the failure once the start-up is done.
            saved = store.SaveSettings();
        }
        LoadSetTexts();
    }
    if (SetCount > 1)
        for (int i = 1; i <= SetCount; ++i)
            chooserItems.append(chooserItem(i, SetFiles.at(i - 1)));
    return saved;
}

void PictureData::ClosePictureData()
{
    SetArchive.Close();
    SetTexts.clear();
    TextCount = 0;
    SetQuestions.clear();
    m_questionsOnly = false;
    SetFiles.clear();
    m_setFileNames.clear();
    m_setPaths.clear();
    SetCount = 0;
}

void PictureData::readProblem()
{
    if (m_boxes)
        m_boxes->show(kErrorText, kReadProblem);
}

bool PictureData::LoadSetTexts()
{
    const int index = m_settings ? m_settings->SetIndex : -1;
    const QString path = setArchivePath(index);
    if (path.isEmpty()) {
        readProblem();
        return false;
    }
    auto opened = SetArchive.Open(path, fmOpenRead | fmShareDenyWrite);
    const bool isArchive = opened && *opened;
    auto bytes = isArchive ? SetArchive.Extract(kTextMember) : Result<QByteArray>(Error {});
    QStringList lines = bytes ? linesFromCp1250(*bytes) : QStringList();
    // A set may hold quiz questions and no pictures: no caption file, or
    // one without a line, beside a question file that has lines.
    QStringList questionLines;
    if (isArchive && SetArchive.Contains(QuestionsMember))
        if (auto questions = SetArchive.Extract(QuestionsMember))
            questionLines = linesFromCp1250(*questions);
    const bool noCaptions = isArchive && (!SetArchive.Contains(kTextMember) || (bytes && lines.isEmpty()));
    const bool questionsOnly = noCaptions && !questionLines.isEmpty();
    // A caption file without a line names no picture: such a set is of no
    // more use than one whose captions can't be read.
    m_emptyCaptions = bytes && lines.isEmpty();
    if (lines.isEmpty() && !questionsOnly) {
        readProblem();
        return false;
    }
    SetTexts = std::move(lines);
    TextCount = int(SetTexts.size());
    SetQuestions = usableQuestionRecords(questionLines);
    m_questionsOnly = questionsOnly;
    return true;
}

QString PictureData::currentSetName() const
{
    const QString path = setArchivePath(m_settings ? m_settings->SetIndex : -1);
    return path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
}

Status PictureData::loadArchiveBitmap(const QString& member, QImage& bitmap, PictureFit fit)
{
    auto bytes = SetArchive.Extract(member);
    if (!bytes)
        return bytes.error();
    // A set picture is decoded scaled down inside libjpeg-turbo when it is
    // larger than the games need, so that an oversized one costs little
    // memory, and then brought to the games' size.
    auto image = fit == PictureFit::SetPicture ? decodeJpegScaled(*bytes, kSetPictureSize) : decodeJpeg(*bytes);
    if (!image)
        return Error { QStringLiteral("%1: %2").arg(member, image.error().message) };
    bitmap = fit == PictureFit::SetPicture ? fitSetPicture(std::move(*image)) : std::move(*image);
    return success();
}

Status PictureData::LoadSetPicture(int N, QImage& SetPicture)
{
    const QString path = setArchivePath(m_settings ? m_settings->SetIndex : -1);
    if (path.isEmpty())
        return Error { QStringLiteral("Brak zestawu fotografii") };
    auto opened = SetArchive.Open(path, fmOpenRead | fmShareDenyWrite);
    if (!opened)
        return opened.error();
    if (!*opened)
        return Error { QStringLiteral("%1: to nie jest archiwum").arg(path) };
    if (Status s = loadArchiveBitmap(QStringLiteral("Im%1.jpg").arg(N), SetPicture, PictureFit::SetPicture); !s)
        return s;
    if (m_waits) {
        m_waits->processPendingMessages();
        m_waits->pause(10, HeldInput::Delivered);
    }
    return success();
}

std::optional<QStringList> PictureData::LoadNaturalistText(const QString& member)
{
    auto opened = SetArchive.Open(naturalistArchivePath(), fmOpenRead | fmShareDenyWrite);
    if (!opened || !*opened) {
        readProblem();
        return std::nullopt;
    }
    auto bytes = SetArchive.Extract(member);
    if (!bytes) {
        readProblem();
        return std::nullopt;
    }
    return linesFromCp1250(*bytes);
}

Status PictureData::LoadNaturalistPhoto(const QString& member, QImage& bitmap)
{
    const QString path = naturalistArchivePath();
    auto opened = SetArchive.Open(path, fmOpenRead | fmShareDenyWrite);
    if (!opened)
        return opened.error();
    if (!*opened)
        return Error { QStringLiteral("%1: to nie jest archiwum").arg(path) };
    return loadArchiveBitmap(member, bitmap, PictureFit::AsItIs);
}

} // namespace lumora
