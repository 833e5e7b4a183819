// SPDX-License-Identifier: GPL-3.0-or-later
// One pupil's computer for the results tests: records COUNT quiz series, all
// at the same second, through its own outbox into FOLDER, then waits until
// they are delivered.
//
//   results_writer OUTBOX FOLDER COMPUTER COUNT

#include "data/ResultsRecorder.h"

#include <QCoreApplication>
#include <QStringList>

using namespace lumora;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QString folder = args[2];
    ResultsRecorder recorder;
    recorder.configure(args[1], [folder] { return folder; }, args[3]);
    const QDateTime when(QDate(2027, 1, 4), QTime(10, 0, 0));
    for (int i = 0; i < args[4].toInt(); ++i) {
        ResultRecord r;
        r.kind = ResultKind::Quiz;
        r.when = when;
        r.setName = QStringLiteral("Zestaw");
        r.grade = 5;
        r.questions = { { QStringLiteral("seria %1").arg(i), QStringLiteral("a"), true, 1.0 } };
        recorder.record(r);
        if (!recorder.lastProblem().isEmpty())
            return 1;
    }
    return recorder.waitForDeliveries(30000) ? 0 : 1;
}
