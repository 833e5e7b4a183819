// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ArrowNavigation.h"

#include <QWidget>
#include <cstdlib>
#include <limits>

namespace lumora::ui {

QWidget* nearestInDirection(const QList<QWidget*>& controls, const QWidget* from, int key)
{
    if (!from)
        return nullptr;
    const QPoint start = from->geometry().center();
    // Controls within 45 degrees of the arrow come first; only when there is
    // none does a control further aside count.
    QWidget* best = nullptr;
    QWidget* bestAside = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    int bestAsideCost = bestCost;
    for (QWidget* w : controls) {
        if (w == from || !w->isVisibleTo(w->window()) || !w->isEnabled())
            continue;
        const QPoint d = w->geometry().center() - start;
        int along = 0, across = 0;
        switch (key) {
        case Qt::Key_Left: along = -d.x(); across = d.y(); break;
        case Qt::Key_Right: along = d.x(); across = d.y(); break;
        case Qt::Key_Up: along = -d.y(); across = d.x(); break;
        case Qt::Key_Down: along = d.y(); across = d.x(); break;
        default: return nullptr;
        }
        if (along <= 0)
            continue;
        const int cost = along + 2 * std::abs(across);
        if (std::abs(across) < along) {
            if (cost < bestCost) {
                bestCost = cost;
                best = w;
            }
        } else if (cost < bestAsideCost) {
            bestAsideCost = cost;
            bestAside = w;
        }
    }
    return best ? best : bestAside;
}

} // namespace lumora::ui
