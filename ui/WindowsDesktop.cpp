// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowsDesktop.h"

#include "ui/QtServices.h"

#include <QFile>

#include <windows.h>
#include <mmsystem.h>

namespace lumora::ui {

bool screenReaderRunning()
{
    BOOL running = FALSE;
    return ::SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

bool WindowsSoundPlayer::systemPlaySound(const void* wave, unsigned flags)
{
    return ::PlaySoundW(static_cast<LPCWSTR>(wave), nullptr, flags);
}

WindowsSoundPlayer::WindowsSoundPlayer(PlayFunction play, QString folder)
    : m_play(std::move(play))
    , m_folder(std::move(folder))
{
}

WindowsSoundPlayer::~WindowsSoundPlayer()
{
    // An asynchronous sound must not go on reading the cache once it is gone.
    if (m_play)
        m_play(nullptr, SND_MEMORY);
}

const QByteArray& WindowsSoundPlayer::load(Sound sound)
{
    const int key = int(sound);
    auto found = m_cache.constFind(key);
    if (found != m_cache.constEnd())
        return *found;
    QByteArray bytes;
    const QString path = findSoundFile(m_folder, sound);
    QFile f(path);
    // Only a WAVE file Lumora can play itself goes to Windows.
    if (!path.isEmpty() && f.open(QIODevice::ReadOnly)) {
        bytes = f.readAll();
        const Result<WaveSound> parsed = parseWave(bytes);
        if (!parsed.ok() || parsed.value().frames() == 0)
            bytes.clear();
    }
    return *m_cache.insert(key, bytes);
}

void WindowsSoundPlayer::play(Sound sound, SoundMode mode)
{
    const QByteArray& wave = load(sound);
    if (wave.isEmpty() || !m_play)
        return;
    const unsigned flags = SND_MEMORY | SND_NODEFAULT | (mode == SoundMode::Sync ? SND_SYNC : SND_ASYNC);
    m_play(wave.constData(), flags);
}

} // namespace lumora::ui
