// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One "Dodaj zdjęcia" from the teacher's choice to the last photo in the
// set: the photos are read on all cores (PhotoImport) and each goes into
// the document as soon as it and the photos before it are read, in the
// order given, at the place chosen; the whole import is one undo step.
//
//   PhotoImportSession session(&doc);
//   connect(&session, &PhotoImportSession::finished, ...);
//   session.start(paths, doc.count());

#include <QObject>
#include <QStringList>

namespace lumora::editor {

class PhotoImport;
class SetDocument;

class PhotoImportSession : public QObject {
    Q_OBJECT
public:
    explicit PhotoImportSession(SetDocument* doc, QObject* parent = nullptr);

    // The photos go in at `row` and after it; -1 puts them at the end.
    void start(const QStringList& photos, int row = -1);
    void cancel();
    bool isRunning() const;
    // How many photos of the running import are in the document.
    int added() const { return m_added; }

signals:
    void progress(int done, int total);
    // `refused` names each photo that could not be read, with the reason.
    void finished(int added, const QStringList& refused, bool cancelled);

private:
    SetDocument* m_doc;
    PhotoImport* m_import;
    int m_row = -1;
    int m_added = 0;
    // Which undo step the photos of this import merge into.
    int m_key = 0;
    QStringList m_refused;
};

} // namespace lumora::editor
