// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WaveFile.h"

#include <QtEndian>

namespace lumora::ui {

namespace {
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
} // namespace

Result<WaveSound> parseWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return Error { QStringLiteral("Not a RIFF WAVE file") };
    WaveSound w;
    bool haveFormat = false, haveData = false;
    qsizetype pos = 12;
    const char* d = bytes.constData();
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = le32(d + pos + 4);
        const qsizetype body = pos + 8;
        if (size > quint32(bytes.size() - body))
            return Error { QStringLiteral("Chunk %1 runs past the end").arg(QString::fromLatin1(id)) };
        if (id == "fmt ") {
            if (size < 16)
                return Error { QStringLiteral("Format chunk too short") };
            if (le16(d + body) != 1)
                return Error { QStringLiteral("Not PCM") };
            w.channels = le16(d + body + 2);
            w.sampleRate = int(le32(d + body + 4));
            w.bitsPerSample = le16(d + body + 14);
            haveFormat = true;
        } else if (id == "data") {
            w.samples = bytes.mid(body, size);
            haveData = true;
        }
        pos = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData)
        return Error { QStringLiteral("Missing format or data chunk") };
    if (w.channels < 1 || w.channels > 2 || (w.bitsPerSample != 8 && w.bitsPerSample != 16)
        || w.sampleRate < 1000 || w.sampleRate > 192000)
        return Error { QStringLiteral("Unsupported PCM format") };
    w.samples.truncate(qsizetype(w.frames()) * w.frameBytes());
    return w;
}

} // namespace lumora::ui
