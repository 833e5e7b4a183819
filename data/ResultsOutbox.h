// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where finished series and games wait until the teacher's results folder
// takes them. Every result is first written, whole, into the user's own
// folder (fast and local, so the pupil never waits); delivery then moves
// each waiting file into the results folder, which in a lab is a network
// share that thirty computers write to at once. A file is written under a
// temporary name and renamed when whole, so no reader ever sees half of
// one, and the names are unique without any coordination. When the folder
// can't be written (the share is down, the disk is full, no rights) the
// files stay where they are and go at the next delivery.
//
//   ResultsOutbox outbox(programDir + "/Wyniki-do-wyslania");
//   outbox.store(record, resultsFileName(now, computer, random));
//   ResultsOutbox::Delivery d = outbox.deliverTo(resultsFolder);

#include "data/Result.h"
#include "data/ResultsFile.h"

#include <QString>
#include <QStringList>

namespace lumora {

class ResultsOutbox {
public:
    explicit ResultsOutbox(QString folder);

    const QString& folder() const { return m_folder; }

    // Writes the record into the outbox under the given name.
    Status store(const ResultRecord& record, const QString& fileName);

    // The files waiting, oldest name first.
    QStringList waiting() const;

    struct Delivery {
        int delivered = 0;
        int waiting = 0; // still in the outbox
        QString problem; // why the last file could not go, if one could not
    };
    // Moves every waiting file into the folder; stops at the first that
    // can't be written there (the rest would fail the same way).
    Delivery deliverTo(const QString& resultsFolder);

private:
    QString m_folder;
};

} // namespace lumora
