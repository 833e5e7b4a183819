// SPDX-License-Identifier: GPL-3.0-or-later
#include "PicturePreparer.h"

#include "SetDocument.h"
#include "SetFile.h"
#include "packing/SetPacker.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora::editor {

namespace {

// Photos are read on the workers; an opened set's pictures are in memory.
packing::PictureJob jobFor(const PictureEntry& e)
{
    return { e.sourcePath, e.fromSet() ? e.memberJpeg : QByteArray(), e.crop };
}

// Whether the picture is to be made: not when it has its JPEG for its
// frame, nor when making it for that frame failed already.
bool wanted(const PictureEntry& e)
{
    return needsPreparing(e) && (e.prepareError.isEmpty() || e.preparedCrop != e.crop);
}

// The pictures to make before a save, as (id, frame) with their jobs.
QList<QPair<int, QRect>> savingJobs(const SetDocument& doc, QList<packing::PictureJob>* jobs)
{
    QList<QPair<int, QRect>> made;
    for (const PictureEntry& e : doc.pictures()) {
        if (!needsPreparing(e))
            continue;
        jobs->append(jobFor(e));
        made.append({ e.id, e.crop });
    }
    return made;
}

// Stores what the jobs made; gives the failures, each naming its picture.
QStringList store(SetDocument& doc, const QList<QPair<int, QRect>>& made, const QList<packing::PreparedPicture>& results)
{
    QStringList errors;
    for (int i = 0; i < results.size() && i < made.size(); ++i) {
        const auto [id, crop] = made[i];
        doc.storePrepared(id, crop, results[i].jpeg, results[i].error);
        if (results[i].jpeg.isEmpty()) {
            const int row = doc.rowOfId(id);
            errors.append(QStringLiteral("%1: %2").arg(row >= 0 ? stripLabel(row, doc.at(row)) : QString(), results[i].error));
        }
    }
    return errors;
}

} // namespace

struct PicturePreparer::Private {
    packing::PictureBatch batch;
    // The picture and frame each job of the batch was made for, in order.
    QList<QPair<int, QRect>> made;
    // The preview's one picture at a time.
    QFutureWatcher<packing::PreparedPicture> one;
    QPair<int, QRect> oneFor;
};

PicturePreparer::PicturePreparer(SetDocument* doc, QObject* parent)
    : QObject(parent)
    , m_doc(doc)
    , d(new Private)
{
    m_timer.setParent(this);
    m_timer.setObjectName(QStringLiteral("previewTimer"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(kPreviewDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &PicturePreparer::prepareNow);
    connect(&d->one, &QFutureWatcher<packing::PreparedPicture>::finished, this, [this] {
        store(*m_doc, { d->oneFor }, { d->one.result() });
        emit prepared(d->oneFor.first);
    });
    connect(&d->batch, &packing::PictureBatch::progress, this, &PicturePreparer::progress);
    connect(&d->batch, &packing::PictureBatch::finished, this, [this] {
        if (d->batch.wasCancelled()) {
            emit finished({}, true);
            return;
        }
        emit finished(store(*m_doc, d->made, d->batch.results()).join(u'\n'), false);
    });
}

PicturePreparer::~PicturePreparer()
{
    // A preview still being made finishes on its own: it holds copies only.
    d->one.disconnect(this);
    delete d;
}

void PicturePreparer::prepareSoon(int id)
{
    const int row = m_doc->rowOfId(id);
    if (row < 0 || !wanted(m_doc->at(row)))
        return;
    m_soonId = id;
    m_timer.start();
}

void PicturePreparer::prepareNow()
{
    const int row = m_doc->rowOfId(m_soonId);
    if (row < 0 || !wanted(m_doc->at(row)))
        return;
    if (d->one.isRunning()) {
        m_timer.start();
        return;
    }
    const PictureEntry& e = m_doc->at(row);
    d->oneFor = { e.id, e.crop };
    const packing::PictureJob job = jobFor(e);
    d->one.setFuture(QtConcurrent::run([job] { return packing::preparePictureJob(job); }));
}

bool PicturePreparer::prepareAll()
{
    QList<packing::PictureJob> jobs;
    d->made = savingJobs(*m_doc, &jobs);
    if (jobs.isEmpty())
        return false;
    d->batch.start(jobs);
    return true;
}

void PicturePreparer::cancel()
{
    d->batch.cancel();
}

bool PicturePreparer::isRunning() const
{
    return d->batch.isRunning();
}

QStringList prepareAllNow(SetDocument& doc)
{
    QList<packing::PictureJob> jobs;
    const QList<QPair<int, QRect>> made = savingJobs(doc, &jobs);
    return store(doc, made, packing::prepareAll(jobs));
}

} // namespace lumora::editor
