// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Program-wide state shared by the windows. Rules classes do not reach for
// it: they are given what they need, so that tests can build their own.

#include "data/Random.h"
#include "services/Services.h"
#include "shell/Activity.h"

#include <QImage>
#include <QString>

namespace lumora {

class PictureData;
struct Settings;
namespace shell {
class ActivityMenu;
}

struct ProgramState {
    // The current directory when the main window was first shown, without
    // a trailing separator; every file of the program is found under it.
    QString ProgramDir;
    // The main window's menu, which keeps the open activity.
    const shell::ActivityMenu* menu = nullptr;
    Activity currentActivity() const;
    // The picture of the current picture activity, 384 x 256, 24-bit.
    QImage SetPicture;
    Random random;
    Services services;
    Settings* settings = nullptr; // SetIndex, Tempo, Blokada
    PictureData* data = nullptr; // picture sets and loaders
};

// The one instance, set up by the shell at start-up.
ProgramState& program();

} // namespace lumora
