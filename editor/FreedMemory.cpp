// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreedMemory.h"

#include <cstdlib> // defines __GLIBC__ where it is the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumora::editor {

void returnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    // A fixed threshold also stops glibc from raising it after the first
    // large block is freed, which is what keeps the decode buffers in the
    // heaps. Blocks from 256 KiB up (a decoded photo's rows, a file read
    // whole) are mapped on their own and unmapped when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace lumora::editor
