// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window, its panel and the activity windows go for a given
// desktop work area. Plain arithmetic, so that it can be checked for any
// screen without one.
//
//   MainLayout l = arrangeForWorkArea(QRect(0, 0, 1024, 738));
//   l.panel == QPoint(112, 79); l.windowPosition("Form2") == QPoint(212, 209)

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace lumora::shell {

// Rounds to the nearest integer, a value exactly halfway going to the even
// neighbour (511.5 -> 512, 78.5 -> 78, -2.5 -> -2).
int roundHalfEven(double v);

struct WindowOffset {
    const char* window;
    int dx, dy;
};

// Offsets of the activity windows and the about window from the panel.
inline constexpr WindowOffset kWindowOffsets[] = {
    { "Form2", 100, 130 },
    { "FormPuz", 50, 100 },
    { "FormGdzie", 100, 150 },
    { "FOdkrywcy", 60, 110 },
    { "Fmapy", 80, 100 },
    { "FAutor", 190, 160 },
};

inline constexpr int kPanelWidth = 800;
inline constexpr int kPanelHeight = 572;
// The panel is centred as if it were 580 high: it sits 4 pixels above the
// middle of the screen.
inline constexpr int kCentringHeight = 580;

struct MainLayout {
    QRect window; // the main window on the screen: the whole work area
    int CentreX = 0;
    int CentreY = 0;
    QPoint panel; // PTlo inside the main window; negative when cut off

    // A window's place inside the main window (activity windows are its
    // children) and on the screen.
    QPoint childPosition(const QString& window) const;
    QPoint screenPosition(const QString& window) const { return this->window.topLeft() + childPosition(window); }
};

MainLayout arrangeForWorkArea(const QRect& workArea);

// The scale to draw the windows at on a work area of the given size in
// device pixels, where the desktop asks for desktopScale: the desktop's
// scale while the panel fits the work area at it, else the largest scale
// (in hundredths) at which the panel still fits, but never below 1 and
// never above the desktop's scale.
//   scaleThatFits(QSize(1024, 768), 1.5) == 1.28
//   scaleThatFits(QSize(800, 600), 1.5) == 1.0
double scaleThatFits(const QSize& workAreaPixels, double desktopScale);

} // namespace lumora::shell
