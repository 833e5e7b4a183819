// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Header-only interfaces (below both data/ and ui/) for what the program asks of the platform: sounds,
// message boxes, waits and reading aloud. Rules classes in lumora_core take these, so that
// tests can pass recording fakes (tests/support/Fakes.h) while the program
// passes the real ones from ui/.

#include <QString>

namespace lumora {

class ReadAloud;

enum class Sound { Plum, Plim };
enum class SoundMode { Sync, Async };

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Sync returns when the sound has ended; Async returns at once and stops
    // a sound that is still playing before starting its own.
    virtual void play(Sound sound, SoundMode mode) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with one OK button.
    virtual void show(const QString& text, const QString& title) = 0;
};

class Waits {
public:
    virtual ~Waits() = default;
    // Lets pending window events (paint, input) run once.
    virtual void processPendingMessages() = 0;
    // Waits ms milliseconds; windows keep painting but the pupil's input
    // waits until the wait has ended.
    virtual void pause(int ms) = 0;
};

struct ResultRecord;

// Where finished quiz series and games go for the teacher ("Zapisuj
// wyniki"). Recording never waits on the results folder and never shows
// the pupil an error.
class ResultsLog {
public:
    virtual ~ResultsLog() = default;
    // Whether the teacher turned results on.
    virtual bool isOn() const = 0;
    // Keeps the result when results are on; does nothing otherwise.
    virtual void record(ResultRecord result) = 0;
    // A steady clock in milliseconds, for the seconds a question or a game
    // took.
    virtual qint64 nowMs() const = 0;
};

// What the program's platform layer offers; every member is always set.
struct Services {
    SoundPlayer* sound = nullptr;
    MessageBoxes* boxes = nullptr;
    Waits* waits = nullptr;
    // What is read aloud and when (services/ReadAloud.h).
    ReadAloud* reading = nullptr;
    // Finished series and games for the teacher (data/ResultsRecorder.h).
    ResultsLog* results = nullptr;
};

} // namespace lumora
