// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Recording fakes of the platform services, for tests that run without a
// display or a sound device.

#include "core/Services.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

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

struct FakeServices {
    RecordingSound sound;
    RecordingBoxes boxes;
    RecordingWaits waits;
    Services services() { return { &sound, &boxes, &waits }; }
};

} // namespace lumora::test
