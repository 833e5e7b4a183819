// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The naturalists' reader: a list of eleven entries, the entry's title, its
// text on a white page and its portrait, which a popup menu copies to the
// clipboard. The rules live in NaturalistReader; this class keeps the
// controls and copies the reader's screen onto them.
//
//   auto* FOdkrywcy = new TFOdkrywcy(mainWindow);
//   FOdkrywcy->ListaKombo->setItemIndex(0); FOdkrywcy->showForm();

#include "activities/naturalists/NaturalistReader.h"
#include "ui/Form.h"

#include <memory>

namespace lumora::ui {
class Announcer;
class ComboList;
class ImageControl;
class Label;
class Memo;
class Panel;
class PopupMenu;
}

namespace lumora {

class TFOdkrywcy : public ui::Form {
    Q_OBJECT
public:
    // Texts and portraits from the program's naturalists' archive.
    explicit TFOdkrywcy(QWidget* parent = nullptr);
    // For tests: loaders and services of their own.
    TFOdkrywcy(QWidget* parent, Services services, NaturalistReader::Loaders loaders);
    ~TFOdkrywcy() override;

    const NaturalistReader& reader() const { return *m_reader; }

    // The plain introduction "Wstep.txt" in the current directory, in
    // Windows-1250: what the reader shows when an entry can't be read.
    static Result<QStringList> readIntroduction();

    ui::ImageControl* ImTlo = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Label* Tytul = nullptr;
    ui::ComboList* ListaKombo = nullptr;
    ui::Panel* Panel2 = nullptr;
    ui::Memo* RE = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::ImageControl* ImOdkr = nullptr;
    ui::PopupMenu* ReMenu = nullptr;
    // What the window says to a screen reader.
    ui::Announcer* speech = nullptr;

protected:
    void FormShow() override;

private:
    void createControls();
    void ListaKomboClick(int index);
    void KopiujObrazClick();
    void showScreen();
    // The entry's title and the beginning of its text, for the pupil who
    // listens; the rest is read in the text itself.
    void sayEntry();

    std::unique_ptr<NaturalistReader> m_reader;
};

} // namespace lumora
