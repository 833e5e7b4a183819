// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WorkArea.h"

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

} // namespace lumora::shell
