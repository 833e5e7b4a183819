// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorWindow.h"

#include "Checks.h"
#include "CropView.h"
#include "PhotoImport.h"
#include "PictureForm.h"
#include "PictureStrip.h"
#include "QuestionPage.h"
#include "ProgramFolder.h"
#include "Questions.h"
#include "RecoveryCopy.h"
#include "SavePreparer.h"
#include "SetFile.h"
#include "WorkingViews.h"
#include "data/Jpeg.h"
#include "data/PictureData.h"
#include "packing/CaptionRules.h"
#include "packing/PicturePrep.h"
#include "ui/HelpOpener.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora::editor {

namespace {

const QString kAppTitle = QStringLiteral("Lumora – zestawy obrazków");
constexpr QSize kPupilSize(384, 256);
const QString kSetFilter = QStringLiteral("Zestawy obrazków Lumory (*.dat);;Wszystkie pliki (*)");

// The window's actions: name, menu, text, shortcuts, hint, on the tool bar.
struct ActionRow {
    const char* name;
    const char* menu;
    const char* text;
    QList<QKeySequence> keys;
    const char* hint;
    bool toolBar;
};

QList<ActionRow> actionTable()
{
    return {
        { "new", "&Plik", "&Nowy zestaw", { QKeySequence::New }, "Zacznij nowy, pusty zestaw obrazków", true },
        { "open", "&Plik", "&Otwórz zestaw…", { QKeySequence::Open }, "Otwórz zestaw, który czyta Lumora (plik .dat)", true },
        { "save", "&Plik", "&Zapisz", { QKeySequence::Save }, "Zapisz zestaw w jego pliku", true },
        { "saveAs", "&Plik", "Zapisz &jako…", { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) },
            "Zapisz zestaw w nowym pliku", false },
        { "saveProgram", "&Plik", "Zapisz w &folderze programu", { QKeySequence(Qt::CTRL | Qt::Key_L) },
            "Zapisz zestaw tam, gdzie Lumora szuka zestawów; przy następnym uruchomieniu będzie w Ctrl+L", true },
        { "quit", "&Plik", "Za&kończ", { QKeySequence(Qt::CTRL | Qt::Key_Q) }, "Zamknij program", false },
        { "undo", "&Edycja", "&Cofnij", { QKeySequence::Undo }, "Cofnij ostatnią zmianę", true },
        { "redo", "&Edycja", "&Ponów", { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) },
            "Ponów cofniętą zmianę", true },
        { "add", "&Edycja", "&Dodaj zdjęcia…", { QKeySequence(Qt::CTRL | Qt::Key_I), QKeySequence(Qt::Key_Insert) },
            "Dodaj zdjęcia z dysku (można wybrać wiele naraz albo przeciągnąć je do okna)", true },
        { "remove", "&Edycja", "&Usuń obrazek", { QKeySequence::Delete }, "Usuń zaznaczone obrazki z zestawu", true },
        { "replace", "&Edycja", "&Zastąp zdjęciem…", { QKeySequence(Qt::CTRL | Qt::Key_R) },
            "Wstaw inne zdjęcie w miejsce obrazka; nazwa, opis, regiony i autor zostają", false },
        { "earlier", "&Edycja", "Przesuń &wcześniej", { QKeySequence(Qt::CTRL | Qt::Key_Up) },
            "Przesuń obrazek o jedno miejsce w górę listy", false },
        { "later", "&Edycja", "Przesuń &później", { QKeySequence(Qt::CTRL | Qt::Key_Down) },
            "Przesuń obrazek o jedno miejsce w dół listy", false },
        { "help", "Pomo&c", "&Jak zrobić zestaw", { QKeySequence::HelpContents }, "Otwórz pomoc programu Lumora", false },
    };
}

// "1 obrazek", "3 obrazki", "5 obrazków": Polish plural forms.
QString pictures(int n)
{
    const int tens = n % 100, units = n % 10;
    const char* word = n == 1 ? "obrazek" : (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) ? "obrazki" : "obrazków";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

QString checksHtml(const QList<Check>& checks, const QString& allGood)
{
    if (checks.isEmpty())
        return QStringLiteral("<span style='color:#1f7a3a'>✔ %1</span>").arg(allGood.toHtmlEscaped());
    QStringList lines;
    for (const Check& c : checks)
        lines.append(c.level == Check::Error
                ? QStringLiteral("<span style='color:#b00020'>✖ %1</span>").arg(c.message.toHtmlEscaped())
                : QStringLiteral("<span style='color:#9a6200'>⚠ %1</span>").arg(c.message.toHtmlEscaped()));
    return lines.join(QStringLiteral("<br>"));
}

// A box of `lines` lines of text for a label whose text changes, scrolling
// when it holds more.
QScrollArea* fixedHeightBox(QLabel* label, int lines, QWidget* parent)
{
    auto* box = new QScrollArea(parent);
    box->setObjectName(label->objectName() + QStringLiteral("Box"));
    box->setWidget(label);
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFixedHeight(lines * label->fontMetrics().lineSpacing() + 14);
    return box;
}

// A list of files that could not be added: the count and the first few in
// the box, all of them in its details, which scroll; a box as tall as the
// list would reach past the screen and hide its button.
void showRefusedFiles(QWidget* parent, const QString& title, const QString& heading, const QStringList& lines)
{
    constexpr int kShown = 8;
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parent);
    QStringList shown = lines.mid(0, kShown);
    if (lines.size() > kShown)
        shown.append(QStringLiteral("… i %1 więcej (wszystkie w szczegółach)").arg(lines.size() - kShown));
    box.setText(QStringLiteral("%1\n\n%2").arg(heading, shown.join(u'\n')));
    if (lines.size() > kShown)
        box.setDetailedText(lines.join(u'\n'));
    box.exec();
}

QLabel* titleLabel(const QString& text, const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

// The help beside the program (the runnable folder) or in its installed
// data folder.
QString helpFile()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : { here.filePath(QStringLiteral("Lumora.html")),
             here.filePath(QStringLiteral("../share/lumora/Lumora.html")) })
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    return {};
}

} // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_import(new PhotoImport(this))
    , m_views(new WorkingViews(this))
    , m_preparer(new SavePreparer(&m_doc, this))
    , m_programData(programDataFolder(QCoreApplication::applicationDirPath(), QProcessEnvironment::systemEnvironment()))
{
    setObjectName(QStringLiteral("EditorWindow"));
    setAcceptDrops(true);
    buildActions();
    buildLayout();

    connect(&m_doc, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        // A change to many pictures (a credit for all selected) comes row by
        // row; only the one on screen is shown again.
        if (currentRow() >= first.row() && currentRow() <= last.row())
            showCurrent();
        else
            updateChecks();
    });
    connect(&m_doc, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
        // Photos still coming in from an import don't take the selection
        // from the picture the teacher is naming.
        if (!m_import->isRunning() || m_importAdded == 0 || currentRow() < 0)
            m_strip->showRow(first);
        updateChecks();
    });
    connect(&m_doc, &QAbstractItemModel::rowsRemoved, this, [this] {
        showCurrent();
        updateChecks();
    });
    connect(&m_doc, &QAbstractItemModel::rowsMoved, this, [this](const QModelIndex&, int, int, const QModelIndex&, int row) {
        Q_UNUSED(row);
        // The list follows the moved picture (a drag, an undo of a move).
        m_strip->scrollTo(m_strip->currentIndex());
        showCurrent();
    });
    connect(&m_doc, &QAbstractItemModel::modelReset, this, [this] {
        if (m_doc.count() > 0)
            m_strip->showRow(0);
        showCurrent();
        updateChecks();
    });
    connect(m_doc.undoStack(), &QUndoStack::cleanChanged, this, [this] { updateTitle(); });
    connect(&m_doc, &SetDocument::filePathChanged, this, [this] { updateTitle(); });
    connect(m_strip->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showCurrent(); });
    connect(m_strip->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { showCurrent(); });
    connect(m_strip, &PictureStrip::moveRequested, &m_doc, &SetDocument::movePicture);
    connect(m_strip, &PictureStrip::filesDropped, this, [this](const QStringList& paths, int row) { addPhotoFiles(paths, row); });

    connect(m_crop, &CropView::frameChanging, this, [this](const QRect& frame) {
        // While the mouse drags, the preview follows from the screen picture.
        const int row = currentRow();
        if (row < 0)
            return;
        const PictureEntry& e = m_doc.at(row);
        m_preview->setPixmap(QPixmap::fromImage(frameImage(shownImage(e), e.orientedSize, frame, kPupilSize)));
    });
    connect(m_crop, &CropView::frameChosen, this, [this](const QRect& frame, bool keyboard) {
        m_doc.setCrop(currentRow(), frame, keyboard);
    });

    connect(m_form, &PictureForm::textEdited, this, [this](TextField field, const QString& text) {
        if (field == TextField::Name || field == TextField::Description)
            m_doc.setText(currentRow(), field, text);
        else
            m_doc.setTexts(creditRows(), field, text);
    });
    connect(m_form, &PictureForm::nameFinished, this, [this] {
        const int row = currentRow();
        if (row >= 0)
            m_doc.setText(row, TextField::Name, packing::normaliseName(m_doc.at(row).name));
    });
    connect(m_form, &PictureForm::regionToggled, this, [this](int region, bool on) {
        m_doc.setRegion(currentRow(), region, on);
    });

    connect(m_import, &PhotoImport::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_import, &PhotoImport::photosRead, this, [this](const QList<LoadedPhoto>& photos) {
        // Each photo goes in as soon as it is read, so naming can start.
        QList<PictureEntry> entries;
        for (const LoadedPhoto& p : photos) {
            if (p.error.isEmpty())
                entries.append(entryFromPhoto(p));
            else
                m_importProblems.append(p.error);
        }
        if (entries.isEmpty())
            return;
        const int row = m_importRow < 0 ? -1 : qMin(m_importRow + m_importAdded, m_doc.count());
        m_doc.addPictures(entries, row, m_importKey);
        m_importAdded += int(entries.size());
    });
    connect(m_import, &PhotoImport::finished, this, [this](bool cancelled) {
        setBusy({}, false);
        const int total = int(m_importProblems.size()) + m_importAdded;
        if (cancelled)
            statusBar()->showMessage(QStringLiteral("Dodawanie zdjęć przerwane; dodano zdjęć: %1.").arg(m_importAdded), 8000);
        else
            statusBar()->showMessage(QStringLiteral("Dodano zdjęć: %1.").arg(m_importAdded), 5000);
        if (!m_importProblems.isEmpty())
            showRefusedFiles(this, QStringLiteral("Nie wszystkie zdjęcia dodano"),
                QStringLiteral("Nie dodano %1 z %2:").arg(m_importProblems.size()).arg(total), m_importProblems);
        m_importProblems.clear();
        updateActions();
    });
    connect(m_views, &WorkingViews::ready, this, [this](int id) {
        // The sharp picture replaces the small one it stood in for.
        const int row = currentRow();
        if (row < 0 || m_doc.at(row).id != id)
            return;
        const PictureEntry& e = m_doc.at(row);
        const QImage view = m_views->view(e);
        if (!view.isNull())
            m_crop->setPicture(view, e.orientedSize, e.crop);
        refreshPreview();
    });

    connect(m_preparer, &SavePreparer::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });

    m_exactTimer.setParent(this);
    m_exactTimer.setObjectName(QStringLiteral("previewTimer"));
    m_exactTimer.setSingleShot(true);
    m_exactTimer.setInterval(250);
    connect(&m_exactTimer, &QTimer::timeout, this, &EditorWindow::prepareCurrentExactly);
    connect(&m_exactWatcher, &QFutureWatcher<packing::PreparedPicture>::finished, this, [this] {
        const packing::PreparedPicture result = m_exactWatcher.result();
        // A failure is kept with the frame it was for, so the picture is not
        // tried again and again while it stays on screen.
        m_doc.storePrepared(m_exactId, m_exactCrop, result.jpeg, result.error);
        refreshPreview();
    });

    setRecoveryFolder(RecoveryCopy::defaultFolder());

    resize(1010, 730);
    updateTitle();
    showCurrent();
    updateChecks();
}

EditorWindow::~EditorWindow()
{
    // Ending as it should, the editor leaves no copy of unsaved work; the
    // copy goes before the document it watches.
    delete m_recovery;
    // The document outlives the actions' table; its last signals, sent as
    // its undo stack is cleared, must not reach the window.
    m_doc.undoStack()->disconnect(this);
    m_doc.disconnect(this);
    // The name box loses the focus while the widgets are torn down and says
    // its name is finished: by then this window is no longer one.
    m_form->disconnect(this);
}

void EditorWindow::buildActions()
{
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
        { "remove", [this] { questionsShown() ? m_questionPage->removeCurrent() : removeSelected(); } },
        { "replace", [this] { if (!questionsShown()) replacePhoto(); } },
        { "earlier", [this] { questionsShown() ? m_questionPage->moveCurrent(-1) : moveCurrent(-1); } },
        { "later", [this] { questionsShown() ? m_questionPage->moveCurrent(1) : moveCurrent(1); } },
        { "help", [this] { openHelp(); } },
    };
    auto* toolBar = addToolBar(QStringLiteral("Narzędzia"));
    toolBar->setObjectName(QStringLiteral("tools"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QHash<QString, QMenu*> menus;
    for (const ActionRow& row : actionTable()) {
        const QString menuName = QString::fromUtf8(row.menu);
        if (!menus.contains(menuName))
            menus.insert(menuName, menuBar()->addMenu(menuName));
        auto* a = new QAction(QString::fromUtf8(row.text), this);
        a->setObjectName(QLatin1String(row.name));
        a->setShortcuts(row.keys);
        const QString hint = QString::fromUtf8(row.hint);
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
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(6);

    m_strip = new PictureStrip(central);
    m_strip->setObjectName(QStringLiteral("strip"));
    m_strip->setModel(&m_doc);
    m_strip->setToolTip(QStringLiteral("Obrazki zestawu w kolejności; przeciągnij, by zmienić kolejność (albo Ctrl+↑, Ctrl+↓), Delete usuwa"));
    m_setChecks = new QLabel(central);
    m_setChecks->setObjectName(QStringLiteral("setChecks"));
    m_setChecks->setWordWrap(true);
    m_setChecks->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* left = new QVBoxLayout;
    left->addWidget(titleLabel(QStringLiteral("Obraz&ki zestawu"), "stripTitle", m_strip, central));
    left->addWidget(m_strip, 1);
    left->addWidget(fixedHeightBox(m_setChecks, 6, central));
    auto* leftBox = new QWidget(central);
    leftBox->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftBox->setFixedWidth(230);

    m_crop = new CropView(central);
    m_crop->setObjectName(QStringLiteral("crop"));
    m_crop->setToolTip(QStringLiteral("Przeciągnij ramkę, by wybrać kadr, albo jej róg, by go powiększyć; strzałki przesuwają, + i − zmieniają wielkość"));
    m_preview = new QLabel(central);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPupilSize);
    m_preview->setToolTip(QStringLiteral("Tak obrazek zobaczą uczniowie: 384 × 256 pikseli"));
    m_checks = new QLabel(central);
    m_checks->setObjectName(QStringLiteral("checks"));
    m_checks->setWordWrap(true);
    m_checks->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* middle = new QVBoxLayout;
    middle->addWidget(titleLabel(QStringLiteral("Ka&dr zdjęcia"), "cropTitle", m_crop, central));
    middle->addWidget(m_crop, 1);
    middle->addWidget(titleLabel(QStringLiteral("Tak zobaczą go uczniowie"), "previewTitle", nullptr, central));
    middle->addWidget(m_preview, 0, Qt::AlignHCenter);
    m_previewProblem = new QLabel(central);
    m_previewProblem->setObjectName(QStringLiteral("previewProblem"));
    m_previewProblem->setWordWrap(true);
    m_previewProblem->setTextFormat(Qt::RichText);
    m_previewProblem->hide();
    connect(m_previewProblem, &QLabel::linkActivated, this, [this] {
        // The teacher asks for another try (the file may be whole again).
        const int row = currentRow();
        if (row < 0)
            return;
        const PictureEntry& e = m_doc.at(row);
        m_doc.storePrepared(e.id, e.crop, {}, {});
        refreshPreview();
    });
    middle->addWidget(m_previewProblem);
    // Messages come and go as the teacher types; their box keeps its
    // height (scrolling when they are many), so the frame and the preview
    // above it stay where they are.
    middle->addWidget(fixedHeightBox(m_checks, 5, central));

    m_form = new PictureForm(central);
    m_form->setObjectName(QStringLiteral("form"));
    auto* scroll = new QScrollArea(central);
    scroll->setWidget(m_form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedWidth(350);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    columns->addWidget(leftBox);
    columns->addLayout(middle, 1);
    columns->addWidget(scroll);
    // The set's quiz questions on a page of their own beside the pictures.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setDocumentMode(true);
    pages->addTab(central, QStringLiteral("O&brazki"));
    m_questionPage = new QuestionPage(&m_doc, pages);
    pages->addTab(m_questionPage, QStringLiteral("P&ytania"));
    m_pages = pages;
    connect(pages, &QTabWidget::currentChanged, this, [this] { updateActions(); });
    connect(m_questionPage->listView()->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { updateActions(); });
    setCentralWidget(pages);
    setTabOrder(m_strip, m_crop);
    setTabOrder(m_crop, m_form->nameEdit());

    m_busyLabel = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setFixedWidth(220);
    m_cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setToolTip(QStringLiteral("Przerwij (Esc)"));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_import->cancel();
        m_preparer->cancel();
    });
    statusBar()->addPermanentWidget(m_busyLabel);
    statusBar()->addPermanentWidget(m_progress);
    statusBar()->addPermanentWidget(m_cancel);
    setBusy({}, false);
}

void EditorWindow::openHelp()
{
    const QString help = helpFile();
    if (help.isEmpty()) {
        QMessageBox::information(this, kAppTitle, QStringLiteral("Nie znaleziono pomocy (Lumora.html)."));
        return;
    }
    const auto noBrowser = [this, help] {
        QMessageBox::information(this, kAppTitle,
            QStringLiteral("Pomocy nie można otworzyć: na tym komputerze nie ma przeglądarki internetowej.\n\n"
                           "Pomoc to plik %1; otwórz go w przeglądarce, gdy będzie zainstalowana, albo na innym komputerze.")
                .arg(QDir::toNativeSeparators(help)));
    };
    // Without a web browser the desktop would open nothing and say nothing.
    if (!webBrowserInstalled(QProcessEnvironment::systemEnvironment())
        || !ui::openHelp(QUrl::fromLocalFile(help).resolved(QUrl(QStringLiteral("#zestawy"))), this, noBrowser))
        noBrowser();
}

QAction* EditorWindow::action(const QString& name) const
{
    return m_actions.value(name);
}

bool EditorWindow::questionsShown() const
{
    return m_pages && m_pages->currentWidget() == m_questionPage;
}

int EditorWindow::currentRow() const
{
    return m_strip->currentRow();
}

QList<int> EditorWindow::creditRows() const
{
    QList<int> rows = m_strip->selectedRows();
    if (currentRow() >= 0 && !rows.contains(currentRow()))
        rows.append(currentRow());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void EditorWindow::updateTitle()
{
    setWindowTitle(QStringLiteral("%1[*] – %2").arg(m_doc.setName(), kAppTitle));
    setWindowModified(m_doc.isModified());
}

void EditorWindow::updateActions()
{
    const bool any = currentRow() >= 0;
    for (const char* name : { "new", "open", "save", "saveAs", "saveProgram", "add" })
        m_actions.value(QLatin1String(name))->setEnabled(!m_busy);
    m_actions.value("undo")->setEnabled(!m_busy && m_doc.undoStack()->canUndo());
    m_actions.value("redo")->setEnabled(!m_busy && m_doc.undoStack()->canRedo());
    if (questionsShown()) {
        const int q = m_questionPage->currentRow();
        const int count = m_doc.questions()->count();
        m_actions.value("remove")->setText(QStringLiteral("&Usuń pytanie"));
        m_actions.value("remove")->setEnabled(!m_busy && q >= 0);
        m_actions.value("replace")->setEnabled(false);
        m_actions.value("earlier")->setEnabled(!m_busy && q > 0);
        m_actions.value("later")->setEnabled(!m_busy && q >= 0 && q < count - 1);
        return;
    }
    m_actions.value("remove")->setText(QStringLiteral("&Usuń obrazek"));
    m_actions.value("remove")->setEnabled(!m_busy && any);
    m_actions.value("replace")->setEnabled(!m_busy && any);
    m_actions.value("earlier")->setEnabled(!m_busy && currentRow() > 0);
    m_actions.value("later")->setEnabled(!m_busy && any && currentRow() < m_doc.count() - 1);
}

void EditorWindow::showCurrent()
{
    const int row = currentRow();
    if (row < 0 && m_doc.count() > 0) {
        m_strip->showRow(qMin(m_doc.count() - 1, 0));
        return;
    }
    const PictureEntry* e = row >= 0 ? &m_doc.at(row) : nullptr;
    m_form->showEntry(e);
    if (e) {
        const QList<int> rows = creditRows();
        std::array<bool, 3> differ {};
        for (const int r : rows) {
            const Credit& c = m_doc.at(r).credit;
            differ[0] = differ[0] || c.author != e->credit.author;
            differ[1] = differ[1] || c.licence != e->credit.licence;
            differ[2] = differ[2] || c.source != e->credit.source;
        }
        m_form->showSelection(int(rows.size()), differ);
    }
    if (e) {
        // A picture is known by its id and its photo (a replaced photo is
        // shown anew).
        const QString shown = QStringLiteral("%1|%2").arg(e->id).arg(e->sourcePath);
        if (m_crop->property("pictureKey").toString() != shown) {
            const QImage view = m_views->view(*e);
            m_crop->setPicture(view.isNull() ? e->overview : view, e->orientedSize, e->crop);
            m_crop->setProperty("pictureKey", shown);
        } else {
            m_crop->setFrame(e->crop);
        }
        m_checks->setText(checksHtml(pictureChecks(*e), QStringLiteral("Ten obrazek jest gotowy.")));
    } else {
        m_crop->setPicture({}, {}, {});
        m_crop->setProperty("pictureKey", QString());
        m_checks->setText({});
    }
    m_checks->setVisible(e != nullptr);
    refreshPreview();
    updateChecks();
    updateActions();
}

void EditorWindow::refreshPreview()
{
    const int row = currentRow();
    if (row < 0) {
        m_preview->clear();
        m_previewProblem->hide();
        return;
    }
    const PictureEntry& e = m_doc.at(row);
    const bool failed = !e.untouched() && e.preparedCrop == e.crop && !e.prepareError.isEmpty();
    m_previewProblem->setVisible(failed);
    if (failed)
        m_previewProblem->setText(QStringLiteral("<span style='color:#b00020'>✖ Nie udało się przygotować obrazka: "
                                                 "%1.</span> <a href='retry'>Spróbuj ponownie</a>")
                                      .arg(e.prepareError.toHtmlEscaped()));
    const QByteArray* jpeg = e.untouched() ? &e.memberJpeg : (e.preparedCrop == e.crop ? &e.preparedJpeg : nullptr);
    if (jpeg && !jpeg->isEmpty()) {
        if (auto image = decodeJpeg(*jpeg)) {
            m_preview->setPixmap(QPixmap::fromImage(*image));
            return;
        }
    }
    // Until the real picture is made in the background, the screen picture
    // stands in for it; after a failure it stays, and nothing is retried
    // until the frame moves or the teacher asks.
    m_preview->setPixmap(QPixmap::fromImage(frameImage(shownImage(e), e.orientedSize, e.crop, kPupilSize)));
    if (!failed)
        m_exactTimer.start();
}

QImage EditorWindow::shownImage(const PictureEntry& e) const
{
    const QImage view = m_views->cached(e);
    return view.isNull() ? e.overview : view;
}

void EditorWindow::prepareCurrentExactly()
{
    const int row = currentRow();
    if (row < 0 || !needsPreparing(m_doc.at(row)))
        return;
    if (m_exactWatcher.isRunning()) {
        m_exactTimer.start();
        return;
    }
    const PictureEntry& e = m_doc.at(row);
    if (!e.prepareError.isEmpty() && e.preparedCrop == e.crop)
        return;
    m_exactId = e.id;
    m_exactCrop = e.crop;
    const packing::PictureJob job { e.sourcePath, e.fromSet() ? e.memberJpeg : QByteArray(), e.crop };
    m_exactWatcher.setFuture(QtConcurrent::run([job] { return packing::preparePictureJob(job); }));
}

void EditorWindow::updateChecks()
{
    int withErrors = 0, withWarnings = 0;
    for (const PictureEntry& e : m_doc.pictures()) {
        const QList<Check> checks = pictureChecks(e);
        withErrors += hasErrors(checks);
        withWarnings += !checks.isEmpty() && !hasErrors(checks);
    }
    QList<Check> set = setChecks(m_doc);
    if (withErrors)
        set.append({ Check::Error, QStringLiteral("Do poprawienia: %1 (najedź na obrazek na liście).").arg(pictures(withErrors)) });
    if (withWarnings)
        set.append({ Check::Warning, QStringLiteral("Uwagi: %1.").arg(pictures(withWarnings)) });
    m_setChecks->setText(QStringLiteral("<b>W zestawie: %1</b><br>").arg(pictures(m_doc.count()))
        + checksHtml(set, QStringLiteral("Zestaw jest gotowy do zapisania.")));
}

void EditorWindow::setBusy(const QString& what, bool busy)
{
    m_busy = busy;
    m_busyLabel->setText(what);
    m_busyLabel->setVisible(busy);
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy);
    m_cancel->setEnabled(busy);
    m_strip->setDragEnabled(!busy);
    updateActions();
}

void EditorWindow::newSet()
{
    if (m_busy)
        return;
    whenSaved([this] {
        m_doc.extraFiles.clear();
        m_doc.creditsPreamble.clear();
        m_doc.reset({}, {});
    });
}

void EditorWindow::openSet()
{
    if (m_busy)
        return;
    whenSaved([this] {
        const QString start = m_doc.filePath().isEmpty() ? m_programData : QFileInfo(m_doc.filePath()).absolutePath();
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz zestaw"), start, kSetFilter);
        if (!path.isEmpty())
            openSetFile(path);
    });
}

bool EditorWindow::openSetFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto opened = readSetFile(path);
    QApplication::restoreOverrideCursor();
    if (!opened) {
        QMessageBox::warning(this, QStringLiteral("Nie można otworzyć zestawu"), opened.error().message);
        return false;
    }
    const QStringList problems = opened->problems;
    loadIntoDocument(m_doc, std::move(*opened), path);
    if (!problems.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Zestaw otwarto z brakami"), problems.join(u'\n'));
    int first = -1, toFix = 0;
    problemsToFix(&first);
    for (const PictureEntry& e : m_doc.pictures())
        toFix += hasErrors(pictureChecks(e));
    if (first >= 0) {
        // An unfinished set opens at its first picture to mend.
        m_strip->showRow(first);
        statusBar()->showMessage(QStringLiteral("Otwarto niedokończony zestaw %1. Do poprawienia: %2.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(pictures(toFix)),
            15000);
        return true;
    }
    statusBar()->showMessage(QStringLiteral("Otwarto %1: %2.").arg(QDir::toNativeSeparators(path), pictures(m_doc.count())), 5000);
    return true;
}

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
    if (m_photoFolder.isEmpty())
        m_photoFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Dodaj zdjęcia"), m_photoFolder, photoFileFilter());
    if (!paths.isEmpty())
        m_photoFolder = QFileInfo(paths.first()).absolutePath();
    if (!paths.isEmpty())
        addPhotoFiles(paths, currentRow() >= 0 ? currentRow() + 1 : -1);
}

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
    if (photos.isEmpty())
        return;
    m_importRow = row;
    m_importAdded = 0;
    m_importProblems.clear();
    ++m_importKey;
    setBusy(QStringLiteral("Wczytywanie zdjęć…"), true);
    m_import->start(photos);
}

void EditorWindow::removeSelected()
{
    if (m_busy)
        return;
    const QList<int> rows = m_strip->selectedRows();
    const int next = rows.isEmpty() ? -1 : *std::min_element(rows.begin(), rows.end());
    m_doc.removePictures(rows);
    if (m_doc.count() > 0)
        m_strip->showRow(qBound(0, next, m_doc.count() - 1));
}

void EditorWindow::replacePhoto()
{
    const int row = currentRow();
    if (m_busy || row < 0)
        return;
    if (m_photoFolder.isEmpty())
        m_photoFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Zastąp zdjęciem"), m_photoFolder, photoFileFilter());
    if (path.isEmpty())
        return;
    m_photoFolder = QFileInfo(path).absolutePath();
    replacePhotoFile(row, path);
}

bool EditorWindow::replacePhotoFile(int row, const QString& path)
{
    if (row < 0 || row >= m_doc.count())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LoadedPhoto photo = loadPhoto(path);
    QApplication::restoreOverrideCursor();
    if (!photo.error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Nie zastąpiono zdjęcia"), photo.error);
        return false;
    }
    m_doc.replacePhoto(row, entryFromPhoto(photo));
    return true;
}

void EditorWindow::moveCurrent(int delta)
{
    const int row = currentRow();
    if (m_busy || row < 0 || row + delta < 0 || row + delta >= m_doc.count())
        return;
    m_doc.movePicture(row, row + delta);
    m_strip->showRow(row + delta);
}

QStringList EditorWindow::problemsToFix(int* firstRow, int* firstQuestionRow) const
{
    QStringList errors;
    int first = -1;
    for (const Check& c : setChecks(m_doc))
        if (c.level == Check::Error)
            errors.append(c.message);
    for (int i = 0; i < m_doc.count(); ++i)
        for (const Check& c : pictureChecks(m_doc.at(i)))
            if (c.level == Check::Error) {
                errors.append(QStringLiteral("Obrazek %1: %2").arg(i + 1).arg(c.message));
                if (first < 0)
                    first = i;
            }
    int firstQuestion = -1;
    errors += questionErrors(m_doc, &firstQuestion);
    if (firstQuestionRow)
        *firstQuestionRow = firstQuestion;
    if (errors.size() > 12)
        errors = errors.mid(0, 12) << QStringLiteral("…");
    if (firstRow)
        *firstRow = first;
    return errors;
}

bool EditorWindow::mayBeSavedIn(const QString& path, const std::function<void()>& after)
{
    if (m_doc.count() == 0 && m_doc.questions()->count() == 0) {
        QMessageBox::information(this, QStringLiteral("Nie ma czego zapisać"),
            QStringLiteral("Zestaw nie ma jeszcze żadnego obrazka ani pytania. Dodaj zdjęcia (Ctrl+I albo przeciągnij je do okna) "
                           "albo pytania na stronie „Pytania”."));
        return false;
    }
    // An unfinished set may go anywhere but where the pupils would see it.
    if (!isUnfinished(m_doc) || !isProgramDataFolder(QFileInfo(path).absolutePath(), m_programData))
        return true;
    int first = -1, firstQuestion = -1;
    const QStringList errors = problemsToFix(&first, &firstQuestion);
    if (first >= 0)
        m_strip->showRow(first);
    else if (firstQuestion >= 0)
        m_questionPage->setCurrentRow(firstQuestion);
    const int answer = askTeacher(this, QMessageBox::Warning, QStringLiteral("Zestaw nie jest jeszcze gotowy"),
        QStringLiteral("W folderze programu Lumora są tylko gotowe zestawy: uczniowie widzą każdy z nich.\n\n"
                       "Do poprawienia:\n%1\n\n"
                       "Niedokończony zestaw możesz zapisać w innym folderze i dokończyć później.")
            .arg(errors.join(u'\n')),
        { QStringLiteral("Zapisz w innym folderze…"), QStringLiteral("Wróć do poprawiania") }, 0, 1);
    if (answer == 0)
        saveAs(after);
    return false;
}

void EditorWindow::saveTo(const QString& path, std::function<void()> after)
{
    if (m_busy || !mayBeSavedIn(path, after))
        return;
    auto write = [this, path, after] {
        QString error;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool ok = saveSetFile(m_doc, path, &error);
        QApplication::restoreOverrideCursor();
        if (!ok) {
            QMessageBox::critical(this, QStringLiteral("Nie zapisano zestawu"),
                QStringLiteral("%1\n\nPoprzedni plik zestawu (jeśli był) pozostał bez zmian.").arg(error));
            return;
        }
        if (isUnfinished(m_doc))
            statusBar()->showMessage(QStringLiteral("Zapisano niedokończony zestaw %1 (%2). Gdy będzie gotowy, zapisz go w folderze programu.")
                                         .arg(QDir::toNativeSeparators(path), pictures(m_doc.count())),
                15000);
        else
            statusBar()->showMessage(QStringLiteral("Zapisano %1 (%2).").arg(QDir::toNativeSeparators(path), pictures(m_doc.count())), 8000);
        if (after)
            after();
    };
    disconnect(m_preparer, &SavePreparer::finished, this, nullptr);
    connect(m_preparer, &SavePreparer::finished, this, [this, write](const QString& error, bool cancelled) {
        setBusy({}, false);
        if (cancelled)
            statusBar()->showMessage(QStringLiteral("Zapisywanie przerwane; plik zestawu bez zmian."), 5000);
        else if (!error.isEmpty())
            QMessageBox::critical(this, QStringLiteral("Nie zapisano zestawu"), error);
        else
            write();
    });
    setBusy(QStringLiteral("Przygotowywanie obrazków…"), true);
    if (!m_preparer->start()) {
        setBusy({}, false);
        write();
    }
}

void EditorWindow::save(std::function<void()> after)
{
    if (m_doc.filePath().isEmpty())
        return saveAs(std::move(after));
    saveTo(m_doc.filePath(), std::move(after));
}

void EditorWindow::saveAs(std::function<void()> after)
{
    if (m_busy)
        return;
    // An unfinished set can't stay in the program's folder: the dialog
    // starts among the teacher's documents then.
    const QString documents = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(setFileName(m_doc.setName()));
    const bool stayOut = isUnfinished(m_doc) && isProgramDataFolder(QFileInfo(m_doc.filePath()).absolutePath(), m_programData);
    const QString start = m_doc.filePath().isEmpty() || stayOut ? documents : m_doc.filePath();
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz zestaw jako"), start, kSetFilter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        path += QStringLiteral(".dat");
    saveTo(path, std::move(after));
}

void EditorWindow::saveInProgramFolder()
{
    if (m_busy || !mayBeSavedIn(QDir(m_programData).filePath(setFileName(m_doc.setName())), {}))
        return;
    QInputDialog ask(this);
    ask.setWindowTitle(QStringLiteral("Zapisz w folderze programu"));
    ask.setLabelText(QStringLiteral("Nazwa zestawu (nazwa pliku w folderze Data programu Lumora):"));
    ask.setTextValue(m_doc.filePath().isEmpty() ? QString() : m_doc.setName());
    ask.setOkButtonText(QStringLiteral("Zapisz"));
    ask.setCancelButtonText(QStringLiteral("Anuluj"));
    if (ask.exec() != QDialog::Accepted)
        return;
    const QString typed = ask.textValue();
    if (typed.trimmed().isEmpty())
        return;
    if (!QDir().mkpath(m_programData)) {
        QMessageBox::critical(this, QStringLiteral("Nie zapisano zestawu"),
            QStringLiteral("Nie można utworzyć folderu %1.").arg(QDir::toNativeSeparators(m_programData)));
        return;
    }
    const QString path = QDir(m_programData).filePath(setFileName(typed));
    if (QFileInfo::exists(path) && QFileInfo(path).absoluteFilePath() != QFileInfo(m_doc.filePath()).absoluteFilePath()
        && askTeacher(this, QMessageBox::Question, QStringLiteral("Zastąpić zestaw?"),
               QStringLiteral("W folderze programu jest już zestaw %1. Zastąpić go?").arg(QFileInfo(path).fileName()),
               { QStringLiteral("Zastąp"), QStringLiteral("Nie zastępuj") }, 1, 1)
            != 0)
        return;
    saveTo(path, [this, path] {
        QMessageBox::information(this, QStringLiteral("Zapisano w folderze programu"),
            QStringLiteral("Zestaw zapisano w %1.\n\n%2").arg(QDir::toNativeSeparators(path), whereInTheChooser(path)));
    });
}

QString EditorWindow::whereInTheChooser(const QString& path) const
{
    // Lumora numbers the sets of its Data folder in the order of their
    // names, as it lists them in the chooser.
    const QStringList sets = PictureData::ScanSetFiles(QFileInfo(path).absolutePath());
    const QString name = QFileInfo(path).completeBaseName();
    const int index = int(sets.indexOf(name));
    if (index < 0)
        return QStringLiteral("Przy następnym uruchomieniu Lumory wybierz go klawiszami Ctrl+L.");
    return QStringLiteral("Przy następnym uruchomieniu Lumory naciśnij Ctrl+L i wybierz „Zestaw nr %1 – %2”.")
        .arg(index + 1)
        .arg(name);
}

void EditorWindow::whenSaved(std::function<void()> proceed)
{
    if (!m_doc.isModified())
        return proceed();
    enum { Save, Discard, Cancel };
    const int answer = askTeacher(this, QMessageBox::Question, kAppTitle,
        QStringLiteral("Zestaw „%1” ma niezapisane zmiany. Zapisać je?").arg(m_doc.setName()),
        { QStringLiteral("Zapisz"), QStringLiteral("Nie zapisuj"), QStringLiteral("Anuluj") }, Save, Cancel);
    if (answer == Discard)
        proceed();
    else if (answer == Save)
        save(std::move(proceed));
}

void EditorWindow::setRecoveryFolder(const QString& folder)
{
    delete m_recovery;
    m_recoveryFolder = folder;
    m_recovery = new RecoveryCopy(&m_doc, folder, this);
}

void EditorWindow::offerRecovery()
{
    for (const QString& path : RecoveryCopy::leftBehind(m_recoveryFolder)) {
        if (path == m_recovery->filePath())
            continue;
        auto recovered = RecoveryCopy::read(path);
        if (!recovered) {
            QMessageBox::warning(this, QStringLiteral("Nie można odzyskać zmian"), recovered.error().message);
            RecoveryCopy::discard(path);
            continue;
        }
        const QString name = recovered->filePath.isEmpty() ? QStringLiteral("Nowy zestaw")
                                                           : QFileInfo(recovered->filePath).completeBaseName();
        enum { Recover, Later, Discard };
        const int answer = askTeacher(this, QMessageBox::Question, QStringLiteral("Odzyskać niezapisane zmiany?"),
            QStringLiteral("Edytor zestawów nie został ostatnio zamknięty jak zwykle (na przykład zabrakło prądu).\n\n"
                           "Zachowała się kopia zestawu „%1” (%3) z %2. Otworzyć ją?\n\n"
                           "„Nie teraz” zostawia kopię do następnego uruchomienia.")
                .arg(name, QLocale(QLocale::Polish).toString(recovered->written, QStringLiteral("d.MM.yyyy, 'godz.' HH:mm")),
                    pictures(int(recovered->set.pictures.size()))),
            { QStringLiteral("Odzyskaj"), QStringLiteral("Nie teraz"), QStringLiteral("Usuń kopię") }, Recover, Later);
        if (answer == Discard)
            RecoveryCopy::discard(path);
        if (answer != Recover)
            continue;
        const QStringList problems = recovered->set.problems;
        loadIntoDocument(m_doc, std::move(recovered->set), recovered->filePath);
        m_doc.markUnsaved();
        RecoveryCopy::discard(path);
        m_recovery->update();
        if (!problems.isEmpty())
            QMessageBox::warning(this, QStringLiteral("Nie wszystko odzyskano"), problems.join(u'\n'));
        statusBar()->showMessage(QStringLiteral("Odzyskano zestaw „%1”. Zapisz go, by zachować zmiany.").arg(name), 15000);
        return; // one set at a time; the others are offered at the next start
    }
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (m_closing || (!m_busy && !m_doc.isModified())) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_busy)
        return;
    // A close asked for inside this handler would be ignored, so it is
    // queued until the handler has returned.
    whenSaved([this] {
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
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    event->acceptProposedAction();
    addPhotoFiles(paths, currentRow() >= 0 ? currentRow() + 1 : -1);
}

} // namespace lumora::editor
