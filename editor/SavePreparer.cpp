// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavePreparer.h"

#include "SetDocument.h"
#include "SetFile.h"
#include "packing/SetPacker.h"

namespace lumora::editor {

// Turns the pictures that lack a JPEG for their present frame into one batch of jobs and puts the
// outcome into the document. start() fills two lists in step, the batch's jobs and the id and
// frame of each; the finished handler pairs results with the second list by index. A cancelled
// batch stores nothing, so its pictures still need preparing.
struct SavePreparer::Private {
    packing::PictureBatch batch;
    // The picture and frame each job was made for, in the order of the jobs.
    QList<QPair<int, QRect>> jobs;
};

SavePreparer::SavePreparer(SetDocument* doc, QObject* parent)
    : QObject(parent)
    , m_doc(doc)
    , d(new Private)
{
    connect(&d->batch, &packing::PictureBatch::progress, this, &SavePreparer::progress);
    connect(&d->batch, &packing::PictureBatch::finished, this, [this] {
        if (d->batch.wasCancelled()) {
            emit finished({}, true);
            return;
        }
        QStringList errors;
        const QList<packing::PreparedPicture> results = d->batch.results();
        for (int i = 0; i < results.size() && i < d->jobs.size(); ++i) {
            const auto [id, crop] = d->jobs[i];
            if (results[i].jpeg.isEmpty()) {
                m_doc->storePrepared(id, crop, {}, results[i].error);
                // The picture may have been removed while the batch ran: rowOfId() then gives -1
                // and the error is listed with an empty label.
                const int row = m_doc->rowOfId(id);
                errors.append(QStringLiteral("%1: %2")
                                  .arg(row >= 0 ? stripLabel(row, m_doc->at(row)) : QString(), results[i].error));
            } else {
                m_doc->storePrepared(id, crop, results[i].jpeg);
            }
        }
        emit finished(errors.join(u'\n'), false);
    });
}

SavePreparer::~SavePreparer()
{
    delete d;
}

bool SavePreparer::start()
{
    QList<packing::PictureJob> jobs;
    // Entries left from an earlier batch would shift the pairing of results with pictures.
    d->jobs.clear();
    for (const PictureEntry& e : m_doc->pictures()) {
        if (!needsPreparing(e))
            continue;
        // Photos are read on the workers; an opened set's pictures are in memory.
        jobs.append({ e.sourcePath, e.fromSet() ? e.memberJpeg : QByteArray(), e.crop });
        d->jobs.append({ e.id, e.crop });
    }
    if (jobs.isEmpty())
        return false;
    d->batch.start(jobs);
    return true;
}

void SavePreparer::cancel()
{
    d->batch.cancel();
}

bool SavePreparer::isRunning() const
{
    return d->batch.isRunning();
}

} // namespace lumora::editor
