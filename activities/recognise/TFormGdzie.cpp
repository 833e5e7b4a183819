// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/recognise/TFormGdzie.h"

#include "activities/puzzle/PictureChoice.h"
#include "data/Grafika.h"
#include "shell/ProgramState.h"
#include "ui/Announcer.h"
#include "ui/ColorButton.h"
#include "ui/Edit.h"
#include "ui/ErrorReport.h"
#include "ui/Gauge.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Panel.h"

#include "activities/recognise/AnimalCover.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

const QColor ButtonColor(0x00, 0x40, 0x00);

// The window and its controls, left, top, width, height in the client area.
const QList<ui::ControlRow>& formLayout()
{
    static const QList<ui::ControlRow> rows = {
        { .name = u"FormGdzie"_s, .geometry = {}, .color = QColor(0x80, 0x00, 0x40) },
        { .name = u"Panel1"_s, .geometry = { 0, 0, 411, 329 } },
        { .name = u"ImTlo"_s, .geometry = { 0, 0, 411, 329 } },
        { .name = u"PPuzel"_s, .geometry = { 7, 6, 386, 257 }, .color = QColor(0x2E, 0x6C, 0x26) },
        { .name = u"Rys1"_s, .geometry = { 0, 0, 386, 257 } },
        { .name = u"Postep"_s, .geometry = { 400, 6, 5, 258 } },
        { .name = u"Nazwa"_s, .geometry = { 16, 280, 169, 13 }, .fontColor = Qt::white, .bold = true },
        { .name = u"NazwaEdit"_s, .geometry = { 16, 296, 169, 21 } },
        { .name = u"Sprawdz"_s, .geometry = { 192, 275, 65, 43 }, .caption = u"Sprawdź"_s,
            .color = ButtonColor, .fontColor = Qt::white },
        { .name = u"NrEdit"_s, .geometry = { 268, 276, 49, 21 } },
        { .name = u"NrBut"_s, .geometry = { 260, 298, 65, 20 }, .caption = u"Wprowadź"_s,
            .color = ButtonColor, .fontColor = Qt::white },
        { .name = u"Nastepny"_s, .geometry = { 328, 275, 73, 43 }, .caption = u"Następny"_s,
            .color = ButtonColor, .fontColor = Qt::white },
    };
    return rows;
}

bool isEnter(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TFormGdzie::TFormGdzie(QWidget* parent)
    : TFormGdzie(parent, m_programPictures, program().SetPicture, program().random, program().services)
{
}

TFormGdzie::TFormGdzie(QWidget* parent, PictureSource& pictures, QImage& SetPicture, Random& random,
    const Services& services)
    : ui::Form(parent)
    , m_game(*this, pictures, SetPicture, random, services)
{
    createControls();
}

void TFormGdzie::createControls()
{
    setObjectName(u"FormGdzie"_s);
    setFont(ui::programFont(11));
    resize(411, 329);

    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(u"Panel1"_s);
    ImTlo = new ui::ImageControl(Panel1);
    ImTlo->setObjectName(u"ImTlo"_s);
    ImTlo->setPictureSource([] {
        Result<QImage> background = loadResourceImage(u"TFormGdzie"_s);
        return background ? std::move(background.value()) : QImage();
    });
    PPuzel = new ui::Panel(Panel1);
    PPuzel->setObjectName(u"PPuzel"_s);
    Rys1 = new ui::ImageControl(PPuzel);
    Rys1->setObjectName(u"Rys1"_s);
    // The control's own copy of the cover is made when the window is first
    // opened; until then the game's cover is the only one.
    Rys1->setPictureSource([this] { return m_game.cover(); });
    Rys1->setAccessibleName(u"Zakryty obrazek"_s);
    Rys1->setKeyboardGrid(gdzie::TileColumns, gdzie::TileRows, [](int tile) { return gdzie::tileOnCover(tile); });
    Postep = new ui::Gauge(Panel1);
    Postep->setObjectName(u"Postep"_s);
    Postep->setColors(QColor(0x00, 0x40, 0x00), QColor(0xC6, 0xFF, 0xC6));
    Postep->setMinValue(0);
    Postep->setMaxValue(100);
    Postep->setProgress(100);
    Postep->setAccessibleName(u"Punkty"_s);
    Nazwa = new ui::Label(Panel1);
    Nazwa->setObjectName(u"Nazwa"_s);
    Nazwa->setAlignment(Qt::AlignCenter);
    NazwaEdit = new ui::Edit(Panel1);
    NazwaEdit->setObjectName(u"NazwaEdit"_s);
    NazwaEdit->setUpperCase(true);
    NazwaEdit->setColors(QColor(0xC6, 0xFF, 0xC6), Qt::black);
    NazwaEdit->setAccessibleName(u"Nazwa zwierzęcia"_s);
    NazwaEdit->installEventFilter(this);
    Sprawdz = new ui::ColorButton(Panel1);
    Sprawdz->setObjectName(u"Sprawdz"_s);
    NrEdit = new ui::Edit(Panel1);
    NrEdit->setObjectName(u"NrEdit"_s);
    // Two digits can be typed; a drawn number of 100 or more is shown whole.
    NrEdit->setTypingLimit(2);
    NrEdit->setColors(QColor(0x09, 0x92, 0x01), Qt::black);
    NrEdit->setKeyFilter(numberBoxKeyFilter);
    NrEdit->setAccessibleName(u"Numer obrazka"_s);
    NrBut = new ui::ColorButton(Panel1);
    NrBut->setObjectName(u"NrBut"_s);
    Nastepny = new ui::ColorButton(Panel1);
    Nastepny->setObjectName(u"Nastepny"_s);
    ui::applyLayout(this, formLayout());

    ui::connectGuarded(Nastepny, &ui::ColorButton::clicked, this, [this] { NastepnyClick(); });
    ui::connectGuarded(NrBut, &ui::ColorButton::clicked, this, [this] { NrButClick(); });
    ui::connectGuarded(Sprawdz, &ui::ColorButton::clicked, this, [this] { SprawdzClick(); });
    // A tile is uncovered by a completed click where the button is released;
    // a double click uncovers one tile, not two.
    ui::connectGuarded(Rys1, &ui::ImageControl::clickedAt, this, [this](int x, int y) { Rys1Click(x, y); });
    ui::connectGuarded(Rys1, &ui::ImageControl::cellActivated, this, [this](int tile) { Rys1KeyUncover(tile); });
    connect(Rys1, &ui::ImageControl::typed, this, [this](QKeyEvent* e) { Rys1Typed(e); });
    setAccessibleName(u"Rozpoznaj to zwierzę"_s);
    setAccessibleDescription(u"Strzałki przesuwają kursor po zakrytym obrazku, spacja odkrywa pole za punkty. "
                             u"Wpisz nazwę zwierzęcia i naciśnij Enter. Escape wraca do menu."_s);
    speech = new ui::Announcer(this);
    Rys1->setCellDescription([this](int tile) {
        return u"Kolumna %1, wiersz %2, %3"_s.arg(tile % gdzie::TileColumns + 1)
            .arg(tile / gdzie::TileColumns + 1)
            .arg(m_game.isUncovered(tile) ? u"odkryte"_s : u"zakryte"_s);
    });
    connect(Rys1, &ui::ImageControl::cursorDescribed, speech, [this](const QString& text) { speech->say(text, u"kursor"_s); });
}

void TFormGdzie::Rys1KeyUncover(int tile)
{
    const QPoint middle = gdzie::tileOnCover(tile).center();
    m_game.Rys1Click(middle.x(), middle.y());
    Rys1->setFocus(Qt::OtherFocusReason);
    Rys1->describeCursor();
}

void TFormGdzie::Rys1Typed(QKeyEvent* e)
{
    // The prompt is replaced by the first letter; a name begun earlier is
    // continued at its end.
    NazwaEdit->setFocus(Qt::OtherFocusReason);
    if (NazwaEdit->text() == AnimalGame::AnswerPrompt)
        NazwaEdit->selectAll();
    else
        NazwaEdit->end(false);
    QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
    QCoreApplication::sendEvent(NazwaEdit, &copy);
}

void TFormGdzie::FormShow()
{
    ui::guarded([this] { ui::check(m_game.FormShow()); });
    speech->say(accessibleName());
    speech->say(accessibleDescription());
    speech->say(u"Obrazek numer %1"_s.arg(NrEdit->text()));
    // The name box has the focus at first, with its prompt selected, which
    // is all a screen reader says of it then.
    speech->say(NazwaEdit->accessibleName());
}

void TFormGdzie::NastepnyClick()
{
    ui::check(m_game.NastepnyClick());
    speech->say(u"Obrazek numer %1"_s.arg(NrEdit->text()));
}

void TFormGdzie::NrButClick()
{
    ui::check(m_game.NrButClick(NrEdit->text()));
    speech->say(u"Obrazek numer %1"_s.arg(NrEdit->text()));
}

void TFormGdzie::SprawdzClick()
{
    m_game.CheckAnswer(NazwaEdit->text());
}

void TFormGdzie::Rys1Click(int x, int y)
{
    m_game.Rys1Click(x, y);
}

void TFormGdzie::NazwaEditEnter()
{
    Sprawdz->setFocus();
    m_game.CheckAnswer(NazwaEdit->text());
    focusNazwaEdit();
}

bool TFormGdzie::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the answer box checks the answer and goes no further, neither
    // its press nor its release.
    if (watched == NazwaEdit && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && isEnter(event)) {
        if (event->type() == QEvent::KeyPress)
            ui::guarded([this] { NazwaEditEnter(); });
        return true;
    }
    return ui::Form::eventFilter(watched, event);
}

void TFormGdzie::setNazwa(const QString& text)
{
    Nazwa->setCaption(text);
    // Every verdict and grade is shown here; the pupil who listens hears it.
    if (!text.isEmpty())
        speech->say(text);
}

void TFormGdzie::setNazwaEdit(const QString& text)
{
    NazwaEdit->setText(text);
    focusNazwaEdit();
    // Besides the prompt, the box only ever gets the right name, when the
    // game is lost.
    if (text != AnimalGame::AnswerPrompt)
        speech->say(u"To jest: %1"_s.arg(text));
}

void TFormGdzie::focusNazwaEdit()
{
    NazwaEdit->setFocus();
    NazwaEdit->selectAll();
}

void TFormGdzie::setNrEdit(const QString& text)
{
    NrEdit->setText(text);
}

void TFormGdzie::setNastepnyEnabled(bool enabled)
{
    Nastepny->setEnabled(enabled);
}

void TFormGdzie::setNrButEnabled(bool enabled)
{
    NrBut->setEnabled(enabled);
}

void TFormGdzie::setPostep(int progress)
{
    Postep->setProgress(progress);
}

void TFormGdzie::coverChanged(const QRect& rect)
{
    Rys1->canvas().copyRect(rect, m_game.cover(), rect);
}

} // namespace lumora
