// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureForm.h"

#include "EditorLook.h"
#include "RegionTiles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumora::editor {

namespace {

// What "Zwierzęta na kontynentach" shows of a caption: name, " - " and the
// description, cut after this many characters.
constexpr int kShownCaption = 300;

// These are only suggestions, as the box can be edited. They are read as UTF-8, so the source must
// keep that encoding for the Polish letters.
const char* const kLicences[] = { "CC BY 4.0", "CC BY-SA 4.0", "CC0 1.0", "domena publiczna", "własne zdjęcie szkoły" };

} // namespace

// Builds the fields from top to bottom, then connects them, and ends by showing no picture, so the
// form starts empty and disabled.
PictureForm::PictureForm(QWidget* parent)
    : QWidget(parent)
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setToolTip(QStringLiteral("Nazwa zwierzęcia, którą uczniowie wpisują w „Rozpoznaj to zwierzę”; pisze się wielkimi literami"));
    m_name->setPlaceholderText(QStringLiteral("np. ŻUBR"));
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setToolTip(QStringLiteral("Jedno lub dwa zdania dla ucznia; pokazuje je „Zwierzęta na kontynentach” po błędnej odpowiedzi"));
    m_description->setPlaceholderText(QStringLiteral("np. Największy ssak lądowy Europy. Żyje w Puszczy Białowieskiej."));
    // Otherwise Tab would be typed into the text instead of moving the focus on.
    m_description->setTabChangesFocus(true);
    m_description->setFixedHeight(76);
    // The filter handles undo and redo for the fields it is installed on, and for the description
    // Enter as well.
    m_description->installEventFilter(this);
    m_name->installEventFilter(this);
    m_roomLeft = new QLabel(this);
    m_roomLeft->setObjectName(QStringLiteral("roomLeft"));
    m_roomLeft->setWordWrap(true);
    m_regions = new RegionTiles(this);
    m_regions->setToolTip(QStringLiteral("Zaznacz wszystkie obszary, na których żyje zwierzę"));
    m_author = new QLineEdit(this);
    m_author->setToolTip(QStringLiteral("Kto zrobił zdjęcie; trafia do pliku Autorzy.txt zestawu"));
    m_licence = new QComboBox(this);
    m_licence->setEditable(true);
    for (const char* l : kLicences)
        m_licence->addItem(QString::fromUtf8(l));
    m_licence->setToolTip(QStringLiteral("Licencja zdjęcia, np. CC BY 4.0; wybierz z listy albo wpisz"));
    m_source = new QLineEdit(this);
    m_source->setToolTip(QStringLiteral("Skąd pochodzi zdjęcie: adres strony albo opis"));
    for (QObject* edit : std::initializer_list<QObject*> { m_author, m_licence->lineEdit(), m_source })
        edit->installEventFilter(this);

    auto* credits = new QFormLayout;
    credits->addRow(editorHeading(QStringLiteral("&Autor"), m_author, this), m_author);
    credits->addRow(editorHeading(QStringLiteral("&Licencja"), m_licence, this), m_licence);
    credits->addRow(editorHeading(QStringLiteral("Ź&ródło"), m_source, this), m_source);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(3);
    column->addWidget(editorHeading(QStringLiteral("&Nazwa zwierzęcia"), m_name, this));
    column->addWidget(m_name);
    column->addWidget(editorHeading(QStringLiteral("&Opis"), m_description, this));
    column->addWidget(m_description);
    column->addWidget(m_roomLeft);
    // The tiles are buttons: as a label's buddy one would be clicked by the
    // label's shortcut. The board is the buddy instead, and the form takes
    // the shortcut to put the focus on the first tile itself, so that the
    // board never holds the focus (a screen reader would name the board
    // rather than the tile) and Tab visits every tile.
    m_regions->setFocusPolicy(Qt::NoFocus);
    m_regionsHeading = editorHeading(QStringLiteral("Gdzie żyje (obs&zary)"), m_regions, this);
    m_regionsHeading->installEventFilter(this);
    column->addWidget(m_regionsHeading);
    column->addWidget(m_regions);
    column->addWidget(editorHeading(QStringLiteral("Zdjęcie (do pliku Autorzy.txt)"), m_author, this));
    m_creditsFor = new QLabel(this);
    m_creditsFor->setObjectName(QStringLiteral("creditsFor"));
    m_creditsFor->setWordWrap(true);
    // Stays hidden until showSelection is told of more than one picture.
    m_creditsFor->hide();
    column->addWidget(m_creditsFor);
    column->addLayout(credits);
    // Takes up the spare height, so the fields stay together at the top.
    column->addStretch(1);

    // textEdited comes from the teacher's editing and not from setText, so neither the setText
    // below nor the one in showEntry brings control back here.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Capitals as the teacher types, the cursor kept where it was.
        const int cursor = m_name->cursorPosition();
        const QString upper = text.toUpper();
        if (upper != text) {
            m_name->setText(upper);
            m_name->setCursorPosition(cursor);
        }
        emit textEdited(TextField::Name, upper);
    });
    connect(m_name, &QLineEdit::editingFinished, this, &PictureForm::nameFinished);
    // QPlainTextEdit has no signal for the teacher's edits alone: textChanged follows setPlainText
    // too, so m_showing has to tell the two apart.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        updateRoomLeft();
        emit textEdited(TextField::Description, m_description->toPlainText());
    });
    connect(m_regions, &RegionTiles::regionToggled, this, &PictureForm::regionToggled);
    connect(m_author, &QLineEdit::textEdited, this, [this](const QString& t) { emit textEdited(TextField::Author, t); });
    // This signal follows typing and picking from the list, but also the text set by showEntry and
    // the clearing in showSelection, which m_showing keeps from being reported.
    connect(m_licence, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!m_showing)
            emit textEdited(TextField::Licence, t);
    });
    connect(m_source, &QLineEdit::textEdited, this, [this](const QString& t) { emit textEdited(TextField::Source, t); });
    showEntry(nullptr);
}

// Fills the fields from the entry without reporting it as an edit. It can be called again after
// each change, since a field that already shows the right text is left alone.
void PictureForm::showEntry(const PictureEntry* entry)
{
    // Must be set before the first field changes and stay set until the last one has: the
    // description and licence handlers would otherwise send the shown texts out as the teacher's
    // own.
    m_showing = true;
    setEnabled(entry != nullptr);
    // A default entry stands in for no picture, so the same steps empty the texts and clear the
    // region marks.
    const PictureEntry empty;
    const PictureEntry& e = entry ? *entry : empty;
    // Texts are set only when they differ, so the cursor stays put while
    // the teacher types.
    if (m_name->text() != e.name)
        m_name->setText(e.name);
    if (m_description->toPlainText() != e.description)
        m_description->setPlainText(e.description);
    m_regions->setMarks(e.regions);
    if (m_author->text() != e.credit.author)
        m_author->setText(e.credit.author);
    if (m_licence->currentText() != e.credit.licence)
        m_licence->setCurrentText(e.credit.licence);
    if (m_source->text() != e.credit.source)
        m_source->setText(e.credit.source);
    // The description's handler returns early while m_showing is set, so the count is brought up
    // to date here.
    updateRoomLeft();
    m_showing = false;
}

// Works on what showEntry has put in the credit fields: one whose values differ is emptied, one
// whose values agree keeps the text shown. Calling the two the other way round would fill the
// emptied fields again.
void PictureForm::showSelection(int count, const std::array<bool, 3>& creditDiffers)
{
    m_showing = true;
    const bool many = count > 1;
    m_creditsFor->setVisible(many);
    m_creditsFor->setText(QStringLiteral("Autor, licencja i źródło zmienią się we wszystkich zaznaczonych obrazkach (%1).").arg(count));
    // The order must match creditDiffers: author, licence, source.
    QLineEdit* const edits[] = { m_author, m_licence->lineEdit(), m_source };
    for (int i = 0; i < 3; ++i) {
        // With one picture or none the flags don't count: nothing is emptied and the placeholder
        // of an earlier selection goes away.
        const bool differ = many && creditDiffers[i];
        // Emptying the field must not reach the document as an edit: m_showing silences the
        // licence, and QLineEdit's clear sends no textEdited for the other two.
        if (differ)
            edits[i]->clear();
        edits[i]->setPlaceholderText(differ ? QStringLiteral("różne; wpisz, by ustawić wszystkim") : QString());
    }
    m_showing = false;
}

void PictureForm::updateRoomLeft()
{
    // Spaces around the name don't count, while the description counts just as typed.
    const QString name = m_name->text().trimmed();
    const QString description = m_description->toPlainText();
    // The caption is "NAME - description"; nothing typed yet uses nothing.
    const int used = name.isEmpty() && description.isEmpty() ? 0 : int(name.size() + 3 + description.size());
    // ŻUBR with a description of 293 characters uses 4 + 3 + 293 = 300 and leaves 0, which still
    // fits; one character more gives -1 and the warning.
    const int left = kShownCaption - used;
    m_roomLeft->setText(used == 0 ? QStringLiteral("Nazwa z opisem: do %1 znaków, które pokazuje „Zwierzęta na kontynentach”.").arg(kShownCaption)
            : left >= 0           ? QStringLiteral("Zostało %1 z %2 znaków, które pokazuje „Zwierzęta na kontynentach”.").arg(left).arg(kShownCaption)
                                  : QStringLiteral("⚠ O %1 znaków za długo: uczniowie nie zobaczą końca opisu.").arg(-left));
    m_roomLeft->setProperty("over", left < 0);
    // Qt doesn't apply a style sheet again when a dynamic property changes; taking the style off
    // and putting it back makes rules that test "over" take effect.
    m_roomLeft->style()->unpolish(m_roomLeft);
    m_roomLeft->style()->polish(m_roomLeft);
}

QList<QWidget*> PictureForm::tabChain() const
{
    QList<QWidget*> chain { m_name, m_description };
    // Tiles are asked for by region number, from 1, unlike PictureEntry::regions, whose index
    // starts at 0.
    for (int region = 1; region <= kRegionCount; ++region)
        chain.append(m_regions->tile(region));
    chain << m_author << m_licence << m_source;
    return chain;
}

// Gets the events of the watched widgets before they do. Returning true keeps an event from the
// widget; what isn't handled here goes on to the base class.
bool PictureForm::eventFilter(QObject* watched, QEvent* event)
{
    // Undo and redo belong to the set, not to the text field's own history.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A text field accepts this event to keep a key for itself. Ignoring it and hiding it from
        // the field leaves the key free to act as a shortcut of the window.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    // The heading's shortcut arrives as an event of the label, which would otherwise act on its
    // buddy, the board.
    if (watched == m_regionsHeading && event->type() == QEvent::Shortcut) {
        m_regions->tile(1)->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    // A caption is one line: Enter in the description goes on to the regions.
    if (watched == m_description && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the one on the number pad. Returning true also keeps
        // the line break out of the text.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_regions->tile(1)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumora::editor
