// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's speech service as the program sees it: say a text, stop,
// and hear back when a reading has ended. The program passes the real one
// (ui/QtSpeech.h), tests a recording fake.

#include <QString>
#include <functional>

namespace lumora {

// How a reading ended.
enum class SpeechEnd { Finished, Failed };

// Whether the service can read, and if not, why.
enum class SpeechState {
    Starting, // being reached; nothing is read yet
    Ready, // a Polish voice answers
    NoService, // no speech service could be reached
    NoPolishVoice, // the service has no Polish voice
    NotResponding, // the service was reached but does not answer
};

class Speech {
public:
    using Ended = std::function<void(SpeechEnd)>;
    virtual ~Speech() = default;

    virtual SpeechState state() const = 0;
    // Starts reading text, cutting short any reading before it, whose ended
    // handler is then never called. `ended` is called once, later and never
    // inside say, when this reading has finished or failed.
    virtual void say(const QString& text, Ended ended) = 0;
    // Cuts the reading short; its ended handler is not called.
    virtual void stop() = 0;
    // Called whenever state() changes.
    virtual void setStateHandler(std::function<void()> changed) = 0;
};

} // namespace lumora
