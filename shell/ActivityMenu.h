// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the activity menu: which window is open (CurrentActivity),
// where its transition started (ZoomOrigin), where transitions grow to
// (ZoomTarget), the colours of the menu captions, and what a click, a hover
// or a shortcut does. The main window implements MenuView and forwards its
// handlers here; tests drive it with a recording view.
//
//   ActivityMenu menu(view);
//   menu.setCentre(512, 369);
//   menu.click(Activity::Puzzle); // closes what is open, zooms, shows the puzzle

#include "shell/Activity.h"
#include "shell/Efekty.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <span>

namespace lumora::shell {

enum class Clock { Quiz, Puzzle }; // ZegF3 of Form2, Zeg1 of FormPuz

// The eight caption labels, in the order ResetMenuCaptions visits them.
enum class Caption { LSprawdzText, LStoliceText, LCoToText, LPuzzleText, LMapyText, LWielcyText, LPomocText, LNapAutorzy };
inline constexpr int kCaptionCount = 8;

// Hot spots that answer the mouse moving over them.
enum class HotSpot { LSprawdz, LStolice, LPuzzle, LPanstwo, LMapy, LWielcy, LAutorzy, LPomoc, LPrzyciski };
inline constexpr int kHotSpotCount = 9;

// The windows the activities open; both quizzes share Form2.
enum class ActivityWindow { Form2, FormPuz, FormGdzie, FOdkrywcy, Fmapy, FAutor };
inline constexpr int kActivityWindowCount = 6;

struct ActivityEntry {
    Activity code;
    HotSpot hotSpot; // the round button that opens it
    Caption caption; // the label beside that button
    ActivityWindow window;
    const char* heading; // resource of the heading strip
    int originY; // ZoomOrigin is (600, originY)
    QList<Clock> clocksFirst; // stopped on every click of this button
    std::optional<Clock> clockAfter; // stopped only when switching
};

// The menu's table, in the order the buttons are painted down the column.
std::span<const ActivityEntry> activities();
// Its row for a code; nullptr for None.
const ActivityEntry* activityEntry(Activity code);

// What the switching needs the main window to do.
class MenuView {
public:
    virtual ~MenuView() = default;
    virtual void stopClock(Clock clock) = 0;
    virtual void closeActivityWindow(Activity code) = 0;
    virtual void showActivityWindow(Activity code) = 0;
    virtual void selectFirstNaturalist() = 0;
    virtual void processPendingMessages() = 0;
    virtual void zoomOpen(QPoint origin, const ZoomRect& target) = 0;
    virtual void zoomClose(QPoint origin, const ZoomRect& target) = 0;
    virtual void showHeading(const QString& resource) = 0;
    virtual void setCaptionColor(Caption caption, const QColor& color) = 0;
    virtual void startQuiz(Activity code) = 0;
    virtual void openSetChooser() = 0;
    virtual void openSettings() = 0;
};

class ActivityMenu {
public:
    explicit ActivityMenu(MenuView& view);

    void setCentre(int centreX, int centreY);
    // The colours at start-up; every caption white.
    void setMenuColors(const QColor& text, const QColor& active, const QColor& hover);

    // A click on the hot spot of an activity. A click that comes while
    // a switch is still drawing (its transitions let input through) is
    // ignored, so switches never nest.
    void click(Activity code);
    void hover(HotSpot spot);
    // Key press in the main window: Ctrl alone with L or U readies its
    // shortcut, which then acts on the release of either key, whichever comes
    // up first (a pupil may let go of Ctrl before the letter).
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    // Key release in the main window; sets key to 0 when it is swallowed.
    void FormKeyUp(int& key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, int SetCount);

    bool switching() const { return m_switching; }
    QColor captionColor(Caption c) const { return m_captions[int(c)]; }

    // The open activity; the menu is its only keeper, the windows read it
    // here.
    Activity CurrentActivity = Activity::None;
    QPoint ZoomOrigin;
    ZoomRect ZoomTarget;
    QColor MenuTextColor = Qt::white;
    QColor MenuActiveColor = QColor(0xC0, 0xC0, 0xC0);
    QColor MenuHoverColor = Qt::red;

    void CloseCurrentActivity();
    void OpenCurrentActivity();
    void ComputeZoomTarget();
    void ShowHeading();
    void MarkCaptionAtRest();
    void MarkCaptionActive();
    void ResetMenuCaptions();

private:
    void setCaption(Caption c, const QColor& color);

    MenuView& m_view;
    int m_centreX = 0, m_centreY = 0;
    std::array<QColor, kCaptionCount> m_captions;
    bool m_switching = false;
    int m_readyShortcut = 0; // Qt::Key_L or Qt::Key_U pressed with Ctrl alone
};

} // namespace lumora::shell
