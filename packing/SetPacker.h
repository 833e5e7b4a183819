// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Preparing many photos at once and writing a set file safely. The set
// editor and lumora-pak share this code.
//
//   PictureBatch batch;
//   connect(&batch, &PictureBatch::progress, bar, &QProgressBar::setValue);
//   connect(&batch, &PictureBatch::finished, this, [&] { use(batch.results()); });
//   batch.start({ { "/home/ala/lis.jpg", {}, {} } });   // default crop
//
//   QString why;
//   if (!writeSetFile("Data/las.dat", lines, jpegs, { { "Autorzy.txt", credits } }, &why)) ...

#include <QByteArray>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace lumora::packing {

// One photo to turn into a set picture: its bytes, or the file to read them
// from (read on the worker thread, so that the window never waits for the
// disk), and the crop in upright pixels (empty: the largest centred 3:2).
struct PictureJob {
    QString path;
    QByteArray bytes;
    QRect crop;
};

struct PreparedPicture {
    QByteArray jpeg; // empty on failure
    QString error;   // why, naming the file when there is one
};

// Prepares one job on the calling thread.
PreparedPicture preparePictureJob(const PictureJob& job);

// Prepares all jobs on every core and waits for them: for the command line.
QList<PreparedPicture> prepareAll(const QList<PictureJob>& jobs);

// Prepares pictures on the global thread pool, one per core, without ever
// blocking the thread that started it. Signals arrive on that thread.
class PictureBatch : public QObject {
    Q_OBJECT
public:
    explicit PictureBatch(QObject* parent = nullptr);
    ~PictureBatch() override; // cancels and waits for running jobs

    // Starts a new batch; one still running is cancelled first.
    void start(const QList<PictureJob>& jobs);
    // Jobs not yet begun are dropped; finished() follows with what was done.
    void cancel();
    bool isRunning() const;
    bool wasCancelled() const;

    // One result per job, in the order of the jobs; jobs dropped by cancel()
    // have an empty picture and the error "anulowano".
    QList<PreparedPicture> results() const;

signals:
    void progress(int done, int total);
    void finished();

private:
    // Each job writes its own slot; the list is shared with the workers so
    // that results survive a cancel.
    std::shared_ptr<std::vector<PreparedPicture>> m_results;
    QFutureWatcher<int> m_watcher; // the job's index, once done
    bool m_cancelled = false;
};

// Everything a set file holds: the caption lines with one picture each, the
// quiz question records and the extra files (credits) kept as they are.
struct SetFileContents {
    QStringList captionLines;
    QList<QByteArray> pictureJpegs;
    QStringList questionRecords;
    QList<QPair<QString, QByteArray>> extraFiles;
};

// Writes a set: "Teksty.txt" from the caption lines (Windows-1250, CR LF),
// "Pytania.txt" from the question records the same way (a set of questions
// without pictures has no "Teksty.txt"),
// "Im1.jpg", "Im2.jpg" ... from the pictures, then the extra files (credits)
// as they are. The archive is written to a temporary file in the same folder,
// flushed to the disk, verified like `lumora-pak verify` does, and only then
// put in place of `path`: on any failure the old file is left as it was and
// `error` says why.
bool writeSetFile(const QString& path, const SetFileContents& contents, QString* error);
bool writeSetFile(const QString& path, const QStringList& captionLines, const QList<QByteArray>& pictureJpegs,
                  const QList<QPair<QString, QByteArray>>& extraFiles, QString* error);

// Removes the temporary files that saves into `folder` left behind when
// they were killed (written by writeSetFile, named so that no person would
// choose the name, and whose process is gone); touches no other file.
// Gives how many were removed. writeSetFile runs it before every save.
int removeStaleTemporaries(const QString& folder);

// What `lumora-pak verify` checks: an archive the program reads, a caption
// file whose lines it can split, one 384 × 256 JPEG per line and no stray
// pictures, and quiz questions the quiz can ask (a set may hold questions
// and no pictures). `problems` gets what would break the activities; `warnings`
// what they would mishandle (names the recognition game can't accept, too
// long descriptions, too few pictures). True when there are no problems.
bool verifySetFile(const QString& path, QStringList* problems, QStringList* warnings = nullptr,
                   QString* summary = nullptr);

} // namespace lumora::packing
