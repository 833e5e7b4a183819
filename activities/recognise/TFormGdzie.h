// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The recognition window: the covered picture, the gauge of points left, the
// answer box and the picture buttons. The handlers forward to AnimalGame,
// which tells the window what to show through AnimalScreen.

#include "activities/recognise/AnimalGame.h"
#include "activities/puzzle/ProgramPictures.h"
#include "ui/Form.h"

namespace lumora {

namespace ui {
class Announcer;
class ColorButton;
class Edit;
class Gauge;
class ImageControl;
class Label;
class Panel;
}

class TFormGdzie : public ui::Form, private AnimalScreen {
    Q_OBJECT
public:
    // The program's picture set and services.
    explicit TFormGdzie(QWidget* parent = nullptr);
    // Everything given, for tests.
    TFormGdzie(QWidget* parent, PictureSource& pictures, QImage& SetPicture, Random& random,
        const Services& services);

    const AnimalGame& game() const { return m_game; }

    ui::Panel* Panel1;
    ui::ImageControl* ImTlo;
    ui::Panel* PPuzel;
    ui::ImageControl* Rys1;
    ui::Gauge* Postep;
    ui::Label* Nazwa;
    ui::Edit* NazwaEdit;
    ui::ColorButton* Sprawdz;
    ui::Edit* NrEdit;
    ui::ColorButton* NrBut;
    ui::ColorButton* Nastepny;
    // What the window says to a screen reader.
    ui::Announcer* speech = nullptr;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void NastepnyClick();
    void NrButClick();
    void SprawdzClick();
    void Rys1Click(int x, int y);
    // Enter in the answer box checks the answer.
    void NazwaEditEnter();
    // Return or Space on the cover: a click on the tile under the cursor;
    // the keyboard stays on the cover.
    void Rys1KeyUncover(int tile);
    // A letter typed on the cover goes on into the answer box.
    void Rys1Typed(QKeyEvent* e);

    // AnimalScreen
    void setNazwa(const QString& text) override;
    void setNazwaEdit(const QString& text) override;
    void focusNazwaEdit() override;
    void setNrEdit(const QString& text) override;
    void setNastepnyEnabled(bool enabled) override;
    void setNrButEnabled(bool enabled) override;
    void setPostep(int progress) override;
    void coverChanged(const QRect& rect) override;

    ProgramPictures m_programPictures;
    AnimalGame m_game;
};

} // namespace lumora
