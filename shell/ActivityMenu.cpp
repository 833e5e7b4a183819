// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ActivityMenu.h"

namespace lumora::shell {

namespace {

const ActivityEntry kActivities[] = {
    { 1, Caption::LSprawdzText, "Sprawdz", 80, { Clock::Puzzle }, Clock::Quiz },
    { 2, Caption::LStoliceText, "Rekordy", 140, { Clock::Puzzle }, Clock::Quiz },
    { 3, Caption::LPuzzleText, "Puzzle", 260, { Clock::Quiz }, std::nullopt },
    { 4, Caption::LCoToText, "Coto", 200, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
    { 6, Caption::LWielcyText, "Przyrodnicy", 460, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
    { 7, Caption::LMapyText, "Gdzie", 400, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
    { 8, Caption::LNapAutorzy, "OProgramie", 500, { Clock::Quiz, Clock::Puzzle }, std::nullopt },
};

struct HoverEntry {
    HotSpot spot;
    int quietFor; // the activity whose own button does nothing; -1 never
    std::optional<Caption> caption;
};

const HoverEntry kHover[] = {
    { HotSpot::LSprawdz, 1, Caption::LSprawdzText },
    { HotSpot::LStolice, 2, Caption::LStoliceText },
    { HotSpot::LPuzzle, 3, Caption::LPuzzleText },
    { HotSpot::LPanstwo, 4, Caption::LCoToText },
    { HotSpot::LMapy, 7, Caption::LMapyText },
    { HotSpot::LWielcy, 6, Caption::LWielcyText },
    { HotSpot::LAutorzy, 8, Caption::LNapAutorzy },
    { HotSpot::LPomoc, -1, Caption::LPomocText },
    { HotSpot::LPrzyciski, -1, std::nullopt },
};

bool isQuiz(int code) { return code == 1 || code == 2; }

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

const ActivityEntry* activityEntry(int code)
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

void ActivityMenu::click(int code)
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
        m_view.activityChanged(code);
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
    m_view.activityChanged(code);
    MarkCaptionActive();
    ShowHeading();
    OpenCurrentActivity();
    if (isQuiz(code))
        m_view.startQuiz(code);
}

void ActivityMenu::CloseCurrentActivity()
{
    if (CurrentActivity != 0)
        m_view.closeActivityWindow(CurrentActivity);
    m_view.processPendingMessages();
    if (CurrentActivity != 0)
        m_view.zoomClose(ZoomOrigin, ZoomTarget);
}

void ActivityMenu::OpenCurrentActivity()
{
    m_view.zoomOpen(ZoomOrigin, ZoomTarget);
    m_view.processPendingMessages();
    if (CurrentActivity == 6)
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
    for (const HoverEntry& h : kHover) {
        if (h.spot != spot)
            continue;
        if (h.quietFor == CurrentActivity)
            return;
        ResetMenuCaptions();
        if (h.caption && m_captions[int(*h.caption)] != MenuHoverColor)
            setCaption(*h.caption, MenuHoverColor);
        return;
    }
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

bool ActivityMenu::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    const int letter = shortcutLetter(key);
    if (letter != 0)
        m_readyShortcut = isCtrlAlone(modifiers, buttons) ? letter : 0;
    else if (key != Qt::Key_Control)
        m_readyShortcut = 0; // another key pressed in between cancels it
    return letter != 0 && m_readyShortcut == letter;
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
