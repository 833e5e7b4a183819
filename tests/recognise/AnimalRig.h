// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the recognition game's rules share: a screen that keeps
// what the window would show, the game over the fixture set, and checks on
// its tiles.

#include "activities/recognise/AnimalCover.h"
#include "activities/recognise/AnimalGame.h"
#include "activities/puzzle/PictureChoice.h"
#include "data/Random.h"
#include "puzzle/PictureFixture.h"
#include "support/Fakes.h"

#include <QtTest>
#include <optional>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
namespace gz = lumora::gdzie;

namespace lumora::test {

struct RecordingAnimalScreen final : AnimalScreen {
    std::optional<QString> Nazwa, NazwaEdit, NrEdit;
    std::optional<bool> Nastepny, NrBut;
    std::optional<int> Postep;
    int focused = 0;
    int calls = 0;

    void setNazwa(const QString& t) override { Nazwa = t; ++calls; }
    void setNazwaEdit(const QString& t) override { NazwaEdit = t; ++calls; }
    void focusNazwaEdit() override { ++focused; ++calls; }
    void setNrEdit(const QString& t) override { NrEdit = t; ++calls; }
    void setNastepnyEnabled(bool e) override { Nastepny = e; ++calls; }
    void setNrButEnabled(bool e) override { NrBut = e; ++calls; }
    void setPostep(int p) override { Postep = p; ++calls; }
    void coverChanged(const QRect&) override { ++calls; }
};

using Rig = GameRig<RecordingAnimalScreen, AnimalGame>;

inline QSet<int> startTiles(const AnimalGame& game)
{
    QSet<int> tiles;
    for (int i = 1; i <= 6; ++i)
        tiles.insert(game.StartTiles(i));
    return tiles;
}

inline bool showsTile(const AnimalGame& game, const QImage& picture, int tile)
{
    return game.cover().copy(gz::tileOnCover(tile))
        == picture.convertToFormat(QImage::Format_RGB32).copy(gz::tileInPicture(tile));
}

inline bool isGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != gz::CoverGrey)
                return false;
        }
    }
    return true;
}

// Clicks the middle of tile t.
inline void clickTile(AnimalGame& game, int tile)
{
    const QPoint c = gz::tileOnCover(tile).center();
    game.Rys1Click(c.x(), c.y());
}

// A tile that did not start uncovered.
inline int coveredTile(const AnimalGame& game)
{
    int t = 0;
    while (startTiles(game).contains(t))
        ++t;
    return t;
}

} // namespace lumora::test
