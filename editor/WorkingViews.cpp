// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingViews.h"

#include "PhotoLoader.h"
#include "SetFile.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora::editor {

// Serves screen-sized images from a short most-recent-first list that background reads fill.
// view() answers from the list or starts a read; the finished handler stores the result, trims the
// list and emits ready, after which view() finds the image.
WorkingViews::WorkingViews(QObject* parent)
    : QObject(parent)
{
}

WorkingViews::~WorkingViews()
{
    // A read still running finishes on its own: it holds copies only.
    for (QFutureWatcher<QImage>* w : std::as_const(m_reading))
        w->disconnect(this);
}

QImage WorkingViews::cached(const PictureEntry& e) const
{
    for (const Slot& s : m_slots)
        if (s.id == e.id && s.source == e.sourcePath)
            return s.image;
    return {};
}

QImage WorkingViews::view(const PictureEntry& e)
{
    for (int i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].id == e.id && m_slots[i].source == e.sourcePath) {
            // Moved to the front because the finished handler drops slots from the back.
            m_slots.move(i, 0);
            return m_slots.first().image;
        }
    if (m_reading.contains(e.id))
        return {};
    auto* watcher = new QFutureWatcher<QImage>(this);
    m_reading.insert(e.id, watcher);
    const int id = e.id;
    const QString source = e.sourcePath;
    // Connected before setFuture(), so that even a very quick read is noticed.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, id, source] {
        m_reading.remove(id);
        watcher->deleteLater();
        // A null image takes a slot too: view() then counts a failed read as found.
        m_slots.prepend({ id, source, watcher->result() });
        while (m_slots.size() > kKept)
            m_slots.removeLast();
        emit ready(id);
    });
    // The entry is copied whole: its pixels are shared, not duplicated.
    watcher->setFuture(QtConcurrent::run([e] {
        auto bytes = sourceBytes(e);
        return bytes ? viewImageOf(*bytes) : QImage();
    }));
    return {};
}

} // namespace lumora::editor
