// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Times one picture game and hands its result to the teacher's results
// ("Zapisuj wyniki") when it ends, once per game whatever ends it.
//
//   GameResults results(ResultKind::Puzzle, "Puzzle");
//   results.start(services);                      // the picture is shuffled
//   results.finish(services, "LIS", true);        // the last piece is in place

#include "data/ResultsFile.h"
#include "services/Services.h"

#include <QString>

namespace lumora {

class GameResults {
public:
    GameResults(ResultKind kind, QString activity);

    void start(const Services& services);
    // The record of the game that ends now, for the caller to add what its
    // game knows (tiles, regions) before `record`.
    ResultRecord finish(const Services& services, const QString& animal, bool solved) const;
    void record(const Services& services, ResultRecord result);
    bool running() const { return m_running; }

private:
    ResultKind m_kind;
    QString m_activity;
    qint64 m_startMs = 0;
    bool m_running = false;
};

} // namespace lumora
