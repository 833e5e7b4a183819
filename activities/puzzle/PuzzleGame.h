// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the puzzle: a picture cut into 6 x 4 pieces, shuffled, and put
// back in order by swapping two pieces at a time, optionally against a clock.
// The game knows nothing of widgets: it keeps the board image and tells its
// screen (the window, or a recording fake in tests) what to show.
//
//   PuzzleGame game(screen, pictures, program().SetPicture, program().random, services);
//   game.FormShow(tempo); game.NastepnyClick(tempo, blokada); game.ImPuzzleMouseDown(70, 10);

#include "activities/GameResults.h"
#include "activities/puzzle/PictureSource.h"
#include "data/Result.h"
#include "services/Services.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

namespace lumora {

class Random;

// The glyph on the clock switch: clock on, clock off, switch locked.
enum class ClockGlyph { Z1, Z2, Z3 };
// The resource name of a glyph ("Z1", "Z2", "Z3").
QString clockGlyphName(ClockGlyph glyph);

// What the puzzle window shows; each call sets one thing.
class PuzzleScreen {
public:
    virtual ~PuzzleScreen() = default;
    virtual void setNazwa(const QString& text) = 0;
    virtual void setZegLabel(const QString& text) = 0;
    virtual void setNr1Edit(const QString& text) = 0;
    // Nastepny and NrBut1 always change together.
    virtual void setPictureButtonsEnabled(bool enabled) = 0;
    virtual void setClockButton(ClockGlyph glyph, bool enabled) = 0;
    virtual void setZeg1Enabled(bool enabled) = 0;
    // Image1 gets a copy of the picture (the preview).
    virtual void setPreview(const QImage& picture) = 0;
    // Panel1, Panel2 and the preview.
    virtual void setBoardVisible(bool visible) = 0;
    // This rectangle of the board image changed.
    virtual void boardChanged(const QRect& rect) = 0;
    // A sentence for the pupil who listens (a screen reader says it).
    virtual void say(const QString& sentence) { (void)sentence; }
};

class PuzzleGame {
public:
    PuzzleGame(PuzzleScreen& screen, PictureSource& pictures, QImage& SetPicture, Random& random,
        const Services& services);

    // Window events. The game starts return an error when the picture cannot
    // be loaded; the steps before the load stay done and the rest is skipped.
    void FormShow(int Tempo);
    void FormClose();
    Status NastepnyClick(int Tempo, int Blokada);
    Status NrBut1Click(const QString& nr1EditText, int Tempo, int Blokada);
    void bb1Click();
    void Zeg1Timer();
    void ImPuzzleMouseDown(int x, int y);

    // Board operations.
    Status LoadPuzzle(int N);
    void ShufflePuzzle();
    void DrawPuzzle();
    void DrawPositions(int a, int b);
    void MarkPiece(int column, int row);
    void PickPiece(int x, int y);
    void CheckPuzzle();

    // State.
    int PuzzleNumber() const { return m_PuzzleNumber; }
    const QString& PuzzleName() const { return m_PuzzleName; }
    // The piece at position p, 1..24.
    int PuzzleBoard(int p) const { return m_PuzzleBoard.at(p); }
    bool FirstPick() const { return m_FirstPick; }
    int PickedPosition() const { return m_PickedPosition; }
    int PuzzleTimeLeft() const { return m_PuzzleTimeLeft; }
    bool PuzzleClockOn() const { return m_PuzzleClockOn; }
    bool PuzzleOver() const { return m_PuzzleOver; }
    bool isSolved() const;
    // The board image (393 x 265) the window shows; made when first needed,
    // so that a puzzle nobody opens takes no memory for it.
    const QImage& board() const;

private:
    // True when there is a set to play with; otherwise the pupil is told so.
    bool haveSet();
    void startClockAndLock(int Blokada);
    // The picture's name and the time allowed, as a game starts.
    void sayStart();
    void drawPosition(int position);
    QImage& boardImage();

    PuzzleScreen& m_screen;
    PictureSource& m_pictures;
    QImage& m_SetPicture;
    Random& m_random;
    // Looked at on every use: the program fills its services in at start-up.
    const Services& m_services;
    mutable QImage m_board;

    int m_PuzzleNumber = 0;
    QString m_PuzzleName;
    // Indexed 1..24; entry 0 is unused.
    std::array<int, 25> m_PuzzleBoard {};
    bool m_FirstPick = true;
    int m_PickedPosition = 1;
    int m_PuzzleTimeLeft = 0;
    int m_PuzzleSeconds = 0; // the time the game started with
    bool m_PuzzleClockOn = true;
    // No game runs until a picture button starts one.
    bool m_PuzzleOver = true;
    GameResults m_results { ResultKind::Puzzle, QStringLiteral("Puzzle") };
};

} // namespace lumora
