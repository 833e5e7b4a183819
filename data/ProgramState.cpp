// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ProgramState.h"

namespace lumora {

ProgramState& program()
{
    static ProgramState state;
    return state;
}

} // namespace lumora
