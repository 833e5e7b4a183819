// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WorkArea.h"

#include <algorithm>
#include <cmath>

namespace lumora::shell {

int roundHalfEven(double v)
{
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff > 0.5)
        return int(lower) + 1;
    if (diff < 0.5)
        return int(lower);
    return std::fmod(lower, 2.0) == 0.0 ? int(lower) : int(lower) + 1;
}

QPoint MainLayout::childPosition(const QString& name) const
{
    for (const WindowOffset& o : kWindowOffsets)
        if (name == QLatin1String(o.window))
            return panel + QPoint(o.dx, o.dy);
    return panel;
}

MainLayout arrangeForWorkArea(const QRect& workArea)
{
    MainLayout l;
    l.window = workArea;
    l.CentreX = roundHalfEven(workArea.width() / 2.0);
    l.CentreY = roundHalfEven(workArea.height() / 2.0);
    l.panel = QPoint(roundHalfEven((workArea.width() - kPanelWidth) / 2.0),
        roundHalfEven((workArea.height() - kCentringHeight) / 2.0));
    return l;
}

double scaleThatFits(const QSize& workAreaPixels, double desktopScale)
{
    // The panel needs its width and the height it is centred by: with less,
    // its left or top edge is cut off.
    const double fit = std::min(workAreaPixels.width() / double(kPanelWidth),
        workAreaPixels.height() / double(kCentringHeight));
    if (desktopScale <= fit)
        return desktopScale;
    return std::min(desktopScale, std::max(1.0, std::floor(fit * 100.0) / 100.0));
}

} // namespace lumora::shell
