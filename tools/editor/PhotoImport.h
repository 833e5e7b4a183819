// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads many photos on all cores while the window goes on (QtConcurrent):
// progress comes as signals, `cancel` stops before the next photo, and
// `finished` hands over what was read in the order the files were given.

#include "PhotoLoader.h"

#include <QFutureWatcher>
#include <QObject>

namespace lumora::editor {

class PhotoImport : public QObject {
    Q_OBJECT
public:
    explicit PhotoImport(QObject* parent = nullptr);

    void start(const QStringList& paths);
    void cancel();
    bool isRunning() const { return m_watcher.isRunning(); }

signals:
    void progress(int done, int total);
    // Empty and `cancelled` set when the teacher cancelled.
    void finished(const QList<LoadedPhoto>& photos, bool cancelled);

private:
    QFutureWatcher<LoadedPhoto> m_watcher;
    int m_total = 0;
};

} // namespace lumora::editor
