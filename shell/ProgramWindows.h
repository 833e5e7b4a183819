// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The nine windows of the program, created once in a fixed order (the main
// window first, so that it is the application's main window) and kept
// until the process ends.

#include "shell/ShellData.h"
#include "services/Services.h"

namespace lumora {
class TForm2;
class TFormPuz;
class TFormGdzie;
class TFOdkrywcy;
class TFmapy;
}

namespace lumora::shell {

class TForm1;
class TFAutor;
class TFWyborZestawu;
class TFUstawienia;

struct ProgramWindows {
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TFormPuz* FormPuz = nullptr;
    TFormGdzie* FormGdzie = nullptr;
    TFOdkrywcy* FOdkrywcy = nullptr;
    TFmapy* Fmapy = nullptr;
    TFAutor* FAutor = nullptr;
    TFWyborZestawu* FWyborZestawu = nullptr;
    TFUstawienia* FUstawienia = nullptr;
};

// Creates the nine windows and connects the main window to the others.
// The caller owns Form1 (the others are its children or owned by it).
ProgramWindows createWindows(const Services& services, ShellData* data);

} // namespace lumora::shell
