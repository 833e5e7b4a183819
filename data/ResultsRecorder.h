// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Zapisuj wyniki": keeps each finished quiz series and game for the
// teacher when the teacher gave a results folder, and does nothing when
// there is none. A result goes into the user's own outbox at once (a local
// write of a few hundred bytes) and from there, on a thread of its own, into
// the results folder, so that a network share that is slow, down or hung
// never holds up the window. Whatever could not go waits in the outbox for
// the next finished series or the next start.
//
//   ResultsRecorder recorder;
//   recorder.configure(programDir + "/Wyniki-do-wyslania", [&] { return settings.Wyniki; });
//   recorder.deliverWaiting();          // at start
//   recorder.record(series);            // when a series ends

#include "data/ResultsFile.h"
#include "services/Services.h"

#include <QString>
#include <functional>
#include <memory>
#include <random>

namespace lumora {

class ResultsRecorder final : public ResultsLog {
public:
    ResultsRecorder();
    ~ResultsRecorder() override;

    // The outbox folder and where the teacher's folder is read from (empty:
    // results are off). Until configured nothing is recorded.
    void configure(QString outboxFolder, std::function<QString()> resultsFolder, QString computer = {});

    bool isOn() const override;
    // Stores the result in the outbox (its time and computer filled in when
    // empty) and starts a delivery. The pupil never hears of a failure.
    void record(ResultRecord result) override;
    qint64 nowMs() const override;

    // Where a game's record finds the current picture set's name and the
    // checksum of its captions, when the game leaves them empty.
    void setCurrentSet(std::function<std::pair<QString, QString>()> currentSet);

    // Starts a delivery of what waits in the outbox, on the delivery thread.
    void deliverWaiting();

    // What a delivery does, on the delivery thread: by default
    // ResultsOutbox(outbox).deliverTo(folder). Tests put a slow one here.
    using Deliver = std::function<void(const QString& outbox, const QString& folder)>;
    void setDeliver(Deliver deliver);

    // Waits (for tests) until no delivery runs; false after the timeout.
    bool waitForDeliveries(int timeoutMs) const;

    // The outcome of the last local write: empty when it went well.
    QString lastProblem() const { return m_lastProblem; }

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::function<QString()> m_resultsFolder;
    std::function<std::pair<QString, QString>()> m_currentSet;
    QString m_computer;
    QString m_lastProblem;
    std::mt19937 m_random;
};

} // namespace lumora
