// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window of lumora-zestawy: the thumbnails of the set at the left, the
// photo with its frame and the picture as the pupils will see it in the
// middle, the picture's texts, regions and credit at the right; the set's
// quiz questions on the page beside.

#include "SetDocument.h"
#include "packing/SetPacker.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace lumora::editor {

class CropView;
class PhotoImport;
class PictureForm;
class PictureStrip;
class RecoveryCopy;
class QuestionPage;
class SavePreparer;
class WorkingViews;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    SetDocument* document() { return &m_doc; }
    // Opens a set or adds photos given on the command line.
    void openPaths(const QStringList& paths);
    // Where "Zapisz w folderze programu" saves; tests point it elsewhere.
    void setProgramDataFolder(const QString& folder) { m_programData = folder; }

    // The window's actions by name, for the menus, the tool bar and tests.
    QAction* action(const QString& name) const;

    void newSet();
    void openSet();
    bool openSetFile(const QString& path);
    void save(std::function<void()> after = {});
    void saveAs(std::function<void()> after = {});
    void saveInProgramFolder();
    void addPhotos();
    void addPhotoFiles(const QStringList& paths, int row = -1);
    void removeSelected();
    // Another photo under the current picture, its texts kept (a damaged
    // picture of an opened set is mended so).
    void replacePhoto();
    bool replacePhotoFile(int row, const QString& path);
    void moveCurrent(int delta);
    void openHelp();
    // At the start: offers the set an editor left behind when it ended
    // without saving (a crash, a power cut).
    void offerRecovery();
    // Where the copies of unsaved work are kept; tests point it elsewhere.
    void setRecoveryFolder(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildActions();
    void buildLayout();
    void updateTitle();
    void updateActions();
    void showCurrent();
    void refreshPreview();
    void prepareCurrentExactly();
    void updateChecks();
    void setBusy(const QString& what, bool busy);
    // Runs `proceed` once unsaved changes are saved or the teacher lets
    // them go; not at all when the teacher cancels.
    void whenSaved(std::function<void()> proceed);
    // Saves into `path` after the changed pictures are prepared in the
    // background; `after` runs once the set is written.
    void saveTo(const QString& path, std::function<void()> after = {});
    // The problems that keep the set from being played, for the teacher;
    // `firstRow` gets the first picture with one.
    QStringList problemsToFix(int* firstRow, int* firstQuestionRow = nullptr) const;
    // Whether the set may be written to `path`: not when it is empty, nor
    // when it is unfinished and `path` is where the pupils would see it
    // (the teacher is offered another folder then, and `after` follows that
    // save).
    bool mayBeSavedIn(const QString& path, const std::function<void()>& after);
    // The screen-sized picture of the entry when it is read, else its overview.
    QImage shownImage(const PictureEntry& e) const;
    int currentRow() const;
    // The "Pytania" page is the one shown.
    bool questionsShown() const;
    // What the teacher picks in Lumora's set chooser (Ctrl+L) to play the
    // set saved as `path` in the program's Data folder.
    QString whereInTheChooser(const QString& path) const;
    // The pictures a change of the credit goes to: the selected ones and
    // the one on screen.
    QList<int> creditRows() const;

    SetDocument m_doc;
    PictureStrip* m_strip = nullptr;
    QLabel* m_setChecks = nullptr;
    CropView* m_crop = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_previewProblem = nullptr;
    QLabel* m_checks = nullptr;
    PictureForm* m_form = nullptr;
    QuestionPage* m_questionPage = nullptr;
    QTabWidget* m_pages = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_busyLabel = nullptr;

    PhotoImport* m_import = nullptr;
    WorkingViews* m_views = nullptr;
    // The photos of the running import: where they go, how many went in,
    // which undo step they merge into and the files refused.
    int m_importRow = -1;
    int m_importAdded = 0;
    int m_importKey = 0;
    QStringList m_importProblems;
    SavePreparer* m_preparer = nullptr;
    RecoveryCopy* m_recovery = nullptr;
    QString m_recoveryFolder;
    QTimer m_exactTimer;
    QFutureWatcher<packing::PreparedPicture> m_exactWatcher;
    int m_exactId = 0;
    QRect m_exactCrop;
    bool m_busy = false;
    bool m_closing = false;
    QString m_programData;
    // The dialog for photos opens where the last photos came from.
    QString m_photoFolder;
    QHash<QString, QAction*> m_actions;
};

} // namespace lumora::editor
