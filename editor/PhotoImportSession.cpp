// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoImportSession.h"

#include "PhotoImport.h"
#include "SetDocument.h"

namespace lumora::editor {

// Puts the photos PhotoImport reads into the document batch by batch and gathers the reasons for
// those it could not read. start sets the row and undo key and clears what the last import left.
// Each batch then goes in behind the photos already added, and the end hands over the count and
// the refusals.
PhotoImportSession::PhotoImportSession(SetDocument* doc, QObject* parent)
    : QObject(parent)
    , m_doc(doc)
    , m_import(new PhotoImport(this))
{
    connect(m_import, &PhotoImport::progress, this, &PhotoImportSession::progress);
    connect(m_import, &PhotoImport::photosRead, this, [this](const QList<LoadedPhoto>& photos) {
        // Each photo goes in as soon as it is read, so naming can start.
        QList<PictureEntry> entries;
        for (const LoadedPhoto& p : photos) {
            if (p.error.isEmpty())
                entries.append(entryFromPhoto(p));
            else
                m_refused.append(p.error);
        }
        if (entries.isEmpty())
            return;
        // With m_row 5 and 3 photos added, the next batch goes in at 8; the cap covers a document
        // that has become shorter meanwhile.
        const int row = m_row < 0 ? -1 : qMin(m_row + m_added, m_doc->count());
        m_doc->addPictures(entries, row, m_key);
        m_added += int(entries.size());
    });
    connect(m_import, &PhotoImport::finished, this, [this](bool cancelled) {
        const QStringList refused = std::exchange(m_refused, {});
        emit finished(m_added, refused, cancelled);
    });
}

void PhotoImportSession::start(const QStringList& photos, int row)
{
    m_row = row;
    m_added = 0;
    m_refused.clear();
    ++m_key;
    m_import->start(photos);
}

void PhotoImportSession::cancel()
{
    m_import->cancel();
}

bool PhotoImportSession::isRunning() const
{
    return m_import->isRunning();
}

} // namespace lumora::editor
