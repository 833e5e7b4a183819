// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screen-sized pictures (working views) of the last few pictures shown,
// read in the background when a picture is shown and dropped when others
// take their place. Every picture keeps only its small overview, so the
// editor's memory hardly grows with the number of photos.
//
//   QImage view = views.view(entry);       // null at first: being read
//   connect(&views, &WorkingViews::ready, this, [&](int id) { ... });

#include "PictureEntry.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>

template <typename T> class QFutureWatcher;

namespace lumora::editor {

class WorkingViews : public QObject {
    Q_OBJECT
public:
    explicit WorkingViews(QObject* parent = nullptr);
    ~WorkingViews() override;

    // How many views are kept.
    static constexpr int kKept = 3;

    // The entry's working view when it has been read; otherwise null, and it
    // is read in the background (`ready` follows). A photo that could not be
    // read is not read again until its picture changes photo.
    QImage view(const PictureEntry& e);
    // The view when it has been read, without starting a read.
    QImage cached(const PictureEntry& e) const;

signals:
    void ready(int id);

private:
    struct Slot {
        int id = 0;
        QString source;
        QImage image; // null when the photo could not be read
    };
    QList<Slot> m_slots; // most recently asked for first
    QHash<int, QFutureWatcher<QImage>*> m_reading;
};

} // namespace lumora::editor
