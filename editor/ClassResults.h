// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Wyniki klasy": what a results folder says about a class. The folder is
// only read: every file that is ours is parsed, one that can't be read is
// counted and passed over, and nothing in the folder is changed.
//
//   ResultsScan scan = scanResultsFolder(folder);
//   ResultsFilter filter { set, from, to, {} };
//   ClassSummary s = summarise(scan.records, filter);
//   s.questions[0]   // the question the class got wrong most often

#include "data/ResultsFile.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <array>
#include <atomic>
#include <functional>

namespace lumora::editor {

struct ResultsScan {
    QList<ResultRecord> records;
    int skipped = 0; // files of ours that could not be read
    bool cancelled = false;
    QString problem; // the folder itself could not be read
};

// Reads every results file of the folder. progress(done, total) is called
// now and then; a set cancel flag ends the reading early.
ResultsScan scanResultsFolder(const QString& folder, const std::function<void(int, int)>& progress = {},
                              const std::atomic_bool* cancel = nullptr);

// The sentence about skipped files, empty when there are none.
QString skippedFilesText(int skipped);

// A set as the results know it: two sets of the same name with other
// questions are two sets.
struct ResultsSet {
    QString name;
    QString checksum;
    int files = 0;
    QDate first;
    QDate last;

    bool operator==(const ResultsSet&) const = default;
};
QList<ResultsSet> resultsSets(const QList<ResultRecord>& records);

// The sets' names for a chooser, a set whose name another set shares marked
// by its checksum.
QStringList resultsSetLabels(const QList<ResultsSet>& sets);

// The computers that wrote any of the records, sorted.
QStringList resultsComputers(const QList<ResultRecord>& records);

struct ResultsFilter {
    QString setName;
    QString setChecksum;
    QDate from; // both days included; an invalid date leaves that end open
    QDate to;
    QSet<QString> computers; // empty: every computer

    bool accepts(const ResultRecord& r) const;
};

struct QuestionSummary {
    QString question;
    int answered = 0; // the question was asked (a time-out counts)
    int right = 0;
    int timedOut = 0;
    QString commonWrong; // the wrong answer chosen most often
    int commonWrongCount = 0;
    double averageSeconds = 0; // of the answers given in time
};

struct PupilSummary {
    int number = 0; // register number
    int series = 0;
    double averageGrade = 0;
    QStringList oftenWrong; // questions this pupil missed most, at most three
};

struct AnimalSummary {
    ResultKind kind = ResultKind::Puzzle;
    QString animal;
    int played = 0;
    int missed = 0;
};

struct RegionSummary {
    QString region;
    int wrong = 0; // marked where the animal does not live
    int missed = 0; // not marked where it lives
};

struct ClassSummary {
    int series = 0; // quiz series
    int games = 0;
    QList<QuestionSummary> questions; // worst first
    std::array<int, 6> grades {}; // series per grade 1..6
    QList<PupilSummary> pupils; // by register number
    QList<AnimalSummary> animals; // most often missed first
    QList<RegionSummary> regions; // most often wrong or missed first
};

ClassSummary summarise(const QList<ResultRecord>& records, const ResultsFilter& filter);

// The share of right answers of a question, 0..1.
double rightShare(const QuestionSummary& q);

// The tables as one CSV that Excel and LibreOffice open in Polish:
// semicolons, UTF-8 with a byte-order mark, CR LF.
QByteArray summaryCsv(const ClassSummary& summary, const QString& title);

} // namespace lumora::editor
