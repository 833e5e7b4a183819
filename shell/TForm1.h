// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: borderless and black over the whole work area, with the
// 800 x 572 background panel in its centre, the heading strip, the minimise
// and close hot spots and the column of round menu buttons. The menu's
// rules live in ActivityMenu; this window keeps the controls, runs the
// start-up sequence and carries out what the rules ask for.

#include "shell/ActivityMenu.h"
#include "shell/ShellData.h"
#include "shell/WorkArea.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "services/Services.h"
#include "ui/Timer.h"

#include <QUrl>
#include <QWidget>
#include <functional>

namespace lumora::ui {
class Announcer;
}

namespace lumora::shell {

// The other windows, as the main window needs them. Set once, after all
// nine windows exist.
struct ActivityWindows {
    ui::Form* Form2 = nullptr;
    ui::Form* FormPuz = nullptr;
    ui::Form* FormGdzie = nullptr;
    ui::Form* FOdkrywcy = nullptr;
    ui::Form* Fmapy = nullptr;
    ui::Form* FAutor = nullptr;
    ui::Form* FWyborZestawu = nullptr;
    ui::Form* FUstawienia = nullptr;
    ui::Timer* quizClock = nullptr; // ZegF3 of Form2
    ui::Timer* puzzleClock = nullptr; // Zeg1 of FormPuz
    std::function<void(int code)> startQuiz;
    std::function<void()> selectFirstNaturalist;
    std::function<void(const QStringList&)> fillChooser;
    std::function<void(int)> selectSet;
};

class TForm1 : public QWidget, private MenuView {
    Q_OBJECT
public:
    TForm1(Services services, ShellData* data);
    ~TForm1() override;

    // Also brings the keyboard back to the menu on Escape in any of them.
    void setActivityWindows(const ActivityWindows& w);
    // Where the work area comes from; the screen's available area unless a
    // test gives one.
    void setWorkArea(const QRect& r) { m_workArea = r; }
    // How the help file is opened; the desktop's viewer unless a test
    // records it. False when nothing could open it (no web browser).
    void setHelpOpener(std::function<bool(const QUrl&)> open) { m_openHelp = std::move(open); }

    ActivityMenu& menu() { return m_menu; }
    const MainLayout& layoutInfo() const { return m_layout; }
    QString ProgramDir;
    int CentreX = 0;
    int CentreY = 0;

    ui::Panel* PTlo;
    ui::ImageControl* ImTlo;
    ui::Label* LMinimize;
    ui::Label* LClose;
    ui::Panel* PNagl;
    ui::ImageControl* ImNaglowek;
    ui::Panel* PPodOkrogle;
    ui::ImageControl* ImPodOkrogle;
    ui::Label* LPrzyciski;
    ui::Label* LSprawdz;
    ui::Label* LStolice;
    ui::Label* LPanstwo;
    ui::Label* LPuzzle;
    ui::Label* LMapy;
    ui::Label* LWielcy;
    ui::Label* LAutorzy;
    ui::Label* LPomoc;
    ui::Label* LSprawdzText;
    ui::Label* LStoliceText;
    ui::Label* LCoToText;
    ui::Label* LPuzzleText;
    ui::Label* LMapyText;
    ui::Label* LWielcyText;
    ui::Label* LNapAutorzy;
    ui::Label* LPomocText;

    // Start-up sequence, run when the window is first shown; its last steps
    // (settings, shared picture, picture sets) run in openData just after.
    void FormShow();
    void openData();
    void ArrangeWindows();
    void FitToWorkArea();

    void LSprawdzClick() { m_menu.click(Activity::Quiz); }
    void LStoliceClick() { m_menu.click(Activity::Records); }
    void LPuzzleClick() { m_menu.click(Activity::Puzzle); }
    void LPanstwoClick() { m_menu.click(Activity::Recognise); }
    void LWielcyClick() { m_menu.click(Activity::Naturalists); }
    void LMapyClick() { m_menu.click(Activity::Continents); }
    void LAutorzyClick() { m_menu.click(Activity::About); }
    void LMinimizeClick();
    void LCloseClick();
    void LPomocClick();

    // The round buttons in the order Up and Down go through them, then the
    // whole menu in its Tab order (the round buttons, minimise, close).
    const QList<ui::Label*>& roundButtons() const { return m_roundButtons; }
    const QList<ui::Label*>& menuTabOrder() const { return m_menuTabOrder; }
    // The question asked before the close hot spot ends the program from
    // the keyboard; made when first needed.
    ui::Form* closeQuestion();
    // What the menu says to a screen reader beyond its focus moves.
    ui::Announcer* speech() const { return m_speech; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Tab goes round the menu only; the open activity has its own round.
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void connectHandlers();
    ui::Form* windowFor(Activity code) const;
    ui::Label* captionLabel(Caption c) const { return m_captionLabels[int(c)]; }
    ui::Label* hotSpot(HotSpot spot) const { return m_hotSpots[int(spot)]; }
    // The button of an activity; the first one while none is open.
    ui::Label* hotSpotFor(Activity code) const;
    // After a menu button: the keyboard goes on into the open activity.
    void enterActivity();
    // Escape in an activity: back to the menu, on the activity's button.
    void focusMenu();
    // The close hot spot from the keyboard asks first.
    void askToClose();
    void tellNoBrowser(const QUrl& help);

    // MenuView
    void stopClock(Clock clock) override;
    void closeActivityWindow(Activity code) override;
    void showActivityWindow(Activity code) override;
    void selectFirstNaturalist() override;
    void processPendingMessages() override;
    void zoomOpen(QPoint origin, const ZoomRect& target) override;
    void zoomClose(QPoint origin, const ZoomRect& target) override;
    void showHeading(const QString& resource) override;
    void setCaptionColor(Caption caption, const QColor& color) override;
    void startQuiz(Activity code) override;
    void openSetChooser() override;
    void openSettings() override;

    Services m_services;
    ShellData* m_data;
    ActivityMenu m_menu;
    ActivityWindows m_windows;
    MainLayout m_layout;
    QRect m_workArea;
    std::function<bool(const QUrl&)> m_openHelp;
    bool m_started = false;
    std::array<ui::Label*, kHotSpotCount> m_hotSpots {};
    std::array<ui::Label*, kCaptionCount> m_captionLabels {};
    QList<ui::Label*> m_roundButtons;
    ui::Announcer* m_speech = nullptr;
    QList<ui::Label*> m_menuTabOrder;
    ui::Form* m_closeQuestion = nullptr;
};

} // namespace lumora::shell
