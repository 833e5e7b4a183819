// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places where the data layer plugs into the shell.

#include "shell/ShellData.h"
#include "services/Services.h"

#include <memory>

namespace lumora::shell {

// The settings and picture sets behind the shell's windows.
std::unique_ptr<ShellData> startData(const Services& services);

// Installs the decoder of the built-in pictures for image controls.
void installPictureLoader();

} // namespace lumora::shell
