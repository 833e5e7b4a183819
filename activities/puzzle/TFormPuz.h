// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The puzzle window: the board, the preview, the clock and the picture
// buttons. The handlers forward to PuzzleGame, which tells the window what
// to show through PuzzleScreen.

#include "activities/puzzle/ProgramPictures.h"
#include "activities/puzzle/PuzzleGame.h"
#include "data/Settings.h"
#include "ui/Form.h"

#include <QImage>
#include <array>
#include <functional>

namespace lumora {

namespace ui {
class Announcer;
class ColorButton;
class Edit;
class ImageControl;
class Label;
class Panel;
class Timer;
}

class TFormPuz : public ui::Form, private PuzzleScreen {
    Q_OBJECT
public:
    // The program's picture set, settings and services.
    explicit TFormPuz(QWidget* parent = nullptr);
    // Everything given, for tests: the settings are read at every game start.
    TFormPuz(QWidget* parent, PictureSource& pictures, QImage& SetPicture, Random& random,
        const Services& services, std::function<Settings()> settings);

    const PuzzleGame& game() const { return m_game; }

    ui::ImageControl* Image2;
    ui::Label* Nazwa;
    ui::Label* ZegLabel;
    ui::Panel* Panel1;
    ui::ImageControl* Image1;
    ui::Panel* Panel2;
    ui::ImageControl* ImPuzzle;
    ui::Edit* Nr1Edit;
    ui::ColorButton* bb1;
    ui::ColorButton* NrBut1;
    ui::ColorButton* Nastepny;
    // The clock; the activity menu stops it before switching.
    ui::Timer* Zeg1;
    // What the window says to a screen reader.
    ui::Announcer* speech = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void createControls();
    void NastepnyClick();
    void NrBut1Click();
    void bb1Click();
    void Zeg1Timer();
    void ImPuzzleMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Return or Space on the board: a click on the piece under the cursor.
    void ImPuzzleKeyPick(int cell);
    QString describeCell(int cell) const;
    // A game started from the keyboard goes on on the board.
    void focusBoardAfterStart();

    // PuzzleScreen
    void setNazwa(const QString& text) override;
    void setZegLabel(const QString& text) override;
    void setNr1Edit(const QString& text) override;
    void setPictureButtonsEnabled(bool enabled) override;
    void setClockButton(ClockGlyph glyph, bool enabled) override;
    void setZeg1Enabled(bool enabled) override;
    void setPreview(const QImage& picture) override;
    void setBoardVisible(bool visible) override;
    void boardChanged(const QRect& rect) override;
    void say(const QString& sentence) override;

    ProgramPictures m_programPictures;
    std::function<Settings()> m_settings;
    std::array<QImage, 3> m_glyphs;
    PuzzleGame m_game;
};

} // namespace lumora
