// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one-page report of a class's results for printing, and the grade
// chart that the page and the "Wyniki klasy" window both draw.
//
//   writeResultsPdf(path, summary, { "Ptaki nad Biebrzą", "4.01.2027 – 8.01.2027" });

#include "ClassResults.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace lumora::editor {

// Bars of the series per grade 1..6, with the grade under each bar and the
// count above it.
void drawGradeChart(QPainter& painter, const QRectF& area, const std::array<int, 6>& grades);

struct ReportHeading {
    QString setName;
    QString days; // "4.01.2027 – 8.01.2027", or "wszystkie dni"
};

// Writes an A4 page: the set, the days, the counts, the grade chart and the
// questions worst first (as many as the page holds). Empty when done,
// otherwise the reason.
QString writeResultsPdf(const QString& path, const ClassSummary& summary, const ReportHeading& heading);

} // namespace lumora::editor
