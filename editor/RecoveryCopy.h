// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A copy of the set being edited, kept on the disk while it has unsaved
// changes, so that a crash or a power cut costs at most the last seconds of
// work. The copy is written a moment after a change (never more often than
// every kDelayMs), removed once the set is saved or the editor ends as it
// should, and found at the next start by leftBehind() when the editor that
// wrote it is gone.
//
// The copy holds the whole document: photos as their file paths, pictures
// of an opened set as their bytes, the texts, regions, credits and frames,
// the questions and the set's other files as they are. Any edit of any page
// writes it again within kDelayMs.
//
//   RecoveryCopy copy(&doc, RecoveryCopy::defaultFolder());
//   for (const QString& path : RecoveryCopy::leftBehind(folder)) ...
//   auto recovered = RecoveryCopy::read(path);

#include "SetFile.h"

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QTimer>
#include <memory>

namespace lumora::editor {

class SetDocument;

struct RecoveredSet {
    OpenedSet set;
    // The set's file when it had one; empty for a new set.
    QString filePath;
    QDateTime written;
};

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;

    RecoveryCopy(SetDocument* doc, const QString& folder, QObject* parent = nullptr);
    // An editor that ends as it should leaves no copy behind.
    ~RecoveryCopy() override;

    QString filePath() const { return m_path; }
    // Writes the copy at once (or removes it when there is nothing unsaved).
    void update();
    // The editor is told to end (the session ends): the copy is written now
    // and left for the next start, which offers it.
    void keepForNextStart();

    // The per-user folder of the copies.
    static QString defaultFolder();
    // Copies in `folder` whose editor is no longer running, newest first.
    // Locks left by editors that are gone are removed on the way.
    static QStringList leftBehind(const QString& folder);
    // The set a copy holds; photos that are gone are named in its problems.
    static Result<RecoveredSet> read(const QString& path);
    static void discard(const QString& path);

private:
    SetDocument* m_doc;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QTimer m_timer;
    bool m_kept = false;
};

} // namespace lumora::editor
