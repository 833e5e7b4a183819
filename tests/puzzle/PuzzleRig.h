// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of the puzzle's rules share: a screen that keeps what the
// window would show, the game over the fixture set, and clicks and checks
// on board positions.

#include "activities/puzzle/PictureChoice.h"
#include "activities/puzzle/PuzzleDrawing.h"
#include "activities/puzzle/PuzzleGame.h"
#include "data/Random.h"
#include "services/ReadAloud.h"
#include "support/Fakes.h"
#include "PictureFixture.h"

#include <QtTest>
#include <optional>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
namespace pz = lumora::puzzle;

namespace lumora::test {

// Keeps what the window would show; nullopt for what was never set.
struct RecordingPuzzleScreen final : PuzzleScreen {
    std::optional<QString> Nazwa, ZegLabel, Nr1Edit;
    std::optional<bool> pictureButtons, Zeg1, boardVisible;
    std::optional<ClockGlyph> glyph;
    std::optional<bool> bb1Enabled;
    QImage preview;
    QList<QRect> changed;
    QStringList said;
    int calls = 0;

    void setNazwa(const QString& t) override { Nazwa = t; ++calls; }
    void setZegLabel(const QString& t) override { ZegLabel = t; ++calls; }
    void setNr1Edit(const QString& t) override { Nr1Edit = t; ++calls; }
    void setPictureButtonsEnabled(bool e) override { pictureButtons = e; ++calls; }
    void setClockButton(ClockGlyph g, bool e) override { glyph = g; bb1Enabled = e; ++calls; }
    void setZeg1Enabled(bool e) override { Zeg1 = e; ++calls; }
    void setPreview(const QImage& p) override { preview = p; ++calls; }
    void setBoardVisible(bool v) override { boardVisible = v; ++calls; }
    void boardChanged(const QRect& r) override { changed.append(r); ++calls; }
    void say(const QString& sentence) override { said.append(sentence); }
};

using Rig = GameRig<RecordingPuzzleScreen, PuzzleGame>;

// A point in the middle of board position p.
inline QPoint centreOf(int p)
{
    return pz::boardSquare(p).center();
}

inline void click(PuzzleGame& game, int p)
{
    const QPoint c = centreOf(p);
    game.ImPuzzleMouseDown(c.x(), c.y());
}

// The board square of position p must hold piece q of the picture, pixel for pixel.
inline bool showsPiece(const QImage& board, int p, const QImage& picture, int q)
{
    return board.copy(pz::boardSquare(p))
        == picture.convertToFormat(QImage::Format_RGB32).copy(pz::pictureSquare(q));
}

// Puts the pieces back in order by clicking, stopping before the last swap.
// Returns the pair of positions that the last swap needs.
inline QPair<int, int> solveAllButLastSwap(PuzzleGame& game)
{
    for (int p = 1; p <= 24; ++p) {
        if (game.PuzzleBoard(p) == p)
            continue;
        int q = p + 1;
        while (game.PuzzleBoard(q) != p)
            ++q;
        // Only two pieces out of place: this swap finishes the picture.
        int wrong = 0;
        for (int k = 1; k <= 24; ++k)
            wrong += game.PuzzleBoard(k) != k;
        if (wrong == 2)
            return { p, q };
        click(game, p);
        click(game, q);
    }
    return { 0, 0 };
}

} // namespace lumora::test
