// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real platform services: message boxes, waits and sounds.

#include "data/ResultsRecorder.h"
#include "services/ReadAloud.h"
#include "services/Services.h"
#include "ui/WaveFile.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#ifdef Q_OS_WIN
#include "ui/WindowsDesktop.h"
#endif

namespace lumora::ui {

// A modal box with one OK button and the given title.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& title) override;
};

// processPendingMessages lets pending events run once. pause(ms) runs a
// local event loop for ms milliseconds: windows keep painting and timers
// keep running, while the pupil's clicks and keys are held back and
// delivered when the pause has ended (mouse moves are dropped), or dropped
// altogether. A held click goes to the control that was under the pointer
// when it was made, or nowhere if that control is hidden or disabled by
// then. Dropping keeps the releases of keys and buttons pressed before the
// pause, so that nothing is left down.
class QtWaits final : public Waits {
public:
    void processPendingMessages() override;
    void pause(int ms, HeldInput input) override;
};

// One playback device for PCM samples. The sound worker opens it for each
// sound and closes it afterwards.
class PcmOutput {
public:
    virtual ~PcmOutput() = default;
    // False when there is no device: the sound is skipped.
    virtual bool open(const WaveSound& format) = 0;
    // Blocks until the frames are queued; false on an error that ends the sound.
    virtual bool write(const char* data, int frames) = 0;
    // Frames queued but not yet heard.
    virtual int pendingFrames() = 0;
    // Stops at once, dropping what is queued.
    virtual void stop() = 0;
    virtual void close() = 0;
};

// ALSA's default device; an output that never opens when ALSA is missing.
std::unique_ptr<PcmOutput> makeSystemOutput();

// The file of a sound ("Plum.wav", "Plim.wav") in the folder, the name
// matched ignoring case; empty when there is none.
QString findSoundFile(const QString& folder, Sound sound);

// Plays "Plum" and "Plim" from WAVE resources found in a folder (the
// program's own resources by default), the name matched ignoring case.
// A worker thread feeds the device; a new request stops a sound still
// playing. Without a device or without the resource it stays silent.
class ResourceSoundPlayer final : public SoundPlayer {
public:
    using OutputFactory = std::function<std::unique_ptr<PcmOutput>()>;
    explicit ResourceSoundPlayer(OutputFactory factory = makeSystemOutput,
        QString folder = QStringLiteral(":/res"));
    ~ResourceSoundPlayer() override;

    void play(Sound sound, SoundMode mode) override;

    // The file name of a sound in the folder, matched ignoring case; empty
    // when there is none.
    QString findSound(Sound sound) const;

private:
    struct Worker;
    std::shared_ptr<const WaveSound> load(Sound sound);

    QString m_folder;
    QHash<int, std::shared_ptr<const WaveSound>> m_cache;
    OutputFactory m_factory;
    std::unique_ptr<Worker> m_worker;
};

// The services the program passes to its windows.
struct QtServices {
    QtMessageBoxes boxes;
    QtWaits waits;
#ifdef Q_OS_WIN
    WindowsSoundPlayer sound;
#else
    ResourceSoundPlayer sound;
#endif
    // The speech service is made after start-up (ui/QtSpeech.h) and handed
    // to it then.
    ReadAloud reading;
    // Configured at start-up, once the program folder is known.
    ResultsRecorder results;
    Services services() { return { &sound, &boxes, &waits, &reading, &results }; }
};

} // namespace lumora::ui
