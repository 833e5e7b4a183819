// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/continents/TFmapy.h"

#include "activities/continents/ClrBevel.h"
#include "activities/puzzle/PictureChoice.h"
#include "data/Grafika.h"
#include "data/PictureData.h"
#include "shell/ProgramState.h"
#include "data/Random.h"
#include "ui/Announcer.h"
#include "ui/ArrowNavigation.h"
#include "ui/ColorButton.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTextLayout>

namespace lumora {

namespace {

const QColor ButtonGreen(0x00, 0x5B, 0x2E);
const QColor PictureGreen(0x00, 0x53, 0x29);
const QSize PictureSize(300, 200);
const QSize DescriptionSize(342, 78);

// The window's controls, back to front. The region tiles come from the
// game's region table, which also ties each click area to its frame.
QList<ui::ControlRow> controlTable()
{
    QList<ui::ControlRow> table = {
        { .name = "Fmapy", .geometry = {}, .color = QColor(0xF0, 0xF0, 0xF0) },
        { .name = "ImTlo", .geometry = { 0, 0, 463, 397 } },
    };
    for (int i = 1; i <= RegionCount; ++i) {
        const RegionInfo& r = regions()[i - 1];
        table.append({ .name = QStringLiteral("Clb%1").arg(i),
            .geometry = { r.frameX, r.frameY, r.frameW, r.frameH }, .visible = false });
    }
    for (const RegionInfo& r : regions())
        table.append({ .name = QLatin1String(r.label), .geometry = { r.labelX, r.labelY, r.labelW, r.labelH },
            .hint = r.name });
    table += QList<ui::ControlRow> {
        { .name = "Podpis", .geometry = { 88, 12, 193, 13 }, .caption = "Podpis", .fontColor = Qt::white },
        { .name = "Sprawdz", .geometry = { 362, 328, 81, 25 }, .caption = QStringLiteral("Sprawdź"),
            .color = ButtonGreen, .fontColor = Qt::white },
        { .name = "Nastepny", .geometry = { 362, 355, 81, 25 }, .caption = QStringLiteral("Następny"),
            .color = ButtonGreen, .fontColor = Qt::white },
        { .name = "Ozwierzu", .geometry = { 8, 316, 342, 78 }, .visible = false },
        { .name = "ImText", .geometry = { 0, 0, 342, 78 } },
        { .name = "MText", .geometry = { 8, 8, 321, 57 } },
        { .name = "Panel1", .geometry = { 83, 34, 300, 200 }, .color = PictureGreen },
        { .name = "Rysunek", .geometry = { 0, 0, 300, 200 } },
    };
    return table;
}

template <class T>
T* make(QWidget* parent, const QString& name)
{
    auto* w = new T(parent);
    w->setObjectName(name);
    return w;
}

// The white box the description is written in, with a soft shadow to its
// lower right; the corners outside the box stay transparent. The box starts
// a few pixels below the area's top: the captions of the bottom row of
// region tiles reach 2 pixels into the area, and the box leaves them whole.
constexpr int DescriptionBoxTop = 3;

QImage descriptionBox()
{
    QImage box(DescriptionSize, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QPainter p(&box);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal top = DescriptionBoxTop, height = DescriptionSize.height() - 4 - top;
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(QRectF(4 - i, top + 4 - i, 338, height), 4, 4);
    }
    p.setBrush(Qt::white);
    p.setPen(QColor(0xB0, 0xB0, 0xB0));
    p.drawRoundedRect(QRectF(0.5, top + 0.5, 337, height - 1), 4, 4);
    return box;
}

MapPictures programPictures()
{
    return {
        [] { return program().data ? program().data->SetTexts : QStringList(); },
        [](int N) -> Result<QImage> {
            if (!program().data)
                return Error { NoPictureSetText };
            if (Status s = program().data->LoadSetPicture(N, program().SetPicture); !s)
                return s.error();
            return program().SetPicture;
        },
        [] { return program().data ? program().data->unusableSetText() : NoPictureSetText; },
    };
}

} // namespace

TFmapy::TFmapy(QWidget* parent)
    : TFmapy(parent, program().services, program().random, programPictures())
{
}

TFmapy::TFmapy(QWidget* parent, Services services, Random& random, MapPictures pictures)
    : ui::Form(parent)
    , m_random(random)
    , m_pictures(std::move(pictures))
{
    m_game = std::make_unique<MapGame>(services,
        [this] { return RandomPictureNumber(m_random, int(m_pictures.SetTexts().size())); });
    setObjectName(QStringLiteral("Fmapy"));
    setFont(ui::programFont());
    resize(463, 397);
    createControls();
    ui::applyLayout(this, controlTable());

    ImTlo->setPictureSource([] {
        QImage background;
        (void)LoadResourceBitmap(QStringLiteral("TFmapy"), background);
        return background;
    });
    ImText->setPictureSource(descriptionBox);

    connect(Nastepny, &ui::ColorButton::clicked, this, [this] { ui::guarded([this] { NastepnyClick(); }); });
    connect(Sprawdz, &ui::ColorButton::clicked, this, [this] { ui::guarded([this] { SprawdzClick(); }); });
    for (int i = 1; i <= RegionCount; ++i)
        connect(RegionAreas[i], &ui::Label::clicked, this, [this, i] { ui::guarded([this, i] { RegionClick(i); }); });

    const QList<QWidget*> tiles = tileOrder();
    for (qsizetype i = 1; i < tiles.size(); ++i)
        setTabOrder(tiles[i - 1], tiles[i]);
    setTabOrder(tiles.last(), Sprawdz);
    setTabOrder(Sprawdz, Nastepny);
    setAccessibleName(QStringLiteral("Zwierzęta na kontynentach"));
    setAccessibleDescription(QStringLiteral("Zaznacz spacją wszystkie regiony świata, w których żyje zwierzę, "
                                            "strzałki przechodzą między regionami, Enter sprawdza. "
                                            "Escape wraca do menu."));
    speech = new ui::Announcer(this);
}

QList<QWidget*> TFmapy::tileOrder() const
{
    // Region numbers: Europa, Antarktyda, both Americas, Arktyka, seas, all
    // lands, Polska, Australia, Azja, Afryka.
    static const int order[] = { 6, 2, 3, 4, 8, 11, 10, 9, 7, 1, 5 };
    QList<QWidget*> tiles;
    for (int region : order)
        tiles.append(RegionAreas[region]);
    return tiles;
}

void TFmapy::keyPressEvent(QKeyEvent* e)
{
    QWidget* focused = QApplication::focusWidget();
    const QList<QWidget*> tiles = tileOrder();
    if (tiles.contains(focused)) {
        if (QWidget* next = ui::nearestInDirection(tiles, focused, e->key())) {
            next->setFocus(Qt::OtherFocusReason);
            e->accept();
            return;
        }
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() && Sprawdz->isEnabled()) {
        e->accept();
        ui::guarded([this] { SprawdzClick(); });
        // The verdict is given; the next step is "Następny".
        Nastepny->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui::Form::keyPressEvent(e);
}

TFmapy::~TFmapy() = default;

void TFmapy::createControls()
{
    ImTlo = make<ui::ImageControl>(this, QStringLiteral("ImTlo"));
    for (int i = 1; i <= RegionCount; ++i)
        RegionFrames[i] = make<ClrBevel>(this, QStringLiteral("Clb%1").arg(i));
    for (int i = 1; i <= RegionCount; ++i) {
        RegionAreas[i] = make<ui::Label>(this, QLatin1String(regions()[i - 1].label));
        RegionAreas[i]->setCheckable(true);
    }
    Podpis = make<ui::Label>(this, QStringLiteral("Podpis"));
    Sprawdz = make<ui::ColorButton>(this, QStringLiteral("Sprawdz"));
    Nastepny = make<ui::ColorButton>(this, QStringLiteral("Nastepny"));
    Ozwierzu = make<ui::Panel>(this, QStringLiteral("Ozwierzu"));
    Ozwierzu->setTransparent(true);
    ImText = make<ui::ImageControl>(Ozwierzu, QStringLiteral("ImText"));
    MText = make<ui::Memo>(Ozwierzu, QStringLiteral("MText"));
    MText->setFrameStyle(QFrame::NoFrame);
    MText->setColors(Qt::white, Qt::black);
    MText->setWordWrap(true);
    MText->setScrollBar(false);
    MText->setAccessibleName(QStringLiteral("Opis zwierzęcia"));
    Panel1 = make<ui::Panel>(this, QStringLiteral("Panel1"));
    Rysunek = make<ui::ImageControl>(Panel1, QStringLiteral("Rysunek"));
    Rysunek->setStretch(true);
}

void TFmapy::FormShow()
{
    m_game->FormShow();
    showScreen();

    // The first time Rysunek has no picture yet: a blank one of its own
    // size takes the collage's top-left corner, shown as it is. Later the
    // collage covers the last turn's picture and is shown whole, scaled.
    QImage collage;
    ui::check(LoadResourceBitmap(QStringLiteral("GdzieCzolo"), collage));
    if (Rysunek->picture().isNull()) {
        QImage blank(PictureSize, QImage::Format_RGB888);
        blank.fill(Qt::white);
        Rysunek->setPicture(blank);
    }
    Rysunek->canvas().draw(0, 0, collage);
    speech->say(accessibleName());
    speech->say(accessibleDescription());
    speech->say(Podpis->caption());
}

// A failure to read the captions or the picture stops the turn where it
// failed and goes to the error report; what was already hidden stays
// hidden and "Następny" can be pressed again.
void TFmapy::NastepnyClick()
{
    // Loading a picture lets pending clicks run; a second press of
    // "Następny" meanwhile must not start a turn inside this one.
    if (m_turnStarting)
        return;
    const QScopedValueRollback<bool> starting(m_turnStarting, true);
    const auto refresh = qScopeGuard([this] { showScreen(); });

    const QStringList texts = m_pictures.SetTexts();
    if (texts.isEmpty() && m_pictures.UnusableSetText)
        ui::fail(m_pictures.UnusableSetText());
    Result<int> n = m_game->BeginTurn(texts);
    ui::check(n);
    showScreen();
    Result<QImage> picture = m_pictures.LoadSetPicture(n.value());
    ui::check(picture);
    // Rysunek keeps its own copy: other activities reload the shared picture.
    Rysunek->setPicture(picture.value());
    m_game->FinishTurn();
    // The name is what the pupil marks the regions for: it is said as the
    // picture appears, after the focus has gone to the first tile.
    speech->say(m_game->MapAnimalName);
    // From the keyboard the turn goes on on the first tile.
    QWidget* focused = QApplication::focusWidget();
    if (focused == this || isAncestorOf(focused))
        tileOrder().first()->setFocus(Qt::OtherFocusReason);
}

void TFmapy::SprawdzClick()
{
    const bool open = m_game->screen().sprawdzEnabled;
    m_game->SprawdzClick();
    showScreen();
    if (open) {
        const MapScreen& s = m_game->screen();
        speech->say(s.Podpis);
        if (s.descriptionVisible && !s.MText.isEmpty())
            speech->say(s.MText);
    }
}

void TFmapy::RegionClick(int region)
{
    m_game->ToggleRegion(region);
    showScreen();
}

void TFmapy::showScreen()
{
    const MapScreen& s = m_game->screen();
    Podpis->setCaption(s.Podpis);
    showDescription(s.MText);
    Ozwierzu->setVisible(s.descriptionVisible);
    Nastepny->setEnabled(s.nastepnyEnabled);
    Sprawdz->setEnabled(s.sprawdzEnabled);
    for (int i = 1; i <= RegionCount; ++i) {
        RegionFrames[i]->setColor(s.frames[i].colour);
        RegionFrames[i]->setVisible(s.frames[i].visible);
        // What the colours of the frames say after a wrong answer, for the
        // pupil who hears the tiles instead of seeing them.
        RegionAreas[i]->setChecked(m_game->Chosen[i]);
        const bool judged = s.frames[i].visible && s.frames[i].colour != QColor(Qt::white);
        RegionAreas[i]->setAccessibleDescription(!judged ? QString()
                : s.frames[i].colour == QColor(Qt::red)  ? QStringLiteral("zaznaczony błędnie")
                                                          : QStringLiteral("pominięty"));
    }
}

// A description of up to four lines fits the memo; a longer one gets a
// vertical scroll bar.
void TFmapy::showDescription(const QString& text)
{
    if (text == m_description)
        return;
    m_description = text;
    MText->setLines(text.isEmpty() ? QStringList() : QStringList { text });
    MText->setScrollBar(displayedLines() >= ScrollBarFromLines);
}

// Counts the lines the memo shows without a scroll bar: each paragraph
// wrapped at the memo's text width the way the memo wraps it; a last empty
// line is not counted.
int TFmapy::displayedLines() const
{
    const qreal margin = MText->document()->documentMargin();
    const qreal width = MText->width() - 2 * MText->frameWidth() - 2 * margin;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList paragraphs = MText->toPlainText().split(QLatin1Char('\n'));
    if (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    int lines = 0;
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, MText->font());
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        lines += std::max(count, 1);
    }
    return lines;
}

} // namespace lumora
