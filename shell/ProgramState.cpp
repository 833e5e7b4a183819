// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramState.h"

#include "shell/ActivityMenu.h"

namespace lumora {

Activity ProgramState::currentActivity() const
{
    return menu ? menu->CurrentActivity : Activity::None;
}

ProgramState& program()
{
    static ProgramState state;
    return state;
}

} // namespace lumora
