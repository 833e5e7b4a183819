// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Camera photos are decoded on many threads at once (the import, the
// working views, the pictures for the pupils), each into buffers of several
// megabytes. The C library keeps such buffers for later once they are
// freed, in a heap of every thread that used them, so the editor's memory
// would grow with every photo shown though it holds only a few of them.
// Called once at the start, before any thread runs: large blocks go back to
// the system as soon as they are freed.

namespace lumora::editor {

void returnLargeBlocksWhenFreed();

} // namespace lumora::editor
