// SPDX-License-Identifier: GPL-3.0-or-later
#include "PicturesPage.h"

#include "ChecksBox.h"

#include "Checks.h"
#include "CropView.h"
#include "PhotoImportSession.h"
#include "PhotoLoader.h"
#include "PictureForm.h"
#include "PicturePreparer.h"
#include "PictureStrip.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "WorkingViews.h"
#include "data/Jpeg.h"
#include "packing/CaptionRules.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace lumora::editor {

namespace {

constexpr QSize kPupilSize(384, 256);

// An & in the text marks the shortcut letter that moves the focus to `buddy`, which is why the
// strip and the frame are passed here. The preview takes no input, so its title has a null buddy
// and no letter.
QLabel* titleLabel(const QString& text, const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

// Starts empty: the text comes later through the ChecksBox that is given the label.
QLabel* checkLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

} // namespace

PicturesPage::PicturesPage(SetDocument* doc, const PhotoImportSession* import, PicturePreparer* preparer, QWidget* parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_import(import)
    , m_preparer(preparer)
    , m_views(new WorkingViews(this))
{
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->setSpacing(6);

    m_strip = new PictureStrip(this);
    m_strip->setObjectName(QStringLiteral("strip"));
    // The model goes in before the connections below. The strip's own slots are then connected
    // first and run first, so its current row already fits the changed model when the page's slots
    // ask for it.
    m_strip->setModel(m_doc);
    m_strip->setToolTip(QStringLiteral("Obrazki zestawu w kolejności; przeciągnij, by zmienić kolejność (albo Ctrl+↑, Ctrl+↓), Delete usuwa"));
    m_setChecks = checkLabel("setChecks", this);
    auto* left = new QVBoxLayout;
    left->addWidget(titleLabel(QStringLiteral("Obraz&ki zestawu"), "stripTitle", m_strip, this));
    left->addWidget(m_strip, 1);
    m_setChecksBox = new ChecksBox(m_setChecks, 4, 11, this);
    left->addWidget(m_setChecksBox);
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftBox->setFixedWidth(230);

    m_crop = new CropView(this);
    m_crop->setObjectName(QStringLiteral("crop"));
    m_crop->setToolTip(QStringLiteral("Przeciągnij ramkę, by wybrać kadr, albo jej róg, by go powiększyć; strzałki przesuwają, + i − zmieniają wielkość"));
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPupilSize);
    m_preview->setToolTip(QStringLiteral("Tak obrazek zobaczą uczniowie: 384 × 256 pikseli"));
    m_checks = checkLabel("checks", this);
    auto* middle = new QVBoxLayout;
    middle->addWidget(titleLabel(QStringLiteral("Ka&dr zdjęcia"), "cropTitle", m_crop, this));
    middle->addWidget(m_crop, 1);
    middle->addWidget(titleLabel(QStringLiteral("Tak zobaczą go uczniowie"), "previewTitle", nullptr, this));
    middle->addWidget(m_preview, 0, Qt::AlignHCenter);
    m_previewProblem = new QLabel(this);
    m_previewProblem->setObjectName(QStringLiteral("previewProblem"));
    m_previewProblem->setWordWrap(true);
    // The message holds a coloured span and the retry link, so it is always read as HTML;
    // refreshPreview must escape the error text it puts inside.
    m_previewProblem->setTextFormat(Qt::RichText);
    m_previewProblem->hide();
    connect(m_previewProblem, &QLabel::linkActivated, this, [this] {
        // The teacher asks for another try (the file may be whole again).
        const int row = currentRow();
        if (row < 0)
            return;
        const PictureEntry& e = m_doc->at(row);
        // An empty picture with an empty error for the same crop wipes the remembered failure.
        // Without this refreshPreview would still find the error and not ask the preparer again.
        m_doc->storePrepared(e.id, e.crop, {}, {});
        refreshPreview();
    });
    middle->addWidget(m_previewProblem);
    // Messages come and go as the teacher types; their box keeps its
    // height (scrolling when they are many), so the frame and the preview
    // above it stay where they are.
    m_checksBox = new ChecksBox(m_checks, 5, 8, this);
    middle->addWidget(m_checksBox);

    m_form = new PictureForm(this);
    m_form->setObjectName(QStringLiteral("form"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(m_form);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedWidth(350);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    columns->addWidget(leftBox);
    columns->addLayout(middle, 1);
    columns->addWidget(scroll);
    // Strip, frame, then the form from top to bottom; the check lists
    // under the preview come after the form. Moving the name alone would
    // leave the rest of the form behind, after the check lists.
    setTabOrder(m_strip, m_crop);
    // setTabOrder links just two widgets, so each field becomes the start of the next link.
    QWidget* before = m_crop;
    for (QWidget* field : m_form->tabChain()) {
        setTabOrder(before, field);
        before = field;
    }

    // A change to another row can still alter the totals for the whole set, hence updateChecks in
    // the other branch; showCurrent ends with it anyway. With no current picture the row is -1,
    // below every changed row, and the other branch is taken.
    connect(m_doc, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        // A change to many pictures (a credit for all selected) comes row by
        // row; only the one on screen is shown again.
        if (currentRow() >= first.row() && currentRow() <= last.row())
            showCurrent();
        else
            updateChecks();
    });
    // Outside an import the first of the new rows comes on screen: rows 3 to 5 inserted together
    // show row 3. Once a running import has added something, later photos leave the strip alone
    // unless no picture is current.
    connect(m_doc, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first) {
        if (!m_import->isRunning() || m_import->added() == 0 || currentRow() < 0)
            m_strip->showRow(first);
        updateChecks();
    });
    connect(m_doc, &QAbstractItemModel::rowsRemoved, this, [this] {
        showCurrent();
        updateChecks();
    });
    connect(m_doc, &QAbstractItemModel::rowsMoved, this, [this] {
        // The list follows the moved picture (a drag, an undo of a move).
        m_strip->scrollTo(m_strip->currentIndex());
        showCurrent();
    });
    // An empty document skips showRow and reaches showCurrent with row -1, which empties the form,
    // the frame and the preview.
    connect(m_doc, &QAbstractItemModel::modelReset, this, [this] {
        if (m_doc->count() > 0)
            m_strip->showRow(0);
        showCurrent();
        updateChecks();
    });
    // setModel gives the view a new selection model, so this connection would be lost if it were
    // made before the strip got its model.
    connect(m_strip->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showCurrent(); });
    // The selection can change while the current picture stays, and the form must then show anew
    // which credit fields differ.
    connect(m_strip->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { showCurrent(); });
    connect(m_strip, &PictureStrip::moveRequested, m_doc, &SetDocument::movePicture);
    connect(m_strip, &PictureStrip::filesDropped, this, &PicturesPage::photosDropped);

    // The document is left alone until frameChosen, so a drag doesn't store a crop for each step
    // of the mouse.
    connect(m_crop, &CropView::frameChanging, this, [this](const QRect& frame) {
        // While the mouse drags, the preview follows from the screen picture.
        const int row = currentRow();
        if (row < 0)
            return;
        const PictureEntry& e = m_doc->at(row);
        m_preview->setPixmap(QPixmap::fromImage(frameImage(shownImage(e), e.orientedSize, frame, kPupilSize)));
    });
    connect(m_crop, &CropView::frameChosen, this, [this](const QRect& frame, bool keyboard) {
        m_doc->setCrop(currentRow(), frame, keyboard);
    });

    // Name and description belong to the picture on screen alone; the remaining fields are the
    // credit, written to all of creditRows in one call.
    connect(m_form, &PictureForm::textEdited, this, [this](TextField field, const QString& text) {
        if (field == TextField::Name || field == TextField::Description)
            m_doc->setText(currentRow(), field, text);
        else
            m_doc->setTexts(creditRows(), field, text);
    });
    // textEdited stores the name just as it is typed; it is normalised only here, from the stored
    // text, once the form says the name is finished.
    connect(m_form, &PictureForm::nameFinished, this, [this] {
        const int row = currentRow();
        if (row >= 0)
            m_doc->setText(row, TextField::Name, packing::normaliseName(m_doc->at(row).name));
    });
    connect(m_form, &PictureForm::regionToggled, this, [this](int region, bool on) {
        m_doc->setRegion(currentRow(), region, on);
    });

    // A view may be ready after the teacher has gone on to another picture, so the id is compared
    // and a late one is ignored.
    connect(m_views, &WorkingViews::ready, this, [this](int id) {
        // The sharp picture replaces the small one it stood in for.
        const int row = currentRow();
        if (row < 0 || m_doc->at(row).id != id)
            return;
        const PictureEntry& e = m_doc->at(row);
        const QImage view = m_views->view(e);
        // setPicture must be called here: showCurrent has already noted the picture's key and
        // would only move the frame.
        if (!view.isNull())
            m_crop->setPicture(view, e.orientedSize, e.crop);
        refreshPreview();
    });

    // The picture made for the pupils (or why it could not be made)
    // replaces the stand-in.
    connect(m_preparer, &PicturePreparer::prepared, this, [this] { refreshPreview(); });

    // The document may hold pictures already, and no signal tells of those, so the page is filled
    // once by hand.
    showCurrent();
}

int PicturesPage::currentRow() const
{
    return m_strip->currentRow();
}

void PicturesPage::showRow(int row)
{
    m_strip->showRow(row);
}

int PicturesPage::insertRow() const
{
    return currentRow() >= 0 ? currentRow() + 1 : -1;
}

void PicturesPage::setBusy(bool busy)
{
    m_strip->setDragEnabled(!busy);
}

// Ctrl+click can deselect the current picture while it stays current. It is added so that the
// credit on screen is among those changed: selected rows 4 and 1 with current row 2 give 1, 2, 4.
// Without any picture the list is empty.
QList<int> PicturesPage::creditRows() const
{
    QList<int> rows = m_strip->selectedRows();
    if (currentRow() >= 0 && !rows.contains(currentRow()))
        rows.append(currentRow());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PicturesPage::showCurrent()
{
    const int row = currentRow();
    // Pictures without a current one happen after a reset or at the start. showRow makes one
    // current, and the strip's signal brings control back here, so the rest is left to that call.
    if (row < 0 && m_doc->count() > 0) {
        m_strip->showRow(qMin(m_doc->count() - 1, 0));
        return;
    }
    const PictureEntry* e = row >= 0 ? &m_doc->at(row) : nullptr;
    m_form->showEntry(e);
    if (e) {
        const QList<int> rows = creditRows();
        // The flags stand for author, licence and source, in that order, each compared with the
        // picture on screen. One differing row is enough: authors A, A, B set the first flag. A
        // single selected picture leaves all three false.
        std::array<bool, 3> differ {};
        for (const int r : rows) {
            const Credit& c = m_doc->at(r).credit;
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
        // This method also runs at every typed letter, through dataChanged. Comparing the key
        // keeps the picture in place then, and only the frame is set from the document.
        if (m_crop->property("pictureKey").toString() != shown) {
            const QImage view = m_views->view(*e);
            // The view is null until it has been read; the small overview fills in, and the
            // `ready` slot puts the sharp one in its place.
            m_crop->setPicture(view.isNull() ? e->overview : view, e->orientedSize, e->crop);
            m_crop->setProperty("pictureKey", shown);
        } else {
            m_crop->setFrame(e->crop);
        }
        m_checksBox->setText(checksHtml(pictureChecks(*e), QStringLiteral("Ten obrazek jest gotowy.")));
    } else {
        m_crop->setPicture({}, {}, {});
        // The key is forgotten with the picture. Otherwise the same picture coming back, by an
        // undo for instance, would match it and get only a frame on an empty view.
        m_crop->setProperty("pictureKey", QString());
        m_checksBox->setText({});
    }
    m_checks->setVisible(e != nullptr);
    refreshPreview();
    updateChecks();
    emit currentChanged();
}

// Safe to call at any time, also with no picture.
void PicturesPage::refreshPreview()
{
    const int row = currentRow();
    if (row < 0) {
        m_preview->clear();
        m_previewProblem->hide();
        return;
    }
    const PictureEntry& e = m_doc->at(row);
    // An error counts only for the crop it arose from, so moving the frame takes the message away
    // and allows a new attempt. An untouched picture shows its JPEG from the set and has no such
    // error.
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
    // The preparer answers with `prepared`, which runs this method again.
    if (!failed)
        m_preparer->prepareSoon(e.id);
}

QImage PicturesPage::shownImage(const PictureEntry& e) const
{
    const QImage view = m_views->cached(e);
    return view.isNull() ? e.overview : view;
}

void PicturesPage::updateChecks()
{
    int withErrors = 0, withWarnings = 0;
    for (const PictureEntry& e : m_doc->pictures()) {
        const QList<Check> checks = pictureChecks(e);
        // hasErrors adds 0 or 1, so pictures are counted, not messages. A picture with both errors
        // and warnings counts under errors alone: one such picture and one with just a warning
        // give 1 and 1.
        withErrors += hasErrors(checks);
        withWarnings += !checks.isEmpty() && !hasErrors(checks);
    }
    QList<Check> set = setChecks(*m_doc);
    if (withErrors)
        set.append({ Check::Error,
            QStringLiteral("Do poprawienia: %1 (najedź na obrazek na liście).").arg(packing::pictureCount(withErrors)) });
    if (withWarnings)
        set.append({ Check::Warning, QStringLiteral("Uwagi: %1.").arg(packing::pictureCount(withWarnings)) });
    m_setChecksBox->setText(QStringLiteral("<b>W zestawie: %1</b><br>").arg(packing::pictureCount(m_doc->count()))
        + checksHtml(set, QStringLiteral("Zestaw jest gotowy do zapisania.")));
}

QString PicturesPage::removeText() const
{
    return QStringLiteral("&Usuń obrazek");
}

bool PicturesPage::canRemove() const
{
    return currentRow() >= 0;
}

void PicturesPage::removeCurrent()
{
    const QList<int> rows = m_strip->selectedRows();
    // Taken before the removal, while the rows still mean the old places. Afterwards the picture
    // that followed the first removed one stands there: removing rows 1 and 3 of five shows row 1,
    // the old row 2. Removing rows 3 and 4 leaves three pictures, and qBound brings 3 back to 2.
    const int next = rows.isEmpty() ? -1 : *std::min_element(rows.begin(), rows.end());
    m_doc->removePictures(rows);
    if (m_doc->count() > 0)
        m_strip->showRow(qBound(0, next, m_doc->count() - 1));
}

bool PicturesPage::canMove(int delta) const
{
    const int row = currentRow();
    // Both ends are checked: in a set of three, row 2 can't move by 1, nor row 0 by -1.
    return row >= 0 && row + delta >= 0 && row + delta < m_doc->count();
}

void PicturesPage::moveCurrent(int delta)
{
    if (!canMove(delta))
        return;
    // Read once before the move, because the strip's current row may follow the picture and adding
    // delta to it again would go too far.
    const int row = currentRow();
    m_doc->movePicture(row, row + delta);
    m_strip->showRow(row + delta);
}

bool PicturesPage::canReplace() const
{
    return currentRow() >= 0;
}

QStringList PicturesPage::askForPhotos()
{
    if (m_photoFolder.isEmpty())
        m_photoFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QStringList paths = QFileDialog::getOpenFileNames(this, QStringLiteral("Dodaj zdjęcia"), m_photoFolder, photoFileFilter());
    // A cancelled dialog gives an empty list and leaves the remembered folder as it was;
    // replaceCurrent shares that folder.
    if (!paths.isEmpty())
        m_photoFolder = QFileInfo(paths.first()).absolutePath();
    return paths;
}

void PicturesPage::replaceCurrent()
{
    // Read before the dialog, which runs its own event loop: the photo is meant for the picture
    // that was on screen when the teacher asked.
    const int row = currentRow();
    if (row < 0)
        return;
    if (m_photoFolder.isEmpty())
        m_photoFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Zastąp zdjęciem"), m_photoFolder, photoFileFilter());
    if (path.isEmpty())
        return;
    m_photoFolder = QFileInfo(path).absolutePath();
    replacePhotoFile(row, path);
}

bool PicturesPage::replacePhotoFile(int row, const QString& path)
{
    if (row < 0 || row >= m_doc->count())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LoadedPhoto photo = loadPhoto(path);
    // Override cursors stack, so each one set needs one restore. It comes before the error check
    // so that the message box doesn't open under a wait cursor.
    QApplication::restoreOverrideCursor();
    // A photo that can't be loaded is reported here and the document stays unchanged.
    if (!photo.error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Nie zastąpiono zdjęcia"), photo.error);
        return false;
    }
    m_doc->replacePhoto(row, entryFromPhoto(photo));
    return true;
}

} // namespace lumora::editor
