// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TForm1.h"

#include "services/ReadAloud.h"
#include "shell/ProgramState.h"
#include "shell/CloseQuestion.h"
#include "resources/layouts/MainWindow.h"
#include "ui/Announcer.h"
#include "ui/ErrorReport.h"
#include "ui/HelpOpener.h"
#include "ui/InputWatch.h"
#include "ui/Layout.h"
#include "ui/ResourcePictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace lumora::shell {

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// The controls of the main window. Positions are inside the parent; the
// panel's own place is set by ArrangeWindows. The hot spots of the round
// buttons are the squares around the discs painted on the background and
// on the menu column, and only the discs catch the mouse: what a pupil
// sees as a button is exactly the button.
const QList<ui::ControlRow> kLayout = {
    { .name = "PTlo", .geometry = { 0, 0, 800, 572 } },
    { .name = "ImTlo", .geometry = { 0, 0, 800, 572 } },
    { .name = "LMinimize", .geometry = layouts::kMinimize.spot, .hint = "Minimalizuj", .round = true },
    { .name = "LClose", .geometry = layouts::kClose.spot, .hint = "Zamknij", .round = true },
    { .name = "PNagl", .geometry = layouts::kHeading, .visible = false },
    { .name = "ImNaglowek", .geometry = { 0, 0, 312, 26 } },
    { .name = "PPodOkrogle", .geometry = layouts::kMenuColumn },
    { .name = "ImPodOkrogle", .geometry = { 0, 0, 167, 496 } },
    { .name = "LPrzyciski", .geometry = { 0, 0, 167, 496 } },
    { .name = "LSprawdz", .geometry = layouts::kSprawdz.spot, .round = true },
    { .name = "LStolice", .geometry = layouts::kStolice.spot, .round = true },
    { .name = "LPanstwo", .geometry = layouts::kPanstwo.spot, .round = true },
    { .name = "LPuzzle", .geometry = layouts::kPuzzle.spot, .round = true },
    { .name = "LMapy", .geometry = layouts::kMapy.spot, .round = true },
    { .name = "LWielcy", .geometry = layouts::kWielcy.spot, .round = true },
    { .name = "LAutorzy", .geometry = layouts::kAutorzy.spot, .round = true },
    { .name = "LPomoc", .geometry = layouts::kPomoc.spot, .round = true },
    { .name = "LSprawdzText", .geometry = { 70, 40, 49, 33 }, .caption = "Sprawdź, ile wiesz", .fontColor = Qt::white, .wordWrap = true },
    { .name = "LStoliceText", .geometry = { 70, 96, 83, 33 }, .caption = "Rekordy w świecie przyrody", .fontColor = Qt::white, .wordWrap = true },
    { .name = "LCoToText", .geometry = { 70, 168, 59, 33 }, .caption = "Rozpoznaj to zwierzę", .fontColor = Qt::white, .wordWrap = true },
    { .name = "LPuzzleText", .geometry = { 70, 240, 42, 17 }, .caption = "Puzzle", .fontColor = Qt::white, .wordWrap = true },
    { .name = "LMapyText", .geometry = { 70, 304, 66, 33 }, .caption = "Zwierzęta na kontynentach", .fontColor = Qt::white, .wordWrap = true },
    { .name = "LWielcyText", .geometry = { 70, 368, 59, 33 }, .caption = "Wielcy przyrodnicy", .fontColor = Qt::white, .wordWrap = true },
    { .name = "LNapAutorzy", .geometry = { 71, 424, 0, 0 }, .caption = "O programie", .fontColor = Qt::white, .autoSize = true },
    { .name = "LPomocText", .geometry = { 71, 464, 0, 0 }, .caption = "Pomoc", .fontColor = Qt::white, .autoSize = true },
};

} // namespace

TForm1::TForm1(Services services, ShellData* data)
    : QWidget(nullptr, Qt::FramelessWindowHint)
    , m_services(services)
    , m_data(data)
    , m_menu(*this)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ui::kErrorTitle);
    setAccessibleName(ui::kErrorTitle);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(ui::programFont());
    // Tab may give the window itself the keyboard, a click never does: a
    // click on a label, a disabled button or the background of an activity
    // window (all children of this one) leaves the focus where it was, so
    // that a pupil's next letters still go into the answer box.
    setFocusPolicy(Qt::TabFocus);
    m_openHelp = [this](const QUrl& url) { return ui::openHelp(url, this, [this, url] { tellNoBrowser(url); }); };
    buildControls();
    connectHandlers();
    program().menu = &m_menu;
}

TForm1::~TForm1()
{
    if (program().menu == &m_menu)
        program().menu = nullptr;
}

void TForm1::buildControls()
{
    PTlo = ui::makeControl<ui::Panel>(this, "PTlo");
    PTlo->setColor(Qt::black);
    ImTlo = ui::makeControl<ui::ImageControl>(PTlo, "ImTlo");
    LMinimize = ui::makeControl<ui::Label>(PTlo, "LMinimize");
    LClose = ui::makeControl<ui::Label>(PTlo, "LClose");
    PNagl = ui::makeControl<ui::Panel>(PTlo, "PNagl");
    ImNaglowek = ui::makeControl<ui::ImageControl>(PNagl, "ImNaglowek");
    PPodOkrogle = ui::makeControl<ui::Panel>(PTlo, "PPodOkrogle");
    ImPodOkrogle = ui::makeControl<ui::ImageControl>(PPodOkrogle, "ImPodOkrogle");
    // Created before the hot spots so that it lies under them.
    LPrzyciski = ui::makeControl<ui::Label>(PPodOkrogle, "LPrzyciski");
    LSprawdz = ui::makeControl<ui::Label>(PPodOkrogle, "LSprawdz");
    LStolice = ui::makeControl<ui::Label>(PPodOkrogle, "LStolice");
    LPanstwo = ui::makeControl<ui::Label>(PPodOkrogle, "LPanstwo");
    LPuzzle = ui::makeControl<ui::Label>(PPodOkrogle, "LPuzzle");
    LMapy = ui::makeControl<ui::Label>(PPodOkrogle, "LMapy");
    LWielcy = ui::makeControl<ui::Label>(PPodOkrogle, "LWielcy");
    LAutorzy = ui::makeControl<ui::Label>(PPodOkrogle, "LAutorzy");
    LPomoc = ui::makeControl<ui::Label>(PPodOkrogle, "LPomoc");
    LSprawdzText = ui::makeControl<ui::Label>(PPodOkrogle, "LSprawdzText");
    LStoliceText = ui::makeControl<ui::Label>(PPodOkrogle, "LStoliceText");
    LCoToText = ui::makeControl<ui::Label>(PPodOkrogle, "LCoToText");
    LPuzzleText = ui::makeControl<ui::Label>(PPodOkrogle, "LPuzzleText");
    LMapyText = ui::makeControl<ui::Label>(PPodOkrogle, "LMapyText");
    LWielcyText = ui::makeControl<ui::Label>(PPodOkrogle, "LWielcyText");
    LNapAutorzy = ui::makeControl<ui::Label>(PPodOkrogle, "LNapAutorzy");
    LPomocText = ui::makeControl<ui::Label>(PPodOkrogle, "LPomocText");
    ui::applyLayout(this, kLayout);

    // In the order of HotSpot and of Caption.
    m_hotSpots = { LSprawdz, LStolice, LPuzzle, LPanstwo, LMapy, LWielcy, LAutorzy, LPomoc, LPrzyciski };
    m_captionLabels = { LSprawdzText, LStoliceText, LCoToText, LPuzzleText, LMapyText, LWielcyText, LPomocText, LNapAutorzy };

    // Up and Down go down the column as the buttons are painted (the
    // activities, then help); Tab does the same and ends on minimise and
    // close. The round buttons are pictures; each hot spot is named after the
    // caption beside it, for screen readers and the keyboard.
    for (const ActivityEntry& row : activities())
        m_roundButtons << hotSpot(row.hotSpot);
    m_roundButtons << LPomoc;
    for (ui::Label* spot : m_roundButtons)
        spot->setHotSpot(true);
    for (const ActivityEntry& row : activities())
        hotSpot(row.hotSpot)->setAccessibleName(captionLabel(row.caption)->caption());
    LPomoc->setAccessibleName(LPomocText->caption());
    LMinimize->setHotSpot(true);
    LClose->setHotSpot(true);
    LClose->installEventFilter(this);

    m_speech = new ui::Announcer(this);
    m_menuTabOrder = m_roundButtons;
    m_menuTabOrder << LMinimize << LClose;
    for (qsizetype i = 1; i < m_menuTabOrder.size(); ++i)
        setTabOrder(m_menuTabOrder[i - 1], m_menuTabOrder[i]);
}

void TForm1::connectHandlers()
{
    using ui::connectGuarded;
    for (const ActivityEntry& row : activities()) {
        connectGuarded(hotSpot(row.hotSpot), &ui::Label::clicked, this, [this, code = row.code] {
            m_menu.click(code);
            enterActivity();
        });
    }
    connectGuarded(LMinimize, &ui::Label::clicked, this, [this] { LMinimizeClick(); });
    connectGuarded(LClose, &ui::Label::clicked, this, [this] { LCloseClick(); });
    connectGuarded(LPomoc, &ui::Label::clicked, this, [this] { LPomocClick(); });

    for (int i = 0; i < kHotSpotCount; ++i)
        connectGuarded(m_hotSpots[i], &ui::Label::mouseMoved, this, [this, spot = HotSpot(i)] { m_menu.hover(spot); });
}

void TForm1::setActivityWindows(const ActivityWindows& w)
{
    m_windows = w;
    for (ui::Form* f : { w.Form2, w.FormPuz, w.FormGdzie, w.FOdkrywcy, w.Fmapy, w.FAutor }) {
        if (!f)
            continue;
        const QString keys = QStringLiteral("F5 czyta na głos, Escape przerywa czytanie.");
        f->setAccessibleDescription(f->accessibleDescription().isEmpty() ? keys : f->accessibleDescription() + QLatin1Char(' ') + keys);
        // Escape first stops a reading; pressed again, it goes back to the menu.
        connect(f, &ui::Form::escapePressed, this, [this] {
            if (!m_services.reading->stop())
                focusMenu();
        });
        connect(f, &ui::Form::readAgainPressed, this, [this] { ui::guarded([this] { m_services.reading->readAgain(); }); });
        connect(f, &ui::Form::helpPressed, this, [this] { ui::guarded([this] { LPomocClick(); }); });
    }
}

void TForm1::enterActivity()
{
    // A click on the open activity's own disc changes nothing; Return or
    // Space on it takes the keyboard back into the activity.
    ui::Label* own = hotSpotFor(m_menu.CurrentActivity);
    if (!std::exchange(m_activityOpened, false) && !(own && own->clickedByKeyboard()))
        return;
    ui::Form* f = windowFor(m_menu.CurrentActivity);
    if (f && f->isVisible() && !f->isAncestorOf(QApplication::focusWidget()))
        f->focusFirstControl();
}

void TForm1::focusMenu()
{
    if (ui::Label* spot = hotSpotFor(m_menu.CurrentActivity))
        spot->setFocus(Qt::OtherFocusReason);
}

ui::Form* TForm1::closeQuestion()
{
    if (!m_closeQuestion)
        m_closeQuestion = new CloseQuestion(this);
    return m_closeQuestion;
}

void TForm1::askToClose()
{
    auto* question = static_cast<CloseQuestion*>(closeQuestion());
    question->showModal();
    if (question->confirmed()) {
        LCloseClick();
        return;
    }
    activateWindow();
    LClose->setFocus(Qt::OtherFocusReason);
}

bool TForm1::focusNextPrevChild(bool next)
{
    QWidget* current = QApplication::focusWidget();
    const qsizetype at = m_menuTabOrder.indexOf(qobject_cast<ui::Label*>(current));
    const qsizetype n = m_menuTabOrder.size();
    // From outside the menu (a window closing under the focus) the keyboard
    // lands on the open activity's button.
    ui::Label* to = at < 0 ? hotSpotFor(m_menu.CurrentActivity) : m_menuTabOrder[(at + (next ? 1 : n - 1)) % n];
    // The keyboard was unseen (at start, on the first disc): the first Tab
    // shows where it is instead of moving on.
    if (at >= 0 && ui::keyRevealedFocus())
        to = m_menuTabOrder[at];
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // F5 reads the open activity's text again, Escape stops a reading, also
    // while the keyboard is on the menu.
    if (e->key() == Qt::Key_F5 && !e->isAutoRepeat()) {
        ui::guarded([this] { m_services.reading->readAgain(); });
        e->accept();
        return;
    }
    // F1 opens the help, as the "Pomoc" button does.
    if (e->key() == Qt::Key_F1 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!e->isAutoRepeat())
            ui::guarded([this] { LPomocClick(); });
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && m_services.reading->stop()) {
        e->accept();
        return;
    }
    // Escape on the menu, where the keyboard already is (the about window
    // takes no keys, so it stays on its disc): no focus moves, so the disc
    // is said, as when the keyboard comes back from an activity.
    if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
        if (auto* disc = qobject_cast<ui::Label*>(QApplication::focusWidget()); disc && m_roundButtons.contains(disc)) {
            m_speech->say(disc->accessibleName());
            e->accept();
            return;
        }
    }
    const qsizetype at = m_roundButtons.indexOf(qobject_cast<ui::Label*>(QApplication::focusWidget()));
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const qsizetype n = m_roundButtons.size();
        qsizetype to = 0;
        if (at >= 0 && ui::keyRevealedFocus())
            to = at; // the keyboard was unseen: the first arrow shows where it is
        else if (at >= 0)
            to = (at + (e->key() == Qt::Key_Down ? 1 : n - 1)) % n;
        else if (ui::Label* spot = hotSpotFor(m_menu.CurrentActivity))
            to = m_roundButtons.indexOf(spot);
        m_roundButtons[to]->setFocus(Qt::OtherFocusReason);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_started)
        return;
    m_started = true;
    // The activity windows are children of this one and share its window:
    // keys for any of them pass there first, once each (held keys already
    // judged by the input watch).
    windowHandle()->installEventFilter(this);
    FormShow();
}

bool TForm1::shortcutKey(QKeyEvent* e)
{
    // While a dialog is up the windows behind it take no keys.
    if (QApplication::activeModalWidget())
        return false;
    const Qt::KeyboardModifiers modifiers = e->modifiers();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (e->type() == QEvent::KeyPress)
        return m_menu.FormKeyDown(e->key(), modifiers, buttons);
    const int key = e->key();
    // Return's release is swallowed only where the main window has it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return false;
    // Ctrl+L and Ctrl+U act when a key comes up; a held L or U comes up
    // again and again, so only a release that no repeat follows counts.
    ui::afterRealRelease(*e, this, [this, key, modifiers, buttons] {
        int released = key;
        ui::guarded([&] { m_menu.FormKeyUp(released, modifiers, buttons, m_data->SetCount()); });
    });
    return false;
}

void TForm1::FormShow()
{
    // Each step reports its own failure and the sequence goes on, so that a
    // missing picture does not also leave the settings and the picture sets
    // unread.
    ui::guarded([this] {
        ProgramDir = QDir::toNativeSeparators(QDir::currentPath());
        while (ProgramDir.size() > 1 && ProgramDir.endsWith(QDir::separator()))
            ProgramDir.chop(1);
        program().ProgramDir = ProgramDir;
    });
    ui::guarded([this] { ArrangeWindows(); });
    ui::guarded([this] {
        Result<QImage> background = ui::loadPicture(QStringLiteral("TloGlowne"));
        ImTlo->setPicture(std::move(ui::check(background)));
    });
    ui::guarded([this] { ui::check(ui::LoadResourceJpeg(QStringLiteral("PodOkrogle"), *ImPodOkrogle)); });
    m_menu.setMenuColors(Qt::white, kSilver, Qt::red);
    m_menu.CurrentActivity = Activity::None;
    // The settings and the picture sets are read once the window is on the
    // screen, so that a message box they raise appears over a painted panel.
    QMetaObject::invokeMethod(this, &TForm1::openData, Qt::QueuedConnection);
    // The keyboard starts on the first round button, where the pupil sees it;
    // the window asks for the keyboard, also where no window manager gives it.
    LSprawdz->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void TForm1::openData()
{
    ui::guarded([this] { ui::check(m_data->LoadSettings(ProgramDir)); });
    m_services.reading->setSwitch(m_data->Czytaj() == 1);
    // White until the first picture is loaded over it: one byte a pixel,
    // every pixel the one colour of the table.
    program().SetPicture = QImage(384, 256, QImage::Format_Indexed8);
    program().SetPicture.setColorTable({ qRgb(255, 255, 255) });
    program().SetPicture.fill(0);
    ui::guarded([this] {
        QStringList chooser;
        const Status saved = m_data->OpenPictureData(ProgramDir, chooser);
        if (m_windows.fillChooser)
            m_windows.fillChooser(chooser);
        ui::check(saved);
    });
}

void TForm1::FitToWorkArea()
{
    QRect area = m_workArea;
    if (area.isNull()) {
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        area = s ? s->availableGeometry() : QRect(0, 0, 800, 572);
    }
    m_layout = arrangeForWorkArea(area);
    setGeometry(m_layout.window);
    CentreX = m_layout.CentreX;
    CentreY = m_layout.CentreY;
    m_menu.setCentre(CentreX, CentreY);
}

void TForm1::ArrangeWindows()
{
    FitToWorkArea();
    PTlo->move(m_layout.panel);
    // The activity windows are children of this window, so they are placed
    // in its coordinates: the panel's place plus their offsets.
    const std::pair<ui::Form*, const char*> placed[] = {
        { m_windows.Form2, "Form2" }, { m_windows.FormPuz, "FormPuz" }, { m_windows.FormGdzie, "FormGdzie" },
        { m_windows.FOdkrywcy, "FOdkrywcy" }, { m_windows.Fmapy, "Fmapy" }, { m_windows.FAutor, "FAutor" },
    };
    for (auto [form, name] : placed)
        if (form)
            form->move(m_layout.childPosition(QLatin1String(name)));
}

void TForm1::closeEvent(QCloseEvent* e)
{
    ui::guarded([this] {
        m_data->ClosePictureData();
        program().SetPicture = QImage();
    });
    e->accept();
}

void TForm1::LMinimizeClick()
{
    showMinimized();
}

void TForm1::LCloseClick()
{
    QCoreApplication::quit();
}

void TForm1::LPomocClick()
{
    // The help opens beside the program; a missing file is simply not
    // opened. Without a web browser to show it the pupil is told so, and
    // where the file is, instead of seeing nothing happen. Windows opens it
    // in the default browser too.
    const QFileInfo help(QDir::current().filePath(QStringLiteral("Lumora.html")));
    if (!help.exists() || !m_openHelp)
        return;
    const QUrl url = QUrl::fromLocalFile(help.absoluteFilePath());
    if (!m_openHelp(url))
        tellNoBrowser(url);
}

void TForm1::tellNoBrowser(const QUrl& help)
{
    m_services.boxes->show(QStringLiteral("Nie można otworzyć pomocy: w systemie nie ma przeglądarki "
                                          "internetowej. Pomoc jest w pliku %1.")
                               .arg(QDir::toNativeSeparators(help.toLocalFile())),
        QStringLiteral("Pomoc"));
}

void TForm1::keyReleaseEvent(QKeyEvent* e)
{
    int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ui::guarded([&] { m_menu.FormKeyUp(key, e->modifiers(), QGuiApplication::mouseButtons(), m_data->SetCount()); });
        e->accept();
        return;
    }
    QWidget::keyReleaseEvent(e);
}

bool TForm1::eventFilter(QObject* watched, QEvent* e)
{
    // Ctrl+L and Ctrl+U from the menu and from every activity window; the
    // shortcut's own keys reach no control.
    if (watched == windowHandle() && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        bool taken = false;
        ui::guarded([&] { taken = shortcutKey(static_cast<QKeyEvent*>(e)); });
        return taken;
    }
    // Return or Space on the close hot spot asks before it ends the program:
    // Tab and Return pressed by chance must not close it. A click closes at
    // once, as the button promises.
    if (watched == LClose && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (!static_cast<QKeyEvent*>(e)->isAutoRepeat())
                ui::guarded([this] { askToClose(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TForm1::openSetChooser()
{
    if (!m_windows.FWyborZestawu)
        return;
    if (m_windows.selectSet)
        m_windows.selectSet(m_data->SetIndex());
    m_windows.FWyborZestawu->showModal();
}

void TForm1::openSettings()
{
    if (m_windows.FUstawienia)
        m_windows.FUstawienia->showModal();
}

} // namespace lumora::shell
