// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoImport.h"

#include <QtConcurrent/QtConcurrentMap>

namespace lumora::editor {

PhotoImport::PhotoImport(QObject* parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<LoadedPhoto>::progressValueChanged, this,
        [this](int done) { emit progress(done, m_total); });
    connect(&m_watcher, &QFutureWatcher<LoadedPhoto>::resultsReadyAt, this, [this](int begin, int end) {
        for (int i = begin; i < end; ++i)
            m_waiting.insert(i, m_watcher.resultAt(i));
        handOver(false);
    });
    connect(&m_watcher, &QFutureWatcher<LoadedPhoto>::finished, this, [this] {
        // Letting the future go below finishes the watcher once more.
        if (!m_active)
            return;
        const bool cancelled = m_watcher.isCanceled();
        // After a cancel some photos before the last ones read were never
        // read: what was read is kept all the same.
        handOver(true);
        m_active = false;
        emit finished(cancelled);
        // The future would hold every photo's small picture until the next
        // import; it is let go once this signal is over.
        QMetaObject::invokeMethod(this, [this] {
            if (!m_watcher.isRunning())
                m_watcher.setFuture(QFuture<LoadedPhoto>());
        }, Qt::QueuedConnection);
    });
}

PhotoImport::~PhotoImport()
{
    m_watcher.disconnect(this);
    m_watcher.cancel();
    m_pool.waitForDone();
}

void PhotoImport::start(const QStringList& paths)
{
    m_total = int(paths.size());
    m_next = 0;
    m_waiting.clear();
    m_active = true;
    emit progress(0, m_total);
    m_watcher.setFuture(QtConcurrent::mapped(&m_pool, paths, loadPhoto));
}

void PhotoImport::cancel()
{
    m_watcher.cancel();
}

void PhotoImport::handOver(bool all)
{
    QList<LoadedPhoto> ready;
    while (!m_waiting.isEmpty() && (all || m_waiting.firstKey() == m_next)) {
        m_next = m_waiting.firstKey() + 1;
        ready.append(m_waiting.take(m_waiting.firstKey()));
    }
    if (!ready.isEmpty())
        emit photosRead(ready);
}

} // namespace lumora::editor
