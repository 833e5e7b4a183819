// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorActions.h"

namespace lumora::editor {

// Builds the list of the editor's commands, one row for each, with the texts, shortcuts and hints
// a window needs to offer them. It holds no handlers and no state: each call returns a fresh list,
// while the texts are string literals that outlive it. The name is the key by which a handler is
// found, so changing one here means changing it wherever it is looked up.
QList<ActionRow> actionTable()
{
    // An ampersand marks the letter that works with Alt. The menu's text is repeated in each of
    // its rows, so renaming a menu means changing them all alike. The texts hold Polish letters in
    // plain char strings and need decoding as UTF-8. A row may have several shortcuts, as redo
    // does, or none, as results does.
    return {
        { "new", "&Plik", "&Nowy zestaw", { QKeySequence::New }, "Zacznij nowy, pusty zestaw obrazków", true },
        { "open", "&Plik", "&Otwórz zestaw…", { QKeySequence::Open }, "Otwórz zestaw, który czyta Lumora (plik .dat)", true },
        { "save", "&Plik", "&Zapisz", { QKeySequence::Save }, "Zapisz zestaw w jego pliku", true },
        { "saveAs", "&Plik", "Zapisz &jako…", { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) },
            "Zapisz zestaw w nowym pliku", false },
        { "saveProgram", "&Plik", "Zapisz w &folderze programu", { QKeySequence(Qt::CTRL | Qt::Key_L) },
            "Zapisz zestaw tam, gdzie Lumora szuka zestawów; przy następnym uruchomieniu będzie w Ctrl+L", true },
        { "quit", "&Plik", "Za&kończ", { QKeySequence(Qt::CTRL | Qt::Key_Q) }, "Zamknij program", false },
        { "undo", "&Edycja", "&Cofnij", { QKeySequence::Undo }, "Cofnij ostatnią zmianę", true },
        { "redo", "&Edycja", "&Ponów", { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) },
            "Ponów cofniętą zmianę", true },
        { "add", "&Edycja", "&Dodaj zdjęcia…", { QKeySequence(Qt::CTRL | Qt::Key_I), QKeySequence(Qt::Key_Insert) },
            "Dodaj zdjęcia z dysku (można wybrać wiele naraz albo przeciągnąć je do okna)", true },
        { "remove", "&Edycja", "&Usuń obrazek", { QKeySequence::Delete }, "Usuń zaznaczone obrazki z zestawu", true },
        { "replace", "&Edycja", "&Zastąp zdjęciem…", { QKeySequence(Qt::CTRL | Qt::Key_R) },
            "Wstaw inne zdjęcie w miejsce obrazka; nazwa, opis, obszary i autor zostają", false },
        { "earlier", "&Edycja", "Przesuń &wcześniej", { QKeySequence(Qt::CTRL | Qt::Key_Up) },
            "Przesuń obrazek o jedno miejsce w górę listy", false },
        { "later", "&Edycja", "Przesuń &później", { QKeySequence(Qt::CTRL | Qt::Key_Down) },
            "Przesuń obrazek o jedno miejsce w dół listy", false },
        { "results", "&Wyniki", "Wyniki &klasy…", {},
            "Zobacz w wynikach z komputerów uczniów, które pytania klasa rozwiązała źle", false },
        { "help", "Pomo&c", "&Jak zrobić zestaw", { QKeySequence::HelpContents }, "Otwórz pomoc programu Lumora", false },
    };
}

} // namespace lumora::editor
