// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Before a save, makes the 384×256 JPEGs of every picture whose frame
// changed since it was last prepared, on all cores (the packing library's
// PictureBatch), and stores them in the document; the window stays
// responsive and can cancel.

#include "data/Result.h"

#include <QObject>
#include <QRect>

namespace lumora::editor {

class SetDocument;

class SavePreparer : public QObject {
    Q_OBJECT
public:
    explicit SavePreparer(SetDocument* doc, QObject* parent = nullptr);
    ~SavePreparer() override;

    // Gives false when nothing needed preparing (finished is not emitted).
    bool start();
    void cancel();
    bool isRunning() const;

signals:
    void progress(int done, int total);
    // `error` is empty on success; `cancelled` when the teacher stopped it.
    void finished(const QString& error, bool cancelled);

private:
    struct Private;
    SetDocument* m_doc;
    Private* d;
};

} // namespace lumora::editor
