// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sounds are RIFF WAVE files with uncompressed PCM. parseWave reads the
// format and the sample bytes; anything else is refused with an error.

#include "data/Result.h"

#include <QByteArray>

namespace lumora::ui {

struct WaveSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed little-endian)
    QByteArray samples; // the "data" chunk, whole frames only
    int frameBytes() const { return channels * bitsPerSample / 8; }
    int frames() const { return frameBytes() ? int(samples.size() / frameBytes()) : 0; }
};

Result<WaveSound> parseWave(const QByteArray& bytes);

} // namespace lumora::ui
