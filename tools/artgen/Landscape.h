// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sunny meadow under the heading strip of the main background: sky with
// clouds and birds, hills, trees, a path and flowers, drawn into `r`.

#include <QPainter>
#include <QRectF>

namespace artgen {

void landscape(QPainter &p, const QRectF &r);

} // namespace artgen
