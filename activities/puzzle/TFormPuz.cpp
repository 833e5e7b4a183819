// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/puzzle/TFormPuz.h"

#include "activities/puzzle/PictureChoice.h"
#include "activities/puzzle/PuzzleDrawing.h"
#include "data/Grafika.h"
#include "shell/ProgramState.h"
#include "ui/Announcer.h"
#include "ui/ColorButton.h"
#include "ui/Edit.h"
#include "ui/ErrorReport.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// Builds the puzzle window from a table of control positions and joins it to the game in both
// directions. Clicks, timer ticks and key picks go from the controls through a handler to m_game,
// and the game answers through the setters near the end, which change the controls. The settings
// are fetched anew at each start, so a changed setting counts from the next game. Whatever a
// listening pupil should hear goes through speech, which exists only once createControls has
// reached its end.
const QColor ButtonColor(0x00, 0x40, 0x00);

// The window and its controls, left, top, width, height in the client area.
const QList<ui::ControlRow>& formLayout()
{
    // The names are the object names set in createControls, so both places must be changed
    // together. Image1 and ImPuzzle are children of Panel1 and Panel2, so their 0, 0 counts from
    // the panel's corner and they fill it. Both panels start hidden until setBoardVisible shows
    // them.
    static const QList<ui::ControlRow> rows = {
        { .name = u"FormPuz"_s, .geometry = {}, .color = QColor(0xBB, 0xCF, 0xAD) },
        { .name = u"Image2"_s, .geometry = { 0, 0, 515, 407 } },
        { .name = u"Nazwa"_s, .geometry = { 104, 72, 238, 13 }, .fontColor = Qt::white },
        { .name = u"ZegLabel"_s, .geometry = { 30, 44, 41, 13 }, .fontColor = Qt::white, .fontPx = 13, .bold = true },
        { .name = u"Panel1"_s, .geometry = { 356, 8, 115, 75 }, .color = Qt::white, .visible = false },
        { .name = u"Image1"_s, .geometry = { 0, 0, 115, 75 } },
        { .name = u"Panel2"_s, .geometry = { 9, 102, 393, 265 }, .visible = false },
        { .name = u"ImPuzzle"_s, .geometry = { 0, 0, 393, 265 } },
        { .name = u"Nr1Edit"_s, .geometry = { 422, 282, 41, 21 } },
        { .name = u"bb1"_s, .geometry = { 473, 280, 24, 24 }, .hint = u"Włącza i wyłącza zegar"_s,
            .color = ButtonColor, .fontColor = Qt::white },
        { .name = u"NrBut1"_s, .geometry = { 422, 308, 75, 20 }, .caption = u"Wprowadź"_s,
            .hint = u"Wybór obrazka o podanym numerze"_s, .color = ButtonColor, .fontColor = Qt::white },
        { .name = u"Nastepny"_s, .geometry = { 422, 332, 75, 20 }, .caption = u"Następny"_s,
            .hint = u"Losowy wybór obrazka"_s, .color = ButtonColor, .fontColor = Qt::white },
    };
    return rows;
}

Settings programSettings()
{
    // Gives a copy, and default settings when the program holds none, so callers need no null
    // check.
    return program().settings ? *program().settings : Settings {};
}

} // namespace

// m_programPictures is passed on before it is constructed, which is fine for a reference that is
// only bound. It must stay declared before m_game in the class, so that it is ready when m_game is
// constructed.
TFormPuz::TFormPuz(QWidget* parent)
    : TFormPuz(parent, m_programPictures, program().SetPicture, program().random, program().services,
        programSettings)
{
}

TFormPuz::TFormPuz(QWidget* parent, PictureSource& pictures, QImage& SetPicture, Random& random,
    const Services& services, std::function<Settings()> settings)
    : ui::Form(parent)
    , m_settings(std::move(settings))
    , m_game(*this, pictures, SetPicture, random, services)
{
    // m_game already holds this window as its screen, but the control pointers are set only here.
    // No setter may be called before this has run.
    createControls();
}

void TFormPuz::createControls()
{
    setObjectName(u"FormPuz"_s);
    setFont(ui::programFont(11));
    resize(515, 407);

    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    Image2 = new ui::ImageControl(this);
    named(Image2, u"Image2"_s);
    // A background that can't be loaded gives an empty image, and the window opens without it.
    Image2->setPictureSource([] {
        Result<QImage> background = loadResourceImage(u"TFormPuz"_s);
        return background ? std::move(background.value()) : QImage();
    });
    Nazwa = new ui::Label(this);
    named(Nazwa, u"Nazwa"_s);
    Nazwa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ZegLabel = new ui::Label(this);
    named(ZegLabel, u"ZegLabel"_s);
    ZegLabel->setAlignment(Qt::AlignCenter);
    Panel1 = new ui::Panel(this);
    named(Panel1, u"Panel1"_s);
    Image1 = new ui::ImageControl(Panel1);
    named(Image1, u"Image1"_s);
    Image1->setStretch(true);
    Image1->setAccessibleName(u"Podgląd obrazka"_s);
    Panel2 = new ui::Panel(this);
    named(Panel2, u"Panel2"_s);
    ImPuzzle = new ui::ImageControl(Panel2);
    named(ImPuzzle, u"ImPuzzle"_s);
    // The control's own copy of the board is made when the window is first
    // opened; until then the game's board is the only one.
    ImPuzzle->setPictureSource([this] { return m_game.board(); });
    ImPuzzle->setAccessibleName(u"Plansza puzzli"_s);
    // The keyboard's cursor is drawn a little inside the square, so that it
    // never hides the yellow outline of a picked piece along its edge.
    ImPuzzle->setKeyboardGrid(puzzle::Columns, puzzle::Rows,
        [](int cell) { return puzzle::boardSquare(cell + 1).adjusted(2, 2, -2, -2); });
    // Cells count from 0 and board positions from 1, so describeCell and the grid above both add
    // one.
    ImPuzzle->setCellDescription([this](int cell) { return describeCell(cell); });
    Nr1Edit = new ui::Edit(this);
    named(Nr1Edit, u"Nr1Edit"_s);
    // Two digits can be typed; a drawn number of 100 or more is shown whole.
    Nr1Edit->setTypingLimit(2);
    Nr1Edit->setColors(QColor(0x0C, 0xDC, 0x01), Qt::black);
    Nr1Edit->setKeyFilter(numberBoxKeyFilter);
    Nr1Edit->setAccessibleName(u"Numer obrazka"_s);
    bb1 = new ui::ColorButton(this);
    named(bb1, u"bb1"_s);
    NrBut1 = new ui::ColorButton(this);
    named(NrBut1, u"NrBut1"_s);
    Nastepny = new ui::ColorButton(this);
    named(Nastepny, u"Nastepny"_s);
    // One tick a second, off until the game turns it on through setZeg1Enabled.
    Zeg1 = new ui::Timer(this, 1000);
    Zeg1->setEnabled(false);
    ui::applyLayout(this, formLayout());

    // The enum value is the index into m_glyphs. A glyph that fails to load leaves a null image in
    // its place, and the window is still built.
    for (ClockGlyph g : { ClockGlyph::Z1, ClockGlyph::Z2, ClockGlyph::Z3 }) {
        if (Result<QImage> glyph = loadResourceImage(clockGlyphName(g)))
            m_glyphs[int(g)] = glyph.value();
    }
    bb1->setGlyph(m_glyphs[int(ClockGlyph::Z1)]);

    ui::connectGuarded(Nastepny, &ui::ColorButton::clicked, this, [this] { NastepnyClick(); });
    ui::connectGuarded(NrBut1, &ui::ColorButton::clicked, this, [this] { NrBut1Click(); });
    ui::connectGuarded(bb1, &ui::ColorButton::clicked, this, [this] { bb1Click(); });
    ui::connectGuarded(Zeg1, &ui::Timer::timeout, this, [this] { Zeg1Timer(); });
    // The mouse and the keyboard have separate signals for the board, but both end in the game's
    // ImPuzzleMouseDown, so the rules of picking are kept in one place.
    ui::connectGuarded(ImPuzzle, &ui::ImageControl::mouseDown, this,
        [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { ImPuzzleMouseDown(b, m, x, y); });
    ui::connectGuarded(ImPuzzle, &ui::ImageControl::cellActivated, this, [this](int cell) { ImPuzzleKeyPick(cell); });
    setAccessibleName(u"Puzzle"_s);
    setAccessibleDescription(u"Strzałki przesuwają kursor po planszy, spacja wybiera element i zamienia go "
                             u"z wybranym wcześniej. Escape wraca do menu."_s);
    ZegLabel->setAccessibleDescription(u"Pozostałe sekundy"_s);
    // speech is null up to this line and say() uses it unchecked, so no step above may make the
    // window speak.
    speech = new ui::Announcer(this);
    connect(ImPuzzle, &ui::ImageControl::cursorDescribed, speech, [this](const QString& text) { speech->say(text, u"kursor"_s); });
}

void TFormPuz::FormShow()
{
    // The game goes first because it can change the number box through setNr1Edit, and the last
    // sentence below reads that box.
    ui::guarded([this] { m_game.FormShow(m_settings().Tempo); });
    speech->say(accessibleName());
    speech->say(accessibleDescription());
    // The number box has the focus at first; what is selected in it is all
    // a screen reader says of it then.
    speech->say(u"%1: %2"_s.arg(Nr1Edit->accessibleName(), Nr1Edit->text()));
}

void TFormPuz::FormClose()
{
    m_game.FormClose();
}

void TFormPuz::NastepnyClick()
{
    // One copy serves the whole start, so Tempo and Blokada come from the same reading of the
    // settings.
    const Settings s = m_settings();
    ui::check(m_game.NastepnyClick(s.Tempo, s.Blokada));
    focusBoardAfterStart();
}

void TFormPuz::NrBut1Click()
{
    const Settings s = m_settings();
    // The text goes over as it was typed; making a number of it is left to the game.
    ui::check(m_game.NrBut1Click(Nr1Edit->text(), s.Tempo, s.Blokada));
    focusBoardAfterStart();
}

void TFormPuz::focusBoardAfterStart()
{
    QWidget* focused = QApplication::focusWidget();
    // Focus is moved only from inside this window, so another window keeps its own. isAncestorOf
    // doesn't count the window itself, hence the separate comparison; when nothing has the focus,
    // both tests fail.
    if (Panel2->isVisible() && (focused == this || isAncestorOf(focused))) {
        // The cursor is set before the description is read, so the sentence is about the first
        // square and not the one left from the last game.
        ImPuzzle->setCursorCell(0);
        ImPuzzle->setFocus(Qt::OtherFocusReason);
        speech->say(ImPuzzle->cursorDescription());
    }
}

void TFormPuz::ImPuzzleKeyPick(int cell)
{
    // The middle of the piece's square, where a click picks that piece.
    const QPoint middle = puzzle::boardSquare(cell + 1).center();
    m_game.ImPuzzleMouseDown(middle.x(), middle.y());
    // The cursor hasn't moved, but the pick may have changed what is under it, so the same square
    // is described again.
    ImPuzzle->describeCursor();
}

QString TFormPuz::describeCell(int cell) const
{
    // Cell 0 is position 1 and cell 23 is position 24. columnOf and rowOf count from 0, so one is
    // added for the spoken text.
    const int position = cell + 1;
    QString text = u"Kolumna %1, wiersz %2"_s.arg(puzzle::columnOf(position) + 1).arg(puzzle::rowOf(position) + 1);
    // Without a running game only the place is named, since there is no shuffled piece to tell of.
    if (m_game.PuzzleOver() || m_game.PuzzleNumber() == 0)
        return text;
    const int piece = m_game.PuzzleBoard(position);
    // A piece's number is the position it belongs to, so equal numbers mean it is home, and
    // columnOf and rowOf work for pieces too.
    if (piece == position)
        text += u", element na swoim miejscu"_s;
    else
        text += u", element z kolumny %1, wiersza %2"_s.arg(puzzle::columnOf(piece) + 1).arg(puzzle::rowOf(piece) + 1);
    // PickedPosition means something only between the first and the second pick; at other times it
    // holds an old or starting value.
    if (!m_game.FirstPick() && m_game.PickedPosition() == position)
        text += u", wybrany"_s;
    return text;
}

void TFormPuz::bb1Click()
{
    m_game.bb1Click();
}

void TFormPuz::Zeg1Timer()
{
    m_game.Zeg1Timer();
}

void TFormPuz::ImPuzzleMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    // Any button picks a piece.
    m_game.ImPuzzleMouseDown(x, y);
}

void TFormPuz::setNazwa(const QString& text)
{
    Nazwa->setCaption(text);
}

void TFormPuz::setZegLabel(const QString& text)
{
    ZegLabel->setCaption(text);
}

void TFormPuz::setNr1Edit(const QString& text)
{
    Nr1Edit->setText(text);
}

void TFormPuz::setPictureButtonsEnabled(bool enabled)
{
    Nastepny->setEnabled(enabled);
    NrBut1->setEnabled(enabled);
}

void TFormPuz::setClockButton(ClockGlyph glyph, bool enabled)
{
    bb1->setGlyph(m_glyphs[int(glyph)]);
    bb1->setEnabled(enabled);
}

void TFormPuz::setZeg1Enabled(bool enabled)
{
    Zeg1->setEnabled(enabled);
}

void TFormPuz::setPreview(const QImage& picture)
{
    Image1->setPicture(picture);
    // This only marks Image1 as shown; it appears on the screen once Panel1 is visible.
    Image1->show();
}

void TFormPuz::setBoardVisible(bool visible)
{
    // Image1 is switched on its own as well as with its panel, so showing Panel1 alone would not
    // bring the preview back.
    Image1->setVisible(visible);
    Panel1->setVisible(visible);
    Panel2->setVisible(visible);
}

void TFormPuz::say(const QString& sentence)
{
    speech->say(sentence);
}

void TFormPuz::boardChanged(const QRect& rect)
{
    // Both images use the same coordinates, so one rectangle serves as source and target. The game
    // must have drawn into its board before it reports the change, as the pixels are copied at
    // once.
    ImPuzzle->canvas().copyRect(rect, m_game.board(), rect);
}

} // namespace lumora
