// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ProgramState.h"

namespace lumora {

ProgramState& program()
{
    static ProgramState state;
    return state;
}

} // namespace lumora
