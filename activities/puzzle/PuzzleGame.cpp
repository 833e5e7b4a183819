// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/puzzle/PuzzleGame.h"

#include "services/ReadAloud.h"
#include "activities/puzzle/PictureChoice.h"
#include "activities/puzzle/PuzzleDrawing.h"
#include "data/Random.h"

#include <algorithm>
#include <utility>

namespace lumora {

using namespace puzzle;

QString clockGlyphName(ClockGlyph glyph)
{
    switch (glyph) {
    case ClockGlyph::Z1:
        return QStringLiteral("Z1");
    case ClockGlyph::Z2:
        return QStringLiteral("Z2");
    case ClockGlyph::Z3:
        return QStringLiteral("Z3");
    }
    return {};
}

namespace {
// Swaps made by a shuffle; position 24 takes part in none of them.
constexpr int ShuffleSwaps = 30;

// Seconds on the clock at the start of a game: one, two or three minutes.
// Tempo minutes, as the settings say; a value below 1 (a hand-edited
// settings file) still gives a minute, and an absurd one at most an hour,
// so that the clock always ends and never overflows.
int gameSeconds(int Tempo)
{
    return std::clamp(Tempo, 1, 60) * 60;
}

} // namespace

PuzzleGame::PuzzleGame(PuzzleScreen& screen, PictureSource& pictures, QImage& SetPicture, Random& random,
    const Services& services)
    : m_screen(screen)
    , m_pictures(pictures)
    , m_SetPicture(SetPicture)
    , m_random(random)
    , m_services(services)
{
    for (int p = 1; p <= PieceCount; ++p)
        m_PuzzleBoard[p] = p;
}

const QImage& PuzzleGame::board() const
{
    if (m_board.isNull())
        m_board = blankBoard();
    return m_board;
}

QImage& PuzzleGame::boardImage()
{
    board();
    return m_board;
}

void PuzzleGame::FormShow(int Tempo)
{
    m_PuzzleTimeLeft = gameSeconds(Tempo);
    m_PuzzleNumber = RandomPictureNumber(m_random, m_pictures.TextCount());
    m_screen.setNr1Edit(pictureNumberText(m_PuzzleNumber));
    m_screen.setBoardVisible(false);
    m_PuzzleOver = false;
    m_screen.setPictureButtonsEnabled(true);
    m_PuzzleClockOn = true;
    m_screen.setZegLabel(QString());
    m_screen.setNazwa(QString());
    m_screen.setClockButton(ClockGlyph::Z1, true);
}

void PuzzleGame::FormClose()
{
    m_screen.setZeg1Enabled(false);
}

bool PuzzleGame::haveSet()
{
    if (m_pictures.TextCount() > 0)
        return true;
    m_services.boxes->show(m_pictures.unusableSetText(), NoPictureSetTitle);
    return false;
}

Status PuzzleGame::NastepnyClick(int Tempo, int Blokada)
{
    if (!haveSet())
        return success();
    m_PuzzleNumber = RandomPictureNumber(m_random, m_pictures.TextCount());
    m_screen.setNr1Edit(pictureNumberText(m_PuzzleNumber));
    if (Status loaded = LoadPuzzle(m_PuzzleNumber); !loaded)
        return loaded;
    m_PuzzleTimeLeft = m_PuzzleSeconds = gameSeconds(Tempo);
    m_screen.setNazwa(m_PuzzleName);
    m_services.reading->announce(m_PuzzleName);
    m_PuzzleOver = false;
    m_screen.setPictureButtonsEnabled(Blokada != 1);
    m_screen.setPreview(m_SetPicture);
    if (m_PuzzleClockOn)
        m_screen.setZeg1Enabled(true);
    m_screen.setClockButton(ClockGlyph::Z3, false);
    m_screen.setBoardVisible(true);
    sayStart();
    return success();
}

void PuzzleGame::sayStart()
{
    m_screen.say(m_PuzzleName);
    m_screen.say(m_PuzzleClockOn ? QStringLiteral("Czas na ułożenie: %1 sekund").arg(m_PuzzleTimeLeft)
                                 : QStringLiteral("Bez zegara"));
}

Status PuzzleGame::NrBut1Click(const QString& nr1EditText, int Tempo, int Blokada)
{
    if (!haveSet())
        return success();
    const NumberBoxChoice choice = pictureFromNumberBox(nr1EditText, m_random, m_pictures.TextCount());
    m_PuzzleNumber = choice.number;
    if (choice.showInBox)
        m_screen.setNr1Edit(pictureNumberText(m_PuzzleNumber));
    m_PuzzleTimeLeft = m_PuzzleSeconds = gameSeconds(Tempo);
    m_PuzzleOver = false;
    if (m_PuzzleClockOn)
        m_screen.setZeg1Enabled(true);
    m_screen.setClockButton(ClockGlyph::Z3, false);
    if (Status loaded = LoadPuzzle(m_PuzzleNumber); !loaded)
        return loaded;
    m_screen.setNazwa(m_PuzzleName);
    m_services.reading->announce(m_PuzzleName);
    m_screen.setPreview(m_SetPicture);
    m_screen.setPictureButtonsEnabled(Blokada != 1);
    m_screen.setBoardVisible(true);
    sayStart();
    return success();
}

void PuzzleGame::bb1Click()
{
    m_PuzzleClockOn = !m_PuzzleClockOn;
    m_screen.setClockButton(m_PuzzleClockOn ? ClockGlyph::Z1 : ClockGlyph::Z2, true);
    m_screen.setZegLabel(QString());
}

void PuzzleGame::Zeg1Timer()
{
    --m_PuzzleTimeLeft;
    m_screen.setZegLabel(QString::number(m_PuzzleTimeLeft));
    // The time left is said at half time and ten seconds before the end,
    // never every second.
    if (m_PuzzleTimeLeft > 0 && (m_PuzzleTimeLeft * 2 == m_PuzzleSeconds || m_PuzzleTimeLeft == 10))
        m_screen.say(QStringLiteral("Zostało %1 sekund").arg(m_PuzzleTimeLeft));
    if (m_PuzzleTimeLeft > 0)
        return;
    // Time is up: the pupil sees the solved picture.
    m_services.sound->play(Sound::Plim, SoundMode::Async);
    m_screen.setZeg1Enabled(false);
    m_screen.setNazwa(QStringLiteral("NIESTETY"));
    m_screen.say(QStringLiteral("NIESTETY. Czas minął"));
    m_services.reading->announce(QStringLiteral("NIESTETY. Czas minął."));
    drawWholePicture(boardImage(), m_SetPicture);
    m_screen.boardChanged(QRect(BoardMargin, BoardMargin, Columns * PieceSize, Rows * PieceSize));
    m_screen.setClockButton(ClockGlyph::Z1, true);
    m_screen.setPictureButtonsEnabled(true);
    m_PuzzleOver = true;
    m_results.record(m_services, m_results.finish(m_services, m_PuzzleName, false));
}

void PuzzleGame::ImPuzzleMouseDown(int x, int y)
{
    if (m_PuzzleOver || positionAt(x, y) == 0)
        return;
    PickPiece(x, y);
    CheckPuzzle();
}

Status PuzzleGame::LoadPuzzle(int N)
{
    m_FirstPick = true;
    m_PuzzleName = PictureName(m_pictures.SetTexts(), N);
    if (Status loaded = m_pictures.LoadSetPicture(N, m_SetPicture); !loaded)
        return loaded;
    ShufflePuzzle();
    DrawPuzzle();
    m_results.start(m_services);
    return success();
}

void PuzzleGame::ShufflePuzzle()
{
    for (int p = 1; p <= PieceCount; ++p)
        m_PuzzleBoard[p] = p;
    m_random.reseed();
    for (int i = 0; i < ShuffleSwaps; ++i) {
        const int a = m_random.random(PieceCount - 1) + 1;
        const int b = m_random.random(PieceCount - 1) + 1;
        std::swap(m_PuzzleBoard[a], m_PuzzleBoard[b]);
    }
}

void PuzzleGame::drawPosition(int position)
{
    drawPiece(boardImage(), m_SetPicture, position, m_PuzzleBoard[position]);
    m_screen.boardChanged(boardSquare(position));
}

void PuzzleGame::DrawPuzzle()
{
    for (int p = 1; p <= PieceCount; ++p)
        drawPiece(boardImage(), m_SetPicture, p, m_PuzzleBoard[p]);
    m_screen.boardChanged(QRect(BoardMargin, BoardMargin, Columns * PieceSize, Rows * PieceSize));
}

void PuzzleGame::DrawPositions(int a, int b)
{
    drawPosition(a);
    if (b != a)
        drawPosition(b);
}

void PuzzleGame::MarkPiece(int column, int row)
{
    markPiece(boardImage(), column, row);
    m_screen.boardChanged(boardSquare(row * Columns + column + 1));
}

void PuzzleGame::PickPiece(int x, int y)
{
    const int position = positionAt(x, y);
    if (position == 0)
        return;
    if (m_FirstPick) {
        m_FirstPick = false;
        m_PickedPosition = position;
        MarkPiece(columnOf(position), rowOf(position));
        m_screen.say(QStringLiteral("Wybrany"));
        return;
    }
    m_FirstPick = true;
    m_screen.say(position == m_PickedPosition ? QStringLiteral("Odłożony") : QStringLiteral("Zamienione"));
    std::swap(m_PuzzleBoard[m_PickedPosition], m_PuzzleBoard[position]);
    DrawPositions(m_PickedPosition, position);
}

bool PuzzleGame::isSolved() const
{
    for (int p = 1; p <= PieceCount; ++p) {
        if (m_PuzzleBoard[p] != p)
            return false;
    }
    return true;
}

void PuzzleGame::CheckPuzzle()
{
    if (!isSolved())
        return;
    m_screen.setNazwa(QStringLiteral("FANTASTYCZNIE!"));
    m_screen.say(QStringLiteral("FANTASTYCZNIE! Obrazek ułożony"));
    m_services.reading->announce(QStringLiteral("FANTASTYCZNIE!"));
    m_screen.setPictureButtonsEnabled(true);
    m_screen.setZeg1Enabled(false);
    m_services.sound->play(Sound::Plum, SoundMode::Async);
    m_screen.setClockButton(m_PuzzleClockOn ? ClockGlyph::Z1 : ClockGlyph::Z2, true);
    m_PuzzleOver = true;
    m_results.record(m_services, m_results.finish(m_services, m_PuzzleName, true));
}

} // namespace lumora
