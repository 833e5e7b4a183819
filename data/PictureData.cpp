// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PictureData.h"

#include "data/Jpeg.h"
#include "data/Settings.h"
#include "data/TextLines.h"
#include "core/Services.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace lumora {

namespace {

const QString kErrorText = QStringLiteral("Błąd");
const QString kTextMember = QStringLiteral("Teksty.txt");

} // namespace

PictureData::PictureData(Waits* waits)
    : m_waits(waits)
{
}

QStringList PictureData::ScanSetFiles(const QString& folder)
{
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList names;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.endsWith(QLatin1String("dat"), Qt::CaseInsensitive) || entry.isDir())
            continue;
        const qsizetype dot = name.lastIndexOf(u'.');
        names.append(dot < 0 ? name : name.left(dot));
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byLetters = a.compare(b, Qt::CaseInsensitive);
        return byLetters != 0 ? byLetters < 0 : a < b;
    });
    return names;
}

QString PictureData::setArchivePath(int index) const
{
    if (index < 0 || index >= SetFiles.size())
        return {};
    return DataFolder + SetFiles.at(index) + QStringLiteral(".dat");
}

QString PictureData::naturalistArchivePath() const
{
    return m_programDir + QStringLiteral("/Varia/Mens.dat");
}

void PictureData::OpenPictureData(const QString& programDir, Settings& settings, SettingsStore& store,
                                  MessageBoxes& boxes, QStringList& chooserItems)
{
    m_programDir = programDir;
    m_settings = &settings;
    m_store = &store;
    m_boxes = &boxes;
    SetArchive.Close();
    SetTexts.clear();
    TextCount = 0;
    DataFolder = programDir + QStringLiteral("/Data/");
    SetFiles = ScanSetFiles(DataFolder);
    SetCount = int(SetFiles.size());
    if (SetCount == 0) {
        boxes.show(kErrorText, QStringLiteral("Brak pliku z fotografiami"));
    } else {
        if (settings.SetIndex < 0 || settings.SetIndex >= SetCount) {
            settings.SetIndex = 0;
            // A failed write is the store's to report; the captions load anyway.
            (void)store.SaveSettings();
        }
        LoadSetTexts();
    }
    if (SetCount > 1)
        for (int i = 1; i <= SetCount; ++i)
            chooserItems.append(QStringLiteral("Zestaw nr %1").arg(i));
}

void PictureData::ClosePictureData()
{
    SetArchive.Close();
    SetTexts.clear();
    TextCount = 0;
    SetFiles.clear();
    SetCount = 0;
}

void PictureData::readProblem()
{
    if (m_boxes)
        m_boxes->show(kErrorText, QStringLiteral("Problem z odczytem"));
}

void PictureData::LoadSetTexts()
{
    const QString path = setArchivePath(m_settings ? m_settings->SetIndex : -1);
    if (path.isEmpty())
        return readProblem();
    auto opened = SetArchive.Open(path, fmOpenReadWrite | fmShareDenyWrite);
    if (!opened || !*opened)
        return readProblem();
    auto bytes = SetArchive.Extract(kTextMember);
    if (!bytes)
        return readProblem();
    SetTexts = linesFromCp1250(*bytes);
    TextCount = int(SetTexts.size());
}

Status PictureData::loadArchiveBitmap(const QString& member, QImage& bitmap)
{
    auto bytes = SetArchive.Extract(member);
    if (!bytes)
        return bytes.error();
    auto image = decodeJpeg(*bytes);
    if (!image)
        return Error { QStringLiteral("%1: %2").arg(member, image.error().message) };
    bitmap = std::move(*image);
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
    if (Status s = loadArchiveBitmap(QStringLiteral("Im%1.jpg").arg(N), SetPicture); !s)
        return s;
    if (m_waits) {
        m_waits->processPendingMessages();
        m_waits->pause(10);
    }
    return success();
}

std::optional<QStringList> PictureData::LoadNaturalistText(const QString& member)
{
    auto opened = SetArchive.Open(naturalistArchivePath(), fmOpenReadWrite | fmShareDenyWrite);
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
    return loadArchiveBitmap(member, bitmap);
}

} // namespace lumora
