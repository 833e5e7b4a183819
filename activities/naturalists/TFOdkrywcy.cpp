// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/naturalists/TFOdkrywcy.h"

#include "data/Grafika.h"
#include "data/FileReason.h"
#include "data/PictureData.h"
#include "shell/ProgramState.h"
#include "data/TextLines.h"
#include "ui/Announcer.h"
#include "ui/ComboList.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Memo.h"
#include "ui/Panel.h"
#include "ui/PopupMenu.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace lumora {

namespace {

const QString IntroductionFile = QStringLiteral("Wstep.txt");

// The window's controls, back to front.
const QList<ui::ControlRow>& controlTable()
{
    static const QList<ui::ControlRow> table = {
        { .name = "FOdkrywcy", .geometry = {}, .color = QColor(0xF0, 0xF0, 0xF0) },
        { .name = "ImTlo", .geometry = { 0, 0, 489, 366 } },
        { .name = "Label1", .geometry = { 288, 0, 0, 0 }, .caption = "Dokonaj wyboru", .fontColor = Qt::white,
            .autoSize = true },
        { .name = "Tytul", .geometry = { 120, 32, 0, 0 }, .caption = "Tytuł", .fontColor = Qt::white,
            .autoSize = true },
        { .name = "ListaKombo", .geometry = { 286, 12, 140, 21 } },
        { .name = "Panel2", .geometry = { 125, 52, 345, 291 }, .color = Qt::white },
        { .name = "RE", .geometry = { 0, 0, 337, 281 } },
        { .name = "Panel1", .geometry = { 7, 7, 98, 119 }, .color = QColor(0x00, 0x40, 0x00) },
        { .name = "ImOdkr", .geometry = { 1, 1, 96, 117 } },
    };
    return table;
}

NaturalistReader::Loaders programLoaders()
{
    return {
        [](const QString& member) -> std::optional<QStringList> {
            if (!program().data)
                return std::nullopt;
            return program().data->LoadNaturalistText(member);
        },
        [](const QString& member, QImage& into) -> Status {
            if (!program().data)
                return Error { QStringLiteral("Brak archiwum przyrodników.") };
            return program().data->LoadNaturalistPhoto(member, into);
        },
        &TFOdkrywcy::readIntroduction,
    };
}

} // namespace

TFOdkrywcy::TFOdkrywcy(QWidget* parent)
    : TFOdkrywcy(parent, program().services, programLoaders())
{
}

TFOdkrywcy::TFOdkrywcy(QWidget* parent, Services services, NaturalistReader::Loaders loaders)
    : ui::Form(parent)
    , m_reader(std::make_unique<NaturalistReader>(services, std::move(loaders)))
{
    setObjectName(QStringLiteral("FOdkrywcy"));
    setAccessibleName(QStringLiteral("Wielcy przyrodnicy"));
    setAccessibleDescription(QStringLiteral("Lista wybiera tekst, Tab przechodzi do tekstu. Escape wraca do menu."));
    setFont(ui::programFont());
    resize(489, 366);
    createControls();
    ui::applyLayout(this, controlTable());

    ImTlo->setPictureSource([] {
        QImage background;
        (void)LoadResourceBitmap(QStringLiteral("TFOdkrywcy"), background);
        return background;
    });

    // A box raised on the way shows over what the steps so far have done,
    // not over the last entry or the design caption.
    m_reader->setScreenChanged([this] { showScreen(); });
    connect(ListaKombo, &ui::ComboList::userSelected, this,
        [this](int index) { ui::guarded([this, index] { ListaKomboClick(index); }); });
    connect(ReMenu, &ui::PopupMenu::itemChosen, this, [this] { ui::guarded([this] { KopiujObrazClick(); }); });
}

TFOdkrywcy::~TFOdkrywcy() = default;

void TFOdkrywcy::createControls()
{
    ImTlo = ui::makeControl<ui::ImageControl>(this, "ImTlo");
    Label1 = ui::makeControl<ui::Label>(this, "Label1");
    Tytul = ui::makeControl<ui::Label>(this, "Tytul");
    ListaKombo = ui::makeControl<ui::ComboList>(this, "ListaKombo");
    QStringList items;
    for (const NaturalistEntry& e : naturalistEntries())
        items.append(e.listItem);
    ListaKombo->setItems(items);
    ListaKombo->setHint(QStringLiteral("Dokonaj wyboru"));

    Panel2 = ui::makeControl<ui::Panel>(this, "Panel2");
    // The page has no scroll bar; a long text scrolls with the keys and the
    // mouse wheel.
    RE = ui::makeControl<ui::Memo>(Panel2, "RE");
    RE->setFrameStyle(QFrame::NoFrame);
    RE->setColors(Qt::white, Qt::black);
    RE->setWordWrap(true);
    RE->setScrollBar(false);
    RE->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RE->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RE->setFocusPolicy(Qt::StrongFocus);
    RE->setAccessibleName(QStringLiteral("Tekst"));

    Panel1 = ui::makeControl<ui::Panel>(this, "Panel1");
    Panel1->setBevel(ui::Bevel::Raised);
    ImOdkr = ui::makeControl<ui::ImageControl>(Panel1, "ImOdkr");
    ImOdkr->setStretch(true);
    ImOdkr->setAccessibleName(QStringLiteral("Portret"));
    // Tab reaches the portrait; the menu key or Shift+F10 opens its menu.
    ImOdkr->setFocusPolicy(Qt::TabFocus);
    ReMenu = ui::makeControl<ui::PopupMenu>(this, "ReMenu");
    ReMenu->addItem(QStringLiteral("Kopiuj zdjęcie"));
    ReMenu->actions().constFirst()->setObjectName(QStringLiteral("KopiujObraz"));
    ImOdkr->setPopupMenu(ReMenu);
    speech = new ui::Announcer(this);
}

// Every show starts at the introduction. Without the archive the reader
// has told the pupil why, and the window closes itself.
void TFOdkrywcy::FormShow()
{
    ListaKombo->setItemIndex(0);
    m_reader->FormShow();
    showScreen();
    if (!m_reader->screen().open) {
        closeForm();
        return;
    }
    RE->setFocus();
    speech->say(accessibleName());
    speech->say(accessibleDescription());
    sayEntry();
}

void TFOdkrywcy::sayEntry()
{
    const NaturalistScreen& s = m_reader->screen();
    speech->say(s.Tytul);
    // The first paragraph, or as much of it as is said in a breath.
    constexpr qsizetype Beginning = 400;
    QString text;
    for (const QString& line : s.RE) {
        if (line.trimmed().isEmpty()) {
            if (!text.isEmpty())
                break;
            continue;
        }
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        if (text.size() >= Beginning)
            break;
    }
    if (text.size() > Beginning) {
        const qsizetype cut = text.lastIndexOf(QLatin1Char(' '), Beginning);
        text = text.left(cut > 0 ? cut : Beginning) + QStringLiteral("…");
    }
    speech->say(text);
}

void TFOdkrywcy::ListaKomboClick(int index)
{
    const Status s = m_reader->ListaKomboClick(index);
    showScreen();
    RE->setFocus();
    sayEntry();
    ui::check(s);
}

// The portrait goes to the clipboard at its decoded size, not as stretched
// on the screen.
void TFOdkrywcy::KopiujObrazClick()
{
    if (ImOdkr->picture().isNull())
        return;
    QGuiApplication::clipboard()->setImage(ImOdkr->picture());
}

void TFOdkrywcy::showScreen()
{
    const NaturalistScreen& s = m_reader->screen();
    ListaKombo->setItemIndex(s.listIndex);
    Tytul->setCaption(s.Tytul);
    RE->setLines(s.RE);
    ImOdkr->setPicture(s.portrait);
}

Result<QStringList> TFOdkrywcy::readIntroduction()
{
    QFile file(QDir::current().filePath(IntroductionFile));
    if (!file.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("Nie można odczytać pliku %1: %2").arg(IntroductionFile, fileErrorReason(file)) };
    return linesFromCp1250(file.readAll());
}

} // namespace lumora
