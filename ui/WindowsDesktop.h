// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program asks of Windows itself, below the layer the windows use:
// the screen reader's flag and sounds through PlaySound. Built on Windows
// only; Linux has its own ways (the accessibility bus, ALSA).

#include "services/Services.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>

namespace lumora::ui {

// Whether a screen reader (NVDA, Narrator, JAWS) runs: Windows' own flag,
// SPI_GETSCREENREADER, which screen readers raise while they run.
bool screenReaderRunning();

// Plays "Plum" and "Plim" with Windows' PlaySound straight from the WAVE
// resource in memory: Sync waits for the end of the sound (as the quiz
// does), Async returns at once and cuts short a sound still playing. A
// missing resource, or a system without sound, is silent.
class WindowsSoundPlayer final : public SoundPlayer {
public:
    // PlaySound's arguments for a sound held in memory: the WAVE file's
    // bytes and the SND_ flags. The program passes PlaySoundW; the tests
    // pass a recorder.
    using PlayFunction = std::function<bool(const void* wave, unsigned flags)>;
    static bool systemPlaySound(const void* wave, unsigned flags);

    explicit WindowsSoundPlayer(PlayFunction play = systemPlaySound, QString folder = QStringLiteral(":/res"));
    ~WindowsSoundPlayer() override;

    void play(Sound sound, SoundMode mode) override;

private:
    const QByteArray& load(Sound sound);

    PlayFunction m_play;
    QString m_folder;
    // PlaySound reads an asynchronous sound from this memory while it
    // plays: the bytes stay here as long as the player.
    QHash<int, QByteArray> m_cache;
};

} // namespace lumora::ui
