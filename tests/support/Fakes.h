// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Recording fakes of the platform services, for tests that run without a
// display or a sound device.

#include "data/ResultsFile.h"
#include "services/ReadAloud.h"
#include "services/Services.h"
#include "services/Speech.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace lumora::test {

struct RecordingSound final : SoundPlayer {
    struct Played { Sound sound; SoundMode mode; };
    QList<Played> played;
    void play(Sound sound, SoundMode mode) override { played.append({ sound, mode }); }
};

struct RecordingBoxes final : MessageBoxes {
    QList<QPair<QString, QString>> shown; // (text, title)
    std::function<void()> onShow; // lets a test look at the windows behind a box
    void show(const QString& text, const QString& title) override
    {
        shown.append({ text, title });
        if (onShow)
            onShow();
    }
};

struct RecordingWaits final : Waits {
    int processed = 0;
    QList<int> pauses;
    std::function<void()> onProcess; // lets a test act "during" a wait
    void processPendingMessages() override
    {
        ++processed;
        if (onProcess)
            onProcess();
    }
    void pause(int ms) override { pauses.append(ms); }
};

// A speech service that records what it was asked to say; a test ends the
// reading with finish() or fail(), as the real service would later.
struct RecordingSpeech final : Speech {
    SpeechState current = SpeechState::Ready;
    QStringList said;
    int stops = 0;
    Ended pending;
    std::function<void()> changed;

    SpeechState state() const override { return current; }
    void say(const QString& text, Ended ended) override
    {
        said.append(text);
        pending = std::move(ended);
    }
    void stop() override
    {
        ++stops;
        pending = {};
    }
    void setStateHandler(std::function<void()> handler) override { changed = std::move(handler); }
    void setState(SpeechState s)
    {
        current = s;
        if (changed)
            changed();
    }
    // The service reaches the end of the text it was last given.
    void finish(SpeechEnd how = SpeechEnd::Finished)
    {
        if (auto ended = std::exchange(pending, {}))
            ended(how);
    }
    bool busy() const { return bool(pending); }
};

// The teacher's results: off unless a test turns them on; what was recorded
// is kept, and the clock moves only when the test moves it.
struct RecordingResults final : ResultsLog {
    bool on = false;
    qint64 now = 0;
    QList<ResultRecord> recorded;

    bool isOn() const override { return on; }
    void record(ResultRecord result) override
    {
        if (on)
            recorded.append(std::move(result));
    }
    qint64 nowMs() const override { return now; }
};

struct FakeServices {
    RecordingSound sound;
    RecordingBoxes boxes;
    RecordingWaits waits;
    RecordingSpeech speech;
    // Switch off, as a new program folder has it: nothing is read on its own.
    ReadAloud reading { &speech };
    RecordingResults results;
    Services services() { return { &sound, &boxes, &waits, &reading, &results }; }
};

} // namespace lumora::test
