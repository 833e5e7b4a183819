// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's copy of unsaved work (RecoveryCopy) and, at the start, the
// offer of a copy an editor left behind when it ended without saving (a
// crash, a power cut): "Odzyskaj", "Nie teraz" (kept for the next start) or
// "Usuń kopię".
//
//   RecoveryOffer recovery(&doc, window);
//   recovery.setFolder(RecoveryCopy::defaultFolder());
//   recovery.offer();

#include <QObject>
#include <QString>

class QMainWindow;

namespace lumora::editor {

class RecoveryCopy;
class SetDocument;

class RecoveryOffer : public QObject {
    Q_OBJECT
public:
    RecoveryOffer(SetDocument* doc, QMainWindow* window);
    // The copy goes with the offer: an editor that ends as it should leaves
    // none behind.
    ~RecoveryOffer() override;

    // Where the copies are kept; this editor's copy is kept there from now.
    void setFolder(const QString& folder);
    // Offers the copies left behind, one set at a time: the others are
    // offered at the next start.
    void offer();

private:
    SetDocument* m_doc;
    QMainWindow* m_window;
    QString m_folder;
    RecoveryCopy* m_copy = nullptr;
};

} // namespace lumora::editor
