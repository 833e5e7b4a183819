// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place the editor makes a picture's 384×256 JPEG, the picture the
// pupils will see: for the preview of the picture on screen, a moment after
// its frame stops moving, and before a save for every picture still without
// one, on all cores (the packing library's PictureBatch). Either way the
// JPEG is made off the GUI thread from the photo file or the set's own
// picture and stored in the document with the frame it was made for, so a
// save takes what the preview made, and a failure is kept with its frame
// and not tried again until the frame moves.
//
//   PicturePreparer preparer(&doc);
//   preparer.prepareSoon(doc.at(row).id);        // the preview; `prepared` follows
//   if (!preparer.prepareAll()) save();          // nothing to make
//   else connect(&preparer, &PicturePreparer::finished, ...);

#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

namespace lumora::editor {

class SetDocument;

class PicturePreparer : public QObject {
    Q_OBJECT
public:
    // How long a frame stays still before its picture is made.
    static constexpr int kPreviewDelayMs = 250;

    explicit PicturePreparer(SetDocument* doc, QObject* parent = nullptr);
    ~PicturePreparer() override;

    // Makes the picture with this id a moment from now, unless it has one
    // for its frame or failed for it; a later call takes its place.
    void prepareSoon(int id);

    // Makes every picture that needs it. Gives false when none does
    // (finished is not emitted then).
    bool prepareAll();
    void cancel();
    bool isRunning() const;

signals:
    // The picture's JPEG, or why it could not be made, is in the document.
    void prepared(int id);
    void progress(int done, int total);
    // After prepareAll: `error` names each picture that could not be made,
    // empty when all were; `cancelled` when the teacher stopped it.
    void finished(const QString& error, bool cancelled);

private:
    void prepareNow();

    struct Private;
    SetDocument* m_doc;
    Private* d;
    QTimer m_timer;
    int m_soonId = 0;
};

// The same as prepareAll on the calling thread, waiting for every core: for
// the tests and the command line. Gives the pictures that could not be made.
QStringList prepareAllNow(SetDocument& doc);

} // namespace lumora::editor
