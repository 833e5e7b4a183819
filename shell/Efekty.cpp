// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Efekty.h"

#include "shell/WorkArea.h"

#include <chrono>
#include <thread>

namespace lumora::shell {

namespace {

// A tenth of a millionth of a day.
constexpr std::chrono::microseconds kFramePause { 8640 };

template <class Scales>
void zoom(ui::Canvas& surface, Waits& waits, int X0, int Y0, const ZoomRect& t, const Scales& scales)
{
    const int sL = zoomStep(t.Left - X0), sR = zoomStep(t.Right - X0);
    const int sT = zoomStep(t.Top - Y0), sB = zoomStep(t.Bottom - Y0);
    surface.setPenMode(ui::PenMode::NotXor);
    surface.setPenColor(Qt::black);
    for (int k : scales)
        ZoomFrame(surface, waits, X0, Y0, sL, sR, sR, sL, sT, sT, sB, sB, k);
    surface.setPenMode(ui::PenMode::Copy);
    surface.setPenColor(Qt::black);
}

} // namespace

int zoomStep(int distance)
{
    return roundHalfEven(distance / 30.0);
}

ZoomRect zoomRectAt(int X0, int Y0, const ZoomRect& t, int k)
{
    return { X0 + k * zoomStep(t.Left - X0), Y0 + k * zoomStep(t.Top - Y0), X0 + k * zoomStep(t.Right - X0),
        Y0 + k * zoomStep(t.Bottom - Y0) };
}

void ZoomFrame(ui::Canvas& surface, Waits& waits, int X0, int Y0, int x1, int x2, int x3, int x4, int y1,
    int y2, int y3, int y4, int k)
{
    const QPoint p1(X0 + k * x1, Y0 + k * y1), p2(X0 + k * x2, Y0 + k * y2);
    const QPoint p3(X0 + k * x3, Y0 + k * y3), p4(X0 + k * x4, Y0 + k * y4);
    surface.polyline({ p1, p2, p3, p4, p1 });
    // A monotonic clock: the pause is right across midnight and clock changes.
    const auto drawnAt = std::chrono::steady_clock::now();
    waits.processPendingMessages();
    std::this_thread::sleep_until(drawnAt + kFramePause);
}

void ZoomOpen(ui::Canvas& surface, Waits& waits, int X0, int Y0, const ZoomRect& target)
{
    zoom(surface, waits, X0, Y0, target, kOpenScales);
}

void ZoomClose(ui::Canvas& surface, Waits& waits, int X0, int Y0, const ZoomRect& target)
{
    zoom(surface, waits, X0, Y0, target, kCloseScales);
}

} // namespace lumora::shell
