// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/GameResults.h"
#include "data/Result.h"
#include "services/Services.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lumora {

constexpr int RegionCount = 11;

// One region of the world: its click area and the frame around it, in the
// window's coordinates, and its name (the click area's hint).
struct RegionInfo {
    const char* label; // the click area's control name
    int labelX, labelY, labelW, labelH;
    int frameX, frameY, frameW, frameH;
    QString name;
};

// Regions 1..11 in the order of the caption code.
const std::array<RegionInfo, RegionCount>& regions();

struct RegionFrame {
    bool visible = false;
    QColor colour = Qt::white;
};

// What the continents window shows; the window copies it onto its controls.
struct MapScreen {
    QString Podpis;
    bool descriptionVisible = false; // the panel Ozwierzu with MText
    QString MText;
    bool nastepnyEnabled = true;
    bool sprawdzEnabled = false;
    std::array<RegionFrame, RegionCount + 1> frames; // index 1..11
};

// The "animals on continents" game: a picture of the current set, the
// pupil marks every region where the animal lives and asks for a verdict.
//
//   MapGame game(services, [&] { return RandomPictureNumber(rng, TextCount); });
//   auto n = game.BeginTurn(SetTexts); /* load picture *n */ game.FinishTurn();
//   game.ToggleRegion(5); game.SprawdzClick();
class MapGame {
public:
    using NumberSource = std::function<int()>;

    MapGame(Services services, NumberSource drawPictureNumber);

    const MapScreen& screen() const { return m_screen; }

    void FormShow();
    // The first steps of "Następny": hides the marks, draws a picture number
    // and reads its caption line. Gives the number of the picture to load,
    // or an error (no picture set) before anything has changed.
    Result<int> BeginTurn(const QStringList& SetTexts);
    // The last steps of "Następny", once the picture is shown.
    void FinishTurn();
    void ToggleRegion(int region);
    void SprawdzClick();

    // Splits a caption line into code, name and description.
    struct MapLine {
        QString RegionCode;
        QString name;
        QString text; // at most 300 characters
    };
    static MapLine SplitMapLine(const QString& line);

    static const QString Prompt;
    static const QString Right;
    static const QString Wrong;
    // Said with a wrong verdict for an animal that people keep all over the
    // world, which lives in "Lądy całej Ziemi" and in no single region.
    static const QString WholeEarthRule;
    // The region every land of the Earth stands for.
    static constexpr int WholeEarth = 10;

    int MapPictureNumber = 0;
    QString MapAnimalName;
    QString MapAnimalText;
    QString MapAnimalDescription; // what the caption says after the name, read aloud with the verdict
    std::array<bool, RegionCount + 1> LivesIn {};
    std::array<bool, RegionCount + 1> Chosen {};
    bool RegionsOpen = false;

private:
    void HideRegionFrames();
    void ClearRegions();
    void ReadRegionCode(const QString& code);
    void MarkRegions();
    // The finished game for the teacher's results.
    void recordResult(bool right);
    bool livesOnlyOnTheWholeEarth() const;

    Services m_services;
    GameResults m_results { ResultKind::Continents, QStringLiteral("Zwierzęta na kontynentach") };
    NumberSource m_drawPictureNumber;
    MapScreen m_screen;
};

} // namespace lumora
