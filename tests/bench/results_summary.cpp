// SPDX-License-Identifier: GPL-3.0-or-later
// The class results' speed, for scripts/bench-results.sh:
//
//   bench_results_summary FILES RUNS
//
// writes FILES results files of ten-question series (30 pupils, many
// series each) into a fresh folder, then prints the median time of RUNS
// readings and summaries of that folder ("summary_ms"), and the median time
// a finished series takes to be recorded into a local folder
// ("record_ms"), which is all the pupil's window waits for.

#include "ClassResults.h"
#include "data/ResultsOutbox.h"
#include "data/ResultsRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumora;

namespace {

ResultRecord series(int i)
{
    ResultRecord r;
    r.kind = ResultKind::Quiz;
    r.activity = QStringLiteral("Sprawdź, ile wiesz");
    r.when = QDateTime(QDate(2027, 1, 4).addDays(i % 20), QTime(9, 0).addSecs(i));
    r.computer = QStringLiteral("SALA-%1").arg(i % 30);
    r.setName = QStringLiteral("Ptaki nad Biebrzą");
    r.setChecksum = QStringLiteral("3f2a9c10");
    r.registerNumber = 1 + i % 30;
    r.grade = 1 + i % 6;
    for (int q = 0; q < 10; ++q) {
        const int n = (i * 7 + q * 13) % 40;
        const bool right = (i + q) % 3 != 0;
        r.questions.append({ QStringLiteral("Pytanie numer %1 o ptakach, które żyją nad Biebrzą?").arg(n),
                             right ? QStringLiteral("dobra odpowiedź") : QStringLiteral("zła odpowiedź %1").arg(q % 2),
                             right, 2.5 + q });
    }
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? std::atoi(argv[1]) : 1200;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir dir;
    ResultsOutbox outbox(dir.filePath(QStringLiteral("folder")));
    for (int i = 0; i < files; ++i)
        outbox.store(series(i), resultsFileName(series(i).when, series(i).computer, quint32(i)));

    std::vector<double> summary;
    int questions = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        const editor::ResultsScan scan = editor::scanResultsFolder(outbox.folder());
        const editor::ClassSummary s = editor::summarise(scan.records, { QStringLiteral("Ptaki nad Biebrzą"), QStringLiteral("3f2a9c10"), {}, {}, {} });
        summary.push_back(t.nsecsElapsed() / 1e6);
        questions = int(s.questions.size());
        if (scan.records.size() != files)
            return 1;
    }

    // Recording: the outbox is local and the delivery goes on a thread of its
    // own, so only the local write counts for the window.
    QString target = dir.filePath(QStringLiteral("udzial"));
    QDir().mkpath(target);
    ResultsRecorder recorder;
    recorder.configure(dir.filePath(QStringLiteral("out")), [&] { return target; }, QStringLiteral("SALA-1"));
    std::vector<double> record;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer t;
        t.start();
        recorder.record(series(i));
        record.push_back(t.nsecsElapsed() / 1e6);
    }
    recorder.waitForDeliveries(30000);
    std::printf("files %d questions %d summary_ms %.1f record_ms %.2f\n", files, questions, median(summary), median(record));
    return 0;
}
