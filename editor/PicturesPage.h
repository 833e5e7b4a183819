// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Obrazki" page of the editor: the thumbnails of the set at the left,
// the photo with its frame and the picture as the pupils will see it in the
// middle, the picture's texts, regions and credit at the right. Every
// change goes to the document through its commands.

#include "EditorPage.h"
#include <QWidget>

class QLabel;

namespace lumora::editor {

class ChecksBox;
class CropView;
class PhotoImportSession;
class PictureForm;
class PicturePreparer;
class PictureStrip;
class SetDocument;
class WorkingViews;
struct PictureEntry;

class PicturesPage : public QWidget, public EditorPage {
    Q_OBJECT
public:
    // Photos still coming in from `import` don't take the selection from
    // the picture the teacher is naming; `preparer` makes the preview.
    PicturesPage(SetDocument* doc, const PhotoImportSession* import, PicturePreparer* preparer, QWidget* parent = nullptr);

    PictureStrip* strip() const { return m_strip; }
    PictureForm* form() const { return m_form; }
    int currentRow() const;
    // Puts the picture at `row` on screen as the one selected.
    void showRow(int row);
    // Where photos the teacher adds go: after the picture on screen, or at
    // the end (-1).
    int insertRow() const;
    // While photos are read or the set is saved the pictures stay where
    // they are.
    void setBusy(bool busy);
    // Asks for photos in the folder the last ones came from.
    QStringList askForPhotos();
    // Another photo under the picture at `row`, its texts kept (a damaged
    // picture of an opened set is mended so).
    bool replacePhotoFile(int row, const QString& path);

    QString removeText() const override;
    bool canRemove() const override;
    void removeCurrent() override;
    bool canMove(int delta) const override;
    void moveCurrent(int delta) override;
    bool canReplace() const override;
    void replaceCurrent() override;

signals:
    // The picture on screen or the selection changed: the window's actions
    // follow.
    void currentChanged();
    // Photos dragged onto the strip from the file manager.
    void photosDropped(const QStringList& paths, int row);

private:
    void showCurrent();
    void refreshPreview();
    void updateChecks();
    // The screen-sized picture of the entry when it is read, else its overview.
    QImage shownImage(const PictureEntry& e) const;
    // The pictures a change of the credit goes to: the selected ones and
    // the one on screen.
    QList<int> creditRows() const;

    SetDocument* m_doc;
    const PhotoImportSession* m_import;
    PicturePreparer* m_preparer;
    PictureStrip* m_strip = nullptr;
    QLabel* m_setChecks = nullptr;
    ChecksBox* m_setChecksBox = nullptr;
    CropView* m_crop = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_previewProblem = nullptr;
    QLabel* m_checks = nullptr;
    ChecksBox* m_checksBox = nullptr;
    PictureForm* m_form = nullptr;
    WorkingViews* m_views = nullptr;
    // The dialog for photos opens where the last photos came from.
    QString m_photoFolder;
};

} // namespace lumora::editor
