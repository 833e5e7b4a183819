// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The activities of the menu, by the code CurrentActivity holds. The quiz
// reads the code to choose its bank (Quiz bank A, Records bank B). Code 5
// is not used, and the help button has no code.

namespace lumora {

enum class Activity : int {
    None = 0, // only from start-up until the first click
    Quiz = 1, // "Sprawdź, ile wiesz"
    Records = 2, // "Rekordy w świecie przyrody"
    Puzzle = 3,
    Recognise = 4, // "Rozpoznaj to zwierzę"
    Naturalists = 6, // "Wielcy przyrodnicy"
    Continents = 7, // "Zwierzęta na kontynentach"
    About = 8, // "O programie"
};

} // namespace lumora
