// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The continents window: a picture of the current set with the animal's
// name above it, eleven region tiles the pupil marks, "Sprawdź" for the
// verdict and "Następny" for the next picture. The rules live in MapGame;
// this class keeps the controls and copies the game's screen onto them.
//
//   auto* Fmapy = new TFmapy(mainWindow);
//   Fmapy->showForm(); // the collage and the prompt to press "Następny"

#include "activities/continents/MapGame.h"
#include "data/Result.h"
#include "ui/Form.h"

#include <QImage>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace lumora::ui {
class Announcer;
class ColorButton;
class ImageControl;
class Label;
class Memo;
class Panel;
}

namespace lumora {

class ClrBevel;
class Random;

// What the window reads from the current picture set.
struct MapPictures {
    std::function<QStringList()> SetTexts;
    // Decodes picture N of the set and gives it back.
    std::function<Result<QImage>(int N)> LoadSetPicture;
    // Why the set names no picture, in the words every game uses; when not
    // given, the words for no set at all.
    std::function<QString()> UnusableSetText;
};

class TFmapy : public ui::Form {
    Q_OBJECT
public:
    // The program's services, random generator and picture set; pictures
    // are loaded into the program's SetPicture.
    explicit TFmapy(QWidget* parent = nullptr);
    // For tests: a set and services of their own.
    TFmapy(QWidget* parent, Services services, Random& random, MapPictures pictures);
    ~TFmapy() override;

    const MapGame& game() const { return *m_game; }

    // Lines of the memo as the pupil sees them, wrapped at its width; a
    // scroll bar appears from this many lines on.
    static constexpr int ScrollBarFromLines = 5;
    int displayedLines() const;

    ui::ImageControl* ImTlo = nullptr;
    std::array<ClrBevel*, RegionCount + 1> RegionFrames {}; // Clb1..Clb11, index 1..11
    std::array<ui::Label*, RegionCount + 1> RegionAreas {}; // the click areas by region number
    ui::Label* Podpis = nullptr;
    ui::ColorButton* Sprawdz = nullptr;
    ui::ColorButton* Nastepny = nullptr;
    ui::Panel* Ozwierzu = nullptr;
    ui::ImageControl* ImText = nullptr;
    ui::Memo* MText = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::ImageControl* Rysunek = nullptr;
    // What the window says to a screen reader.
    ui::Announcer* speech = nullptr;

    // The region tiles in their Tab order: down the left column, along the
    // bottom, up the right column.
    QList<QWidget*> tileOrder() const;

protected:
    void FormShow() override;
    // The arrow keys go among the region tiles; Return judges the marks.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void createControls();
    void NastepnyClick();
    void SprawdzClick();
    void RegionClick(int region);
    void showScreen();
    void showDescription(const QString& text);

    std::unique_ptr<MapGame> m_game;
    Random& m_random;
    MapPictures m_pictures;
    QString m_description;
    bool m_turnStarting = false;
};

} // namespace lumora
