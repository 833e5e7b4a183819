// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ActivityMenu.h"

#include <algorithm>

namespace lumora::shell {

namespace {

using enum Activity;
using W = ActivityWindow;

const ActivityEntry kActivities[] = {
    { Quiz, HotSpot::LSprawdz, Caption::LSprawdzText, W::Form2, "Sprawdz", 80, { Clock::Puzzle }, Clock::Quiz },
    { Records, HotSpot::LStolice, Caption::LStoliceText, W::Form2, "Rekordy", 140, { Clock::Puzzle }, Clock::Quiz },
    { Recognise, HotSpot::LPanstwo, Caption::LCoToText, W::FormGdzie, "Coto", 200, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
    { Puzzle, HotSpot::LPuzzle, Caption::LPuzzleText, W::FormPuz, "Puzzle", 260, { Clock::Quiz }, std::nullopt },
    { Continents, HotSpot::LMapy, Caption::LMapyText, W::Fmapy, "Gdzie", 400, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
    { Naturalists, HotSpot::LWielcy, Caption::LWielcyText, W::FOdkrywcy, "Przyrodnicy", 460, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
    { About, HotSpot::LAutorzy, Caption::LNapAutorzy, W::FAutor, "OProgramie", 500, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
};

bool isQuiz(Activity code) { return code == Quiz || code == Records; }

// Marks a switch as running for as long as it is in scope, also when an
// error ends the switch early.
class SwitchScope {
public:
    explicit SwitchScope(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~SwitchScope() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

std::span<const ActivityEntry> activities()
{
    return kActivities;
}

const ActivityEntry* activityEntry(Activity code)
{
    for (const ActivityEntry& e : kActivities)
        if (e.code == code)
            return &e;
    return nullptr;
}

ActivityMenu::ActivityMenu(MenuView& view)
    : m_view(view)
{
    m_captions.fill(MenuTextColor);
}

void ActivityMenu::setCentre(int centreX, int centreY)
{
    m_centreX = centreX;
    m_centreY = centreY;
}

void ActivityMenu::setMenuColors(const QColor& text, const QColor& active, const QColor& hover)
{
    MenuTextColor = text;
    MenuActiveColor = active;
    MenuHoverColor = hover;
    for (int i = 0; i < kCaptionCount; ++i)
        setCaption(Caption(i), text);
}

void ActivityMenu::setCaption(Caption c, const QColor& color)
{
    m_captions[int(c)] = color;
    m_view.setCaptionColor(c, color);
}

void ActivityMenu::click(Activity code)
{
    const ActivityEntry* entry = activityEntry(code);
    if (!entry || m_switching)
        return;
    SwitchScope busy(m_switching);
    for (Clock c : entry->clocksFirst)
        m_view.stopClock(c);
    if (CurrentActivity == code)
        return;
    if (entry->clockAfter)
        m_view.stopClock(*entry->clockAfter);
    // The two quizzes share one window: it stays, and only the bank changes.
    if (isQuiz(code) && isQuiz(CurrentActivity)) {
        MarkCaptionAtRest();
        CurrentActivity = code;
        MarkCaptionActive();
        ShowHeading();
        m_view.startQuiz(code);
        return;
    }
    CloseCurrentActivity();
    ZoomOrigin = QPoint(600, entry->originY);
    ComputeZoomTarget();
    MarkCaptionAtRest();
    CurrentActivity = code;
    MarkCaptionActive();
    ShowHeading();
    OpenCurrentActivity();
    if (isQuiz(code))
        m_view.startQuiz(code);
}

void ActivityMenu::CloseCurrentActivity()
{
    if (CurrentActivity != Activity::None)
        m_view.closeActivityWindow(CurrentActivity);
    m_view.processPendingMessages();
    if (CurrentActivity != Activity::None)
        m_view.zoomClose(ZoomOrigin, ZoomTarget);
}

void ActivityMenu::OpenCurrentActivity()
{
    m_view.zoomOpen(ZoomOrigin, ZoomTarget);
    m_view.processPendingMessages();
    if (CurrentActivity == Activity::Naturalists)
        m_view.selectFirstNaturalist();
    m_view.showActivityWindow(CurrentActivity);
}

void ActivityMenu::ComputeZoomTarget()
{
    ZoomTarget = { m_centreX - 320, m_centreY - 150, m_centreX + 60, m_centreY + 120 };
}

void ActivityMenu::ShowHeading()
{
    if (const ActivityEntry* e = activityEntry(CurrentActivity))
        m_view.showHeading(QString::fromLatin1(e->heading));
}

void ActivityMenu::MarkCaptionAtRest()
{
    if (const ActivityEntry* e = activityEntry(CurrentActivity))
        setCaption(e->caption, MenuTextColor);
}

void ActivityMenu::MarkCaptionActive()
{
    if (const ActivityEntry* e = activityEntry(CurrentActivity))
        setCaption(e->caption, MenuActiveColor);
}

void ActivityMenu::ResetMenuCaptions()
{
    for (int i = 0; i < kCaptionCount; ++i)
        if (m_captions[i] != MenuActiveColor && m_captions[i] != MenuTextColor)
            setCaption(Caption(i), MenuTextColor);
}

void ActivityMenu::hover(HotSpot spot)
{
    // An activity's own button does nothing while it is open; the help
    // button always reddens; the column under the buttons only clears.
    std::optional<Caption> caption;
    if (spot == HotSpot::LPomoc) {
        caption = Caption::LPomocText;
    } else if (spot != HotSpot::LPrzyciski) {
        const auto row = std::ranges::find(kActivities, spot, &ActivityEntry::hotSpot);
        if (row == std::end(kActivities) || row->code == CurrentActivity)
            return;
        caption = row->caption;
    }
    ResetMenuCaptions();
    if (caption && m_captions[int(*caption)] != MenuHoverColor)
        setCaption(*caption, MenuHoverColor);
}

namespace {

// Ctrl alone: no Shift, no Alt, no mouse button (the keypad flag does not
// count as a modifier the pupil holds).
bool isCtrlAlone(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier && buttons == Qt::NoButton;
}

// The shortcut letter of a key code, capital or small; 0 for other keys.
int shortcutLetter(int key)
{
    if (key == Qt::Key_L || key == 'l')
        return Qt::Key_L;
    if (key == Qt::Key_U || key == 'u')
        return Qt::Key_U;
    return 0;
}

} // namespace

void ActivityMenu::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    const int letter = shortcutLetter(key);
    if (letter != 0)
        m_readyShortcut = isCtrlAlone(modifiers, buttons) ? letter : 0;
    else if (key != Qt::Key_Control)
        m_readyShortcut = 0; // another key pressed in between cancels it
}

void ActivityMenu::FormKeyUp(int& key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, int SetCount)
{
    int letter = 0;
    if (m_readyShortcut != 0 && (shortcutLetter(key) == m_readyShortcut || key == Qt::Key_Control)) {
        // The first of the two keys to come up acts; the other finds nothing.
        letter = m_readyShortcut;
        m_readyShortcut = 0;
    } else if (m_readyShortcut == 0 && isCtrlAlone(modifiers, buttons)) {
        letter = shortcutLetter(key);
    }
    if (letter == Qt::Key_L && SetCount > 1 && !m_switching)
        m_view.openSetChooser();
    if (letter == Qt::Key_U && !m_switching)
        m_view.openSettings();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        key = 0;
}

} // namespace lumora::shell
