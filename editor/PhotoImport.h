// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads many photos on all cores while the window goes on (QtConcurrent).
// Each photo is handed over as soon as it and every photo before it are
// read, in the order the files were given, so the teacher can start naming
// the first ones while the rest are read; `cancel` stops before the next
// photo and keeps what was read.
//
// The reading runs on a pool of its own: Qt scales and draws large images
// on the shared pool too, and with every thread of it reading photos the
// window would wait for the whole import before it could paint the first
// thumbnail or the preview.

#include "PhotoLoader.h"

#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QThreadPool>

namespace lumora::editor {

class PhotoImport : public QObject {
    Q_OBJECT
public:
    explicit PhotoImport(QObject* parent = nullptr);
    // Stops after the photo being read, and waits for it.
    ~PhotoImport() override;

    void start(const QStringList& paths);
    void cancel();
    // From start() until finished() has been sent.
    bool isRunning() const { return m_active; }

signals:
    void progress(int done, int total);
    // Photos read (or refused, with their reason), in the order given.
    void photosRead(const QList<LoadedPhoto>& photos);
    // After the last photosRead; `cancelled` when the teacher stopped it.
    void finished(bool cancelled);

private:
    void handOver(bool all);

    QThreadPool m_pool; // before the watcher: it outlives the reading
    QFutureWatcher<LoadedPhoto> m_watcher;
    QMap<int, LoadedPhoto> m_waiting; // read, behind a photo still being read
    int m_next = 0;
    int m_total = 0;
    bool m_active = false;
};

} // namespace lumora::editor
