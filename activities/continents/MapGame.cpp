// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/continents/MapGame.h"

#include "services/ReadAloud.h"
#include "data/CaptionLine.h"
#include "data/SetMessages.h"

#include <utility>

namespace lumora {

namespace {

constexpr int MaxDescription = 300;
constexpr int CodeLength = 11;
constexpr int CaptionStart = 12; // the code and one separator come first

} // namespace

const QString MapGame::Prompt = QStringLiteral("Wybierz \"Następny\"");
const QString MapGame::Right = QStringLiteral("DOSKONALE");
const QString MapGame::Wrong = QStringLiteral("NIESTETY, BŁĘDNIE");
const QString MapGame::WholeEarthRule = QStringLiteral(
    "Ludzie hodują to zwierzę na całym świecie: zaznacz tylko „Lądy całej Ziemi”, bez Polski i kontynentów.");

const std::array<RegionInfo, RegionCount>& regions()
{
    static const std::array<RegionInfo, RegionCount> table { {
        { "L3", 398, 112, 49, 49, 394, 107, 58, 58, QStringLiteral("Azja") },
        { "L5", 16, 112, 49, 49, 12, 107, 58, 58, QStringLiteral("Antarktyda") },
        { "L7", 16, 184, 49, 49, 12, 179, 58, 58, QStringLiteral("Ameryka Północna") },
        { "L8", 16, 256, 49, 49, 12, 251, 58, 58, QStringLiteral("Ameryka Południowa") },
        { "L1", 398, 40, 49, 49, 394, 35, 58, 58, QStringLiteral("Afryka") },
        { "L4", 16, 40, 49, 49, 12, 35, 58, 58, QStringLiteral("Europa") },
        { "L6", 398, 184, 49, 49, 394, 179, 58, 58, QStringLiteral("Australia") },
        { "L9", 88, 256, 49, 49, 84, 251, 58, 58, QStringLiteral("Arktyka") },
        { "L14", 398, 256, 49, 49, 394, 251, 58, 58, QStringLiteral("Polska") },
        { "L12", 278, 256, 99, 49, 274, 251, 106, 58, QStringLiteral("Lądy całej Ziemi") },
        { "L11", 158, 256, 99, 49, 154, 251, 108, 58, QStringLiteral("Morza i oceany") },
    } };
    return table;
}

MapGame::MapGame(Services services, NumberSource drawPictureNumber)
    : m_services(services)
    , m_drawPictureNumber(std::move(drawPictureNumber))
{
}

void MapGame::FormShow()
{
    m_screen.sprawdzEnabled = false;
    m_screen.MText.clear();
    m_screen.descriptionVisible = false;
    HideRegionFrames();
    RegionsOpen = false;
    m_screen.Podpis = Prompt;
    m_screen.nastepnyEnabled = true;
    m_services.reading->setAgainText(Prompt);
}

// A line shorter than the code and its separator records no region and is
// shown whole. The name is read as in every other activity (captionName).
MapGame::MapLine MapGame::SplitMapLine(const QString& line)
{
    MapLine out;
    if (line.size() < CaptionStart) {
        out.name = line.trimmed();
        out.text = out.name.left(MaxDescription);
        return out;
    }
    out.RegionCode = line.left(CodeLength);
    const QString caption = line.mid(CaptionStart);
    out.name = captionName(caption);
    out.text = caption.left(MaxDescription);
    return out;
}

Result<int> MapGame::BeginTurn(const QStringList& SetTexts)
{
    if (SetTexts.isEmpty())
        return Error { NoPictureSetText };
    m_screen.descriptionVisible = false;
    HideRegionFrames();
    ClearRegions();
    int n = m_drawPictureNumber();
    if (n < 1 || n > SetTexts.size())
        n = 1; // the draw never names a picture the set doesn't have
    MapPictureNumber = n;
    const MapLine split = SplitMapLine(SetTexts.at(n - 1));
    MapAnimalName = split.name;
    MapAnimalText = split.text;
    MapAnimalDescription = splitCaptionLine(SetTexts.at(n - 1)).description;
    ReadRegionCode(split.RegionCode);
    return n;
}

void MapGame::FinishTurn()
{
    m_screen.Podpis = MapAnimalName;
    m_screen.MText = MapAnimalText;
    m_services.reading->announce(MapAnimalName);
    RegionsOpen = true;
    m_results.start(m_services);
    m_screen.nastepnyEnabled = false;
    m_screen.sprawdzEnabled = true;
}

void MapGame::HideRegionFrames()
{
    for (int i = 1; i <= RegionCount; ++i)
        m_screen.frames[i].visible = false;
}

void MapGame::ClearRegions()
{
    Chosen.fill(false);
    LivesIn.fill(false);
}

void MapGame::ReadRegionCode(const QString& code)
{
    for (int i = 1; i <= RegionCount; ++i)
        LivesIn[i] = i <= code.size() && code.at(i - 1) == QLatin1Char('1');
}

void MapGame::ToggleRegion(int region)
{
    if (!RegionsOpen || region < 1 || region > RegionCount)
        return;
    RegionFrame& frame = m_screen.frames[region];
    if (Chosen[region]) {
        Chosen[region] = false;
        frame.visible = false;
    } else {
        frame.colour = Qt::white;
        frame.visible = true;
        Chosen[region] = true;
    }
}

void MapGame::SprawdzClick()
{
    if (!m_screen.sprawdzEnabled)
        return;
    RegionsOpen = false;
    bool right = true;
    for (int i = 1; i <= RegionCount && right; ++i)
        right = Chosen[i] == LivesIn[i];
    if (right) {
        m_screen.Podpis = Right;
        m_services.sound->play(Sound::Plum, SoundMode::Async);
    } else {
        m_screen.Podpis = Wrong;
        m_services.sound->play(Sound::Plim, SoundMode::Async);
        m_screen.descriptionVisible = true;
        MarkRegions();
    }
    m_screen.nastepnyEnabled = true;
    m_screen.sprawdzEnabled = false;
    recordResult(right);
    const bool rule = !right && livesOnlyOnTheWholeEarth();
    // The rule comes first, where it is seen without scrolling the memo.
    m_screen.MText = rule ? WholeEarthRule + QStringLiteral("\n") + MapAnimalText : MapAnimalText;
    const QString verdict = m_screen.Podpis + QLatin1Char('.');
    const QString description = rule ? QStringList { WholeEarthRule, MapAnimalDescription }.join(u' ').trimmed() : MapAnimalDescription;
    m_services.reading->announce(description.isEmpty() ? verdict : verdict + QLatin1Char(' ') + description);
}

bool MapGame::livesOnlyOnTheWholeEarth() const
{
    if (!LivesIn[WholeEarth])
        return false;
    for (int i = 1; i < WholeEarth; ++i)
        if (LivesIn[i])
            return false;
    return true;
}

void MapGame::recordResult(bool right)
{
    ResultRecord r = m_results.finish(m_services, MapAnimalName, right);
    for (int i = 1; i <= RegionCount; ++i) {
        if (Chosen[i] && !LivesIn[i])
            r.regionsWrong.append(regions()[size_t(i - 1)].name);
        else if (!Chosen[i] && LivesIn[i])
            r.regionsMissed.append(regions()[size_t(i - 1)].name);
    }
    m_results.record(m_services, std::move(r));
}

// Red for a mark where the animal doesn't live, yellow for a region it lives
// in that was not marked; right marks stay white.
void MapGame::MarkRegions()
{
    for (int i = 1; i <= RegionCount; ++i) {
        RegionFrame& frame = m_screen.frames[i];
        if (Chosen[i] && !LivesIn[i]) {
            frame.colour = Qt::red;
        } else if (LivesIn[i] && !Chosen[i]) {
            frame.colour = Qt::yellow;
            frame.visible = true;
        }
    }
}

} // namespace lumora
