// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window of lumora-zestawy: the set's pictures on one page
// (PicturesPage), its quiz questions on the page beside (QuestionPage), and
// the window's actions, menus and tool bar, which act on the document or on
// the page shown. Adding photos, saving and the recovery of unsaved work
// have classes of their own; the window wires them together.

#include "SetDocument.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace lumora::editor {

class EditorPage;
class PhotoImportSession;
class PicturePreparer;
class PicturesPage;
class ClassResultsWindow;
class QuestionPage;
class RecoveryOffer;
class SaveFlow;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    SetDocument* document() { return &m_doc; }
    // Opens a set or adds photos given on the command line.
    void openPaths(const QStringList& paths);
    // Where "Zapisz w folderze programu" saves; tests point it elsewhere.
    void setProgramDataFolder(const QString& folder);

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
    void openHelp();
    // "Wyniki klasy": the class's results beside the set; a question chosen
    // there is shown on the "Pytania" page.
    void showClassResults(const QString& folder = {});
    void showQuestion(const QString& question);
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
    void setBusy(const QString& what, bool busy);
    // The page shown, which Delete and Ctrl+↑/↓ act on.
    EditorPage* currentPage() const;

    SetDocument m_doc;
    PhotoImportSession* m_import = nullptr;
    PicturePreparer* m_preparer = nullptr;
    SaveFlow* m_saving = nullptr;
    RecoveryOffer* m_recovery = nullptr;
    PicturesPage* m_picturesPage = nullptr;
    QuestionPage* m_questionPage = nullptr;
    QTabWidget* m_pages = nullptr;
    ClassResultsWindow* m_results = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_busyLabel = nullptr;
    bool m_busy = false;
    bool m_closing = false;
    QHash<QString, QAction*> m_actions;
};

} // namespace lumora::editor
