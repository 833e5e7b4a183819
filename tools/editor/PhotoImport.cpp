// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoImport.h"

#include <QtConcurrent/QtConcurrentMap>

namespace lumora::editor {

PhotoImport::PhotoImport(QObject* parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<LoadedPhoto>::progressValueChanged, this,
        [this](int done) { emit progress(done, m_total); });
    connect(&m_watcher, &QFutureWatcher<LoadedPhoto>::finished, this, [this] {
        const bool cancelled = m_watcher.isCanceled();
        emit finished(cancelled ? QList<LoadedPhoto>() : m_watcher.future().results(), cancelled);
    });
}

void PhotoImport::start(const QStringList& paths)
{
    m_total = int(paths.size());
    emit progress(0, m_total);
    m_watcher.setFuture(QtConcurrent::mapped(paths, loadPhoto));
}

void PhotoImport::cancel()
{
    m_watcher.cancel();
}

} // namespace lumora::editor
