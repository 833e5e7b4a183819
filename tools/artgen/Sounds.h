// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two short sounds of the program, as mono 8-bit 11025 Hz WAVE files.

#include <QByteArray>

namespace artgen {

inline constexpr int kSampleRate = 11025;

QByteArray plumSound(); // a rising three-note chime, 1470 samples
QByteArray plimSound(); // a short falling tone, 906 samples

// Wraps unsigned 8-bit mono samples in a RIFF WAVE header.
QByteArray waveFile(const QByteArray &samples);

} // namespace artgen
