// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sounds.h"

#include <QtEndian>
#include <QtMath>

#include <vector>

namespace artgen {

namespace {

// Short linear fades at both ends keep the loudspeaker from clicking.
void fadeEnds(std::vector<double> &s, int fadeIn, int fadeOut)
{
    const int n = int(s.size());
    for (int i = 0; i < fadeIn && i < n; ++i)
        s[i] *= double(i) / fadeIn;
    for (int i = 0; i < fadeOut && i < n; ++i)
        s[n - 1 - i] *= double(i) / fadeOut;
}

QByteArray toUnsigned8(const std::vector<double> &s)
{
    QByteArray out;
    out.reserve(int(s.size()));
    for (double v : s) {
        const int q = qBound(0, qRound(128.0 + 127.0 * v), 255);
        out.append(char(uchar(q)));
    }
    return out;
}

// A bell-like note: a sine with a softer octave above it, decaying.
double bell(double t, double freq, double decay)
{
    const double env = std::exp(-t * decay);
    return env * (0.75 * std::sin(2 * M_PI * freq * t) + 0.25 * std::sin(2 * M_PI * 2 * freq * t));
}

} // namespace

QByteArray plumSound()
{
    // C6, E6 and G6 struck one after another; each note rings on under the
    // next, which makes a bright rising chime.
    const int n = 1470;
    const double notes[] = {1046.5, 1318.5, 1568.0};
    const int step = 420;
    std::vector<double> s(n, 0.0);
    for (int k = 0; k < 3; ++k)
        for (int i = k * step; i < n; ++i) {
            const double t = double(i - k * step) / kSampleRate;
            s[i] += 0.45 * bell(t, notes[k], 14.0);
        }
    fadeEnds(s, 24, 180);
    return toUnsigned8(s);
}

QByteArray plimSound()
{
    // A tone gliding down from 880 Hz to 440 Hz.
    const int n = 906;
    std::vector<double> s(n, 0.0);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double freq = 880.0 * std::pow(0.5, t);
        phase += 2 * M_PI * freq / kSampleRate;
        s[i] = 0.7 * std::exp(-t * 1.6) * (0.8 * std::sin(phase) + 0.2 * std::sin(3 * phase));
    }
    fadeEnds(s, 24, 140);
    return toUnsigned8(s);
}

QByteArray waveFile(const QByteArray &samples)
{
    QByteArray out;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const quint32 dataSize = quint32(samples.size());
    out.append("RIFF", 4);
    u32(36 + dataSize + (dataSize & 1));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1);               // PCM
    u16(1);               // mono
    u32(kSampleRate);     // samples per second
    u32(kSampleRate);     // bytes per second
    u16(1);               // bytes per sample frame
    u16(8);               // bits per sample
    out.append("data", 4);
    u32(dataSize);
    out.append(samples);
    if (dataSize & 1)
        out.append(char(0)); // chunks are padded to an even length
    return out;
}

} // namespace artgen
