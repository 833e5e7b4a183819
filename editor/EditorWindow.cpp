// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWindow.h"

#include "Checks.h"
#include "ClassResultsWindow.h"
#include "EditorActions.h"
#include "EditorPage.h"
#include "PhotoImportSession.h"
#include "PhotoLoader.h"
#include "PictureForm.h"
#include "PicturePreparer.h"
#include "PicturesPage.h"
#include "ProgramFolder.h"
#include "QuestionPage.h"
#include "Questions.h"
#include "RecoveryCopy.h"
#include "RecoveryOffer.h"
#include "SaveFlow.h"
#include "SetFile.h"
#include "packing/CaptionRules.h"
#include "ui/HelpOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

namespace lumora::editor {

namespace {

// The help beside the program (the runnable folder) or in its installed
// data folder.
QString helpFile()
{
    const QDir here(QCoreApplication::applicationDirPath());
    // The copy beside the program wins over the installed one. canonicalFilePath takes the ".."
    // out of the second, so the path openHelp shows to the teacher is a plain one; an empty result
    // means neither exists.
    for (const QString& candidate : { here.filePath(QStringLiteral("Lumora.html")),
             here.filePath(QStringLiteral("../share/lumora/Lumora.html")) })
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    return {};
}

} // namespace

// Order matters here: buildLayout ends in setBusy, which calls updateActions, and that
// dereferences entries of m_actions, so buildActions has to come first. The connections to
// m_picturesPage follow buildLayout, which creates it.
EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_import(new PhotoImportSession(&m_doc, this))
    , m_preparer(new PicturePreparer(&m_doc, this))
    , m_saving(new SaveFlow(&m_doc, m_preparer, this))
    , m_recovery(new RecoveryOffer(&m_doc, this))
{
    setObjectName(QStringLiteral("EditorWindow"));
    setAcceptDrops(true);
    m_saving->setProgramDataFolder(programDataFolder(QCoreApplication::applicationDirPath(), QProcessEnvironment::systemEnvironment()));
    buildActions();
    buildLayout();

    connect(m_doc.undoStack(), &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
    connect(&m_doc, &SetDocument::filePathChanged, this, [this] { updateTitle(); });
    connect(m_picturesPage, &PicturesPage::currentChanged, this, [this] { updateActions(); });
    connect(m_picturesPage, &PicturesPage::photosDropped, this, [this](const QStringList& paths, int row) { addPhotoFiles(paths, row); });

    connect(m_import, &PhotoImportSession::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    // Ends the busy state that addPhotoFiles began, before any list of refused files is shown. The
    // total is made of added and refused photos alone: 8 added and 2 refused read "Nie dodano 2 z
    // 10". Photos counted in neither are not in it.
    connect(m_import, &PhotoImportSession::finished, this, [this](int added, const QStringList& refused, bool cancelled) {
        setBusy({}, false);
        const int total = int(refused.size()) + added;
        if (cancelled)
            statusBar()->showMessage(QStringLiteral("Dodawanie zdjęć przerwane; dodano zdjęć: %1.").arg(added), 8000);
        else
            statusBar()->showMessage(QStringLiteral("Dodano zdjęć: %1.").arg(added), 5000);
        if (!refused.isEmpty())
            showRefusedFiles(this, QStringLiteral("Nie wszystkie zdjęcia dodano"),
                QStringLiteral("Nie dodano %1 z %2:").arg(refused.size()).arg(total), refused);
        updateActions();
    });
    connect(m_saving, &SaveFlow::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_saving, &SaveFlow::busyChanged, this, &EditorWindow::setBusy);
    // One place is shown at most, and a picture goes before a question; a negative row means there
    // is none of that kind.
    connect(m_saving, &SaveFlow::problemToShow, this, [this](const SaveProblems& problems) {
        if (problems.firstPicture >= 0)
            m_picturesPage->showRow(problems.firstPicture);
        else if (problems.firstQuestion >= 0)
            m_questionPage->setCurrentRow(problems.firstQuestion);
    });

    setRecoveryFolder(RecoveryCopy::defaultFolder());

    resize(1010, 730);
    updateTitle();
    updateActions();
}

EditorWindow::~EditorWindow()
{
    // Ending as it should, the editor leaves no copy of unsaved work; the
    // copy goes before the document it watches.
    delete m_recovery;
    // The document outlives the actions' table; its last signals, sent as
    // its undo stack is cleared, must not reach the window or its pages.
    for (QObject* receiver : { static_cast<QObject*>(this), static_cast<QObject*>(m_picturesPage) }) {
        m_doc.undoStack()->disconnect(receiver);
        m_doc.disconnect(receiver);
    }
    // The name box loses the focus while the widgets are torn down and says
    // its name is finished: by then this window is no longer one.
    m_picturesPage->form()->disconnect(m_picturesPage);
}

void EditorWindow::buildActions()
{
    // The keys must match the names in actionTable(): a row without a handler here would be
    // connected to an empty std::function, which throws when it is called. updateActions looks its
    // actions up by the same names.
    const QHash<QString, std::function<void()>> handlers {
        { "new", [this] { newSet(); } },
        { "open", [this] { openSet(); } },
        { "save", [this] { save(); } },
        { "saveAs", [this] { saveAs(); } },
        { "saveProgram", [this] { saveInProgramFolder(); } },
        { "quit", [this] { close(); } },
        { "undo", [this] { m_doc.undoStack()->undo(); } },
        { "redo", [this] { m_doc.undoStack()->redo(); } },
        { "add", [this] { addPhotos(); } },
        // Delete and Ctrl+Up/Down act on the page that is shown: a picture
        // out of sight is never removed or moved by them.
        { "remove", [this] { if (!m_busy) currentPage()->removeCurrent(); } },
        { "replace", [this] { if (!m_busy) currentPage()->replaceCurrent(); } },
        { "earlier", [this] { if (!m_busy) currentPage()->moveCurrent(-1); } },
        { "later", [this] { if (!m_busy) currentPage()->moveCurrent(1); } },
        { "results", [this] { showClassResults(); } },
        { "help", [this] { openHelp(); } },
    };
    auto* toolBar = addToolBar(QStringLiteral("Narzędzia"));
    toolBar->setObjectName(QStringLiteral("tools"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QHash<QString, QMenu*> menus;
    // Menus are created when a row first names them, so the order of the table's rows is also the
    // order of the menu bar and of the entries in each menu.
    for (const ActionRow& row : actionTable()) {
        const QString menuName = QString::fromUtf8(row.menu);
        if (!menus.contains(menuName))
            menus.insert(menuName, menuBar()->addMenu(menuName));
        auto* a = new QAction(QString::fromUtf8(row.text), this);
        a->setObjectName(QLatin1String(row.name));
        a->setShortcuts(row.keys);
        const QString hint = QString::fromUtf8(row.hint);
        // Only the first shortcut is shown in the tool tip, though all of them work: a row with
        // Ctrl+S first reads "hint (Ctrl+S)". A row without keys gives an empty sequence here, and
        // its tool tip is the hint alone.
        const QString keys = QKeySequence(row.keys.value(0)).toString(QKeySequence::NativeText);
        a->setToolTip(keys.isEmpty() ? hint : QStringLiteral("%1 (%2)").arg(hint, keys));
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, handlers.value(QLatin1String(row.name)));
        menus[menuName]->addAction(a);
        if (row.toolBar)
            toolBar->addAction(a);
        m_actions.insert(QLatin1String(row.name), a);
    }
    connect(m_doc.undoStack(), &QUndoStack::canUndoChanged, this, [this] { updateActions(); });
    connect(m_doc.undoStack(), &QUndoStack::canRedoChanged, this, [this] { updateActions(); });
}

void EditorWindow::buildLayout()
{
    // The set's quiz questions on a page of their own beside the pictures.
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setDocumentMode(true);
    m_picturesPage = new PicturesPage(&m_doc, m_import, m_preparer, m_pages);
    m_pages->addTab(m_picturesPage, QStringLiteral("O&brazki"));
    m_questionPage = new QuestionPage(&m_doc, m_pages);
    m_pages->addTab(m_questionPage, QStringLiteral("P&ytania"));
    // Connected once both tabs are in, so the first tab becoming current as it is added does not
    // call updateActions.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { updateActions(); });
    // The connection is to the selection model the list has now. Giving the list another model
    // later would create a new selection model, and the actions would stop following the current
    // question.
    connect(m_questionPage->listView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { updateActions(); });
    setCentralWidget(m_pages);

    m_busyLabel = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setFixedWidth(220);
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setToolTip(QStringLiteral("Przerwij (Esc)"));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // m_busy does not say whether photos are being read or the set is being saved, so both are
    // asked to stop. The busy state itself ends later, through their own signals.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_import->cancel();
        m_saving->cancel();
    });
    statusBar()->addPermanentWidget(m_busyLabel);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancel);
    // Starts the window idle: hides the label, the bar and the button, and sets the actions for
    // the first time.
    setBusy({}, false);
}

// Two things are checked before opening: that the help file exists and that there is a browser for
// it. Resolving "#zestawy" against the file's URL keeps the path and adds the fragment, so the
// help opens at that section.
void EditorWindow::openHelp()
{
    const QString help = helpFile();
    if (help.isEmpty()) {
        QMessageBox::information(this, kEditorTitle, QStringLiteral("Nie znaleziono pomocy (Lumora.html)."));
        return;
    }
    // Used in two ways: called below when opening fails at once, and handed to ui::openHelp. The
    // path is captured by value, so the call still works after this function has returned.
    const auto noBrowser = [this, help] {
        QMessageBox::information(this, kEditorTitle,
            QStringLiteral("Pomocy nie można otworzyć: na tym komputerze nie ma przeglądarki internetowej.\n\n"
                           "Pomoc to plik %1; otwórz go w przeglądarce, gdy będzie zainstalowana, albo na innym komputerze.")
                .arg(QDir::toNativeSeparators(help)));
    };
    // Without a web browser the desktop would open nothing and say nothing.
    if (!webBrowserInstalled(QProcessEnvironment::systemEnvironment())
        || !ui::openHelp(QUrl::fromLocalFile(help).resolved(QUrl(QStringLiteral("#zestawy"))), this, noBrowser))
        noBrowser();
}

// Null for a name that is not in the table.
QAction* EditorWindow::action(const QString& name) const
{
    return m_actions.value(name);
}

void EditorWindow::setProgramDataFolder(const QString& folder)
{
    m_saving->setProgramDataFolder(folder);
}

// The tab widget knows its pages as plain QWidgets, hence the dynamic_cast across to EditorPage.
// Falling back on the pictures page means callers need no test for null, but m_pages must exist
// already.
EditorPage* EditorWindow::currentPage() const
{
    auto* page = dynamic_cast<EditorPage*>(m_pages->currentWidget());
    return page ? page : m_picturesPage;
}

void EditorWindow::updateTitle()
{
    // Qt replaces [*] with its mark for unsaved changes while the window is modified, and with
    // nothing otherwise.
    setWindowTitle(QStringLiteral("%1[*] – %2").arg(m_doc.setName(), kEditorTitle));
    setWindowModified(m_doc.isModified());
}

void EditorWindow::updateActions()
{
    for (const char* name : { "new", "open", "save", "saveAs", "saveProgram", "add" })
        m_actions.value(QLatin1String(name))->setEnabled(!m_busy);
    m_actions.value("undo")->setEnabled(!m_busy && m_doc.undoStack()->canUndo());
    m_actions.value("redo")->setEnabled(!m_busy && m_doc.undoStack()->canRedo());
    // The undo stack is connected in buildActions, before the pages exist; until then there is no
    // page to ask.
    if (!m_pages)
        return;
    const EditorPage* page = currentPage();
    // The text changes along with the page, so the menu names the kind of item that would go.
    m_actions.value("remove")->setText(page->removeText());
    m_actions.value("remove")->setEnabled(!m_busy && page->canRemove());
    m_actions.value("replace")->setEnabled(!m_busy && page->canReplace());
    m_actions.value("earlier")->setEnabled(!m_busy && page->canMove(-1));
    m_actions.value("later")->setEnabled(!m_busy && page->canMove(1));
}

// The one place where m_busy changes. It is set before updateActions, which reads it, and the
// pictures page is told too. Each true needs a later false, or the window stays locked and refuses
// to close.
void EditorWindow::setBusy(const QString& what, bool busy)
{
    m_busy = busy;
    m_busyLabel->setText(what);
    m_busyLabel->setVisible(busy);
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy);
    m_cancel->setEnabled(busy);
    m_picturesPage->setBusy(busy);
    updateActions();
}

void EditorWindow::newSet()
{
    if (m_busy)
        return;
    // Nothing is cleared until SaveFlow runs this callback, so the present set stays as it is
    // while unsaved work is being settled.
    m_saving->whenSaved([this] {
        m_doc.extraFiles.clear();
        m_doc.creditsPreamble.clear();
        m_doc.reset({}, {});
    });
}

void EditorWindow::openSet()
{
    if (m_busy)
        return;
    m_saving->whenSaved([this] {
        // Worked out inside the callback, so it uses the path the document has after any saving. A
        // set without a file starts the dialog in the program's data folder.
        const QString start = m_doc.filePath().isEmpty() ? m_saving->programDataFolder() : QFileInfo(m_doc.filePath()).absolutePath();
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz zestaw"), start, kSetFileFilter);
        if (!path.isEmpty())
            openSetFile(path);
    });
}

// Replaces the document without asking about unsaved work, which openSet settles first through
// whenSaved. False means the file could not be read and the document is untouched; a set opened
// with gaps or unfinished pictures still returns true.
bool EditorWindow::openSetFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto opened = readSetFile(path);
    // Restored before any message box, which would otherwise show the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!opened) {
        QMessageBox::warning(this, QStringLiteral("Nie można otworzyć zestawu"), opened.error().message);
        return false;
    }
    // Copied out first, because the next line moves the opened set away.
    const QStringList problems = opened->problems;
    loadIntoDocument(m_doc, std::move(*opened), path);
    if (!problems.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Zestaw otwarto z brakami"), problems.join(u'\n'));
    // Two separate checks: saveProblems gives the row to show, and the loop counts the pictures
    // with errors. A picture with several errors counts once, so 3 faulty pictures out of 12 give
    // 3.
    const int first = saveProblems(m_doc).firstPicture;
    int toFix = 0;
    for (const PictureEntry& e : m_doc.pictures())
        toFix += hasErrors(pictureChecks(e));
    if (first >= 0) {
        // An unfinished set opens at its first picture to mend.
        m_picturesPage->showRow(first);
        statusBar()->showMessage(QStringLiteral("Otwarto niedokończony zestaw %1. Do poprawienia: %2.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(packing::pictureCount(toFix)),
            15000);
        return true;
    }
    statusBar()->showMessage(QStringLiteral("Otwarto %1: %2.").arg(QDir::toNativeSeparators(path), packing::pictureCount(m_doc.count())), 5000);
    return true;
}

// Sets open as they are met, while photos wait until the loop is over. Given "a.jpg" and then
// "b.dat", the set is opened first and the photo is added to it. The ending is compared without
// regard to case.
void EditorWindow::openPaths(const QStringList& paths)
{
    QStringList photos;
    for (const QString& p : paths) {
        if (p.endsWith(QLatin1String("dat"), Qt::CaseInsensitive))
            openSetFile(p);
        else
            photos.append(p);
    }
    if (!photos.isEmpty())
        addPhotoFiles(photos);
}

void EditorWindow::addPhotos()
{
    if (m_busy)
        return;
    const QStringList paths = m_picturesPage->askForPhotos();
    if (!paths.isEmpty())
        addPhotoFiles(paths, m_picturesPage->insertRow());
}

// The menu, drops and openPaths all add photos through here. Files of other kinds are listed to
// the teacher and the rest go on: of 5 files with one text file among them, 4 are read. It returns
// while the reading is still under way.
void EditorWindow::addPhotoFiles(const QStringList& paths, int row)
{
    if (m_busy)
        return;
    QStringList photos, refused;
    for (const QString& p : paths)
        (isPhotoFile(p) ? photos : refused).append(p);
    if (!refused.isEmpty())
        showRefusedFiles(this, QStringLiteral("Nie wszystkie pliki to zdjęcia"),
            QStringLiteral("Tych plików nie można dodać jako zdjęć (JPEG, PNG, WebP, BMP, TIFF):"), refused);
    // Must come before setBusy: with no import started, no finished signal would end the busy
    // state.
    if (photos.isEmpty())
        return;
    setBusy(QStringLiteral("Wczytywanie zdjęć…"), true);
    m_import->start(photos, row);
}

// While the window is busy the call does nothing and `after` is dropped, not kept for later. The
// same holds for saveAs.
void EditorWindow::save(std::function<void()> after)
{
    if (!m_busy)
        m_saving->save(std::move(after));
}

void EditorWindow::saveAs(std::function<void()> after)
{
    if (!m_busy)
        m_saving->saveAs(std::move(after));
}

void EditorWindow::saveInProgramFolder()
{
    if (!m_busy)
        m_saving->saveInProgramFolder();
}

void EditorWindow::setRecoveryFolder(const QString& folder)
{
    m_recovery->setFolder(folder);
}

void EditorWindow::offerRecovery()
{
    m_recovery->offer();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Accepts at once when nothing is unsaved or the question has already been settled. A close
    // during work is refused and not taken up again when the work ends.
    if (m_closing || (!m_busy && !m_doc.isModified())) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_busy)
        return;
    // A close asked for inside this handler would be ignored, so it is
    // queued until the handler has returned.
    m_saving->whenSaved([this] {
        // Lets the queued close through the test above, even if the document still counts as
        // modified by then.
        m_closing = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !m_busy)
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    // Links to the web and other addresses that are not local files are left out. If nothing
    // remains, addPhotoFiles returns without starting anything.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    event->acceptProposedAction();
    addPhotoFiles(paths, m_picturesPage->insertRow());
}

// The results window is made once and used again, so its signal is connected once and a chosen
// question is handled once. m_results is never reset, so that window must survive being closed. An
// empty folder shows it as it was left.
void EditorWindow::showClassResults(const QString& folder)
{
    if (!m_results) {
        m_results = new ClassResultsWindow(this);
        connect(m_results, &ClassResultsWindow::openQuestion, this, &EditorWindow::showQuestion);
    }
    m_results->show();
    if (!folder.isEmpty())
        m_results->openFolder(folder);
    m_results->raise();
    m_results->activateWindow();
}

void EditorWindow::showQuestion(const QString& question)
{
    const QuestionList* list = m_doc.questions();
    for (int row = 0; row < list->count(); ++row) {
        // Spaces around the text do not count, but case does: " Co to? " matches "Co to?", while
        // "co to?" does not. Of equal questions the first is shown.
        if (list->at(row).question.trimmed() == question.trimmed()) {
            m_pages->setCurrentWidget(m_questionPage);
            m_questionPage->setCurrentRow(row);
            activateWindow();
            return;
        }
    }
    statusBar()->showMessage(QStringLiteral("Tego pytania nie ma w otwartym zestawie: „%1”.").arg(question), 8000);
}

} // namespace lumora::editor
