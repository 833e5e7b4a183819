// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop's speech service through Qt's text-to-speech module (engine
// "speechd", that is speech-dispatcher with whatever Polish voice it has,
// espeak-ng on Debian). Everything that talks to the service runs on a
// thread of its own: connecting, listing voices and handing over texts can
// block on a service that hangs, and the window must never wait for it.
// Watchdogs on the window's side end a reading that does not begin or
// does not end in good time, so that nothing waits for speech for long.
//
//   QtSpeech speech;
//   reading.setSpeech(&speech);
//   speech.start(); // when speech is first wanted: reached on its thread

#include "services/Speech.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QThread;

namespace lumora::ui {

class SpeechWorker;

class QtSpeech final : public QObject, public Speech {
    Q_OBJECT
public:
    explicit QtSpeech(QObject* parent = nullptr);
    ~QtSpeech() override;

    // Starts the speech thread, which reaches the service and chooses a
    // Polish voice; later calls do nothing.
    void start();
    bool started() const { return m_thread != nullptr; }

    SpeechState state() const override { return m_state; }
    void say(const QString& text, Ended ended) override;
    void stop() override;
    void setStateHandler(std::function<void()> changed) override { m_stateChanged = std::move(changed); }

    // For the benchmark: called with the milliseconds from say() until the
    // service had taken the text.
    void setHandOverHandler(std::function<void(double ms)> handler) { m_handedOver = std::move(handler); }

    // How long a reading may take to begin, and to reach its end per
    // character of its text (plus a few seconds), before it counts as failed.
    static constexpr int BeginTimeoutMs = 3000;
    static constexpr int StartTimeoutMs = 8000;
    static int endTimeoutMs(qsizetype characters) { return 5000 + int(characters) * 120; }

private:
    void setState(SpeechState s);
    void workerState(int s);
    void begun(quint64 serial);
    void workerEnded(quint64 serial, bool finished);
    void endReading(SpeechEnd how);

    QThread* m_thread = nullptr;
    SpeechWorker* m_worker = nullptr;
    SpeechState m_state = SpeechState::Starting;
    std::function<void()> m_stateChanged;
    std::function<void(double)> m_handedOver;

    quint64 m_serial = 0; // the reading under way, 0 when none
    Ended m_ended;
    qsizetype m_length = 0;
    QElapsedTimer m_since;
    QTimer m_startWatch;
    QTimer m_beginWatch;
    QTimer m_endWatch;
};

} // namespace lumora::ui
