// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsReport.h"

#include "data/FileReason.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace lumora::editor {

namespace {

const QColor kGreen(0x1f, 0x7a, 0x3a);
const QColor kRed(0xb0, 0x00, 0x20);
const QColor kGrey(0x60, 0x60, 0x60);

} // namespace

// Grade g + 1 is counted in grades[g]. The labels use the font the painter has on entry, so the
// caller sets their size; the pen is put back at the end.
void drawGradeChart(QPainter& p, const QRectF& area, const std::array<int, 6>& grades)
{
    // At least 1, so a class with no series doesn't divide by zero. With counts 0, 2, 4, 1, 0, 0
    // the highest is 4, and the bars take none, half, all, a quarter, none and none of the plot's
    // height.
    const int most = std::max(1, *std::max_element(grades.begin(), grades.end()));
    const QFontMetricsF fm(p.font());
    const qreal labelH = fm.height() * 1.2;
    // One strip is kept above for the count over the tallest bar and one below for the grades.
    const QRectF plot = area.adjusted(0, labelH, 0, -labelH);
    const qreal slot = plot.width() / 6;
    p.save();
    p.setPen(kGrey);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int g = 0; g < 6; ++g) {
        const qreal h = plot.height() * grades[size_t(g)] / most;
        // The bar takes the middle 60% of its slot: in a slot 100 wide it runs from 20 to 80. The
        // count's rectangle goes back by the same 20, so it is as wide as the slot and centred
        // over the bar.
        const QRectF bar(plot.left() + slot * g + slot * 0.2, plot.bottom() - h, slot * 0.6, h);
        // The failing grade in red, the others in the program's green.
        p.fillRect(bar, g == 0 ? kRed : kGreen);
        p.setPen(Qt::black);
        p.drawText(QRectF(bar.left() - slot * 0.2, bar.top() - labelH, slot, labelH), Qt::AlignCenter, QString::number(grades[size_t(g)]));
        p.drawText(QRectF(plot.left() + slot * g, plot.bottom(), slot, labelH), Qt::AlignCenter, QString::number(g + 1));
    }
    p.restore();
}

QString writeResultsPdf(const QString& path, const ClassSummary& s, const ReportHeading& heading)
{
    {
        // QPdfWriter says nothing when it can't write: find out first.
        QFile probe(path);
        // Opening for writing creates the file or empties the one already there. The block closes
        // the probe before QPdfWriter opens the same path.
        if (!probe.open(QIODevice::WriteOnly))
            return fileErrorReason(probe);
    }
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(150);
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("Wyniki klasy: %1").arg(heading.setName));
    pdf.setCreator(QStringLiteral("Lumora – zestawy obrazków"));
    QPainter p;
    if (!p.begin(&pdf))
        return QStringLiteral("nie można utworzyć pliku PDF");
    // Sizes are in dots at 150 per inch, inside the margins: A4 less 15 mm on each side is 180 by
    // 267 mm, about 1063 by 1577 dots. The point (0, 0) is the corner of the margins, not of the
    // paper.
    const QRectF page(0, 0, pdf.width(), pdf.height());
    qreal y = 0;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(18);
    font.setBold(true);
    p.setFont(font);
    QFontMetricsF fm(font);
    // Room for two lines of title. y moves on by a fixed 2.4 lines, whether or not the name wraps.
    p.drawText(QRectF(0, y, page.width(), fm.height() * 2.2), Qt::TextWordWrap, QStringLiteral("Wyniki klasy: %1").arg(heading.setName));
    y += fm.height() * 2.4;
    font.setPointSizeF(11);
    font.setBold(false);
    p.setFont(font);
    // Metrics don't follow later changes of the font, so they are made again after each change of
    // size; the spacing below is counted in these lines.
    fm = QFontMetricsF(font);
    p.drawText(QPointF(0, y), QStringLiteral("Dni: %1. Serii quizu: %2, gier: %3.").arg(heading.days).arg(s.series).arg(s.games));
    y += fm.height() * 1.5;

    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(0, y), QStringLiteral("Oceny serii (liczba serii z każdą oceną)"));
    font.setBold(false);
    p.setFont(font);
    y += fm.height() * 0.8;
    const QRectF chart(0, y, page.width() * 0.6, page.height() * 0.18);
    drawGradeChart(p, chart, s.grades);
    y = chart.bottom() + fm.height() * 1.5;

    font.setBold(true);
    p.setFont(font);
    p.drawText(QPointF(0, y), QStringLiteral("Pytania, najtrudniejsze najpierw"));
    y += fm.height() * 1.3;
    const qreal right = page.width();
    const qreal colShare = right * 0.58, colBar = right * 0.16, colWrong = right - colShare - colBar;
    // y is a baseline for text drawn at a point, but a rectangle needs its top edge, hence the
    // ascent taken off. From the first question row on, y is the top of the row.
    p.drawText(QRectF(0, y - fm.ascent(), colShare, fm.height()), QStringLiteral("Pytanie"));
    p.drawText(QRectF(colShare, y - fm.ascent(), colBar, fm.height()), QStringLiteral("Dobrze"));
    p.drawText(QRectF(colShare + colBar, y - fm.ascent(), colWrong, fm.height()), QStringLiteral("Najczęstsza zła"));
    font.setBold(false);
    font.setPointSizeF(9.5);
    p.setFont(font);
    fm = QFontMetricsF(font);
    y += fm.height() * 1.0;
    int shown = 0;
    for (const QuestionSummary& q : s.questions) {
        // Both texts are measured with the font they are drawn in. The row is as high as the
        // taller one, at least one line, plus 0.4 of a line as a gap: three lines of question
        // beside a one-word answer give 3.4 lines.
        const QRectF needed = p.boundingRect(QRectF(0, y, colShare - fm.averageCharWidth(), page.height()), Qt::TextWordWrap, q.question);
        const QRectF wrongNeeded = p.boundingRect(QRectF(0, y, colWrong, page.height()), Qt::TextWordWrap, q.commonWrong);
        const qreal rowH = std::max({ needed.height(), wrongNeeded.height(), fm.height() }) + fm.height() * 0.4;
        const QRectF textRect(0, y, colShare - fm.averageCharWidth(), rowH);
        // The last two lines of the page are kept for the note below. A row is drawn whole or not
        // at all, and the first that doesn't fit ends the table, so the questions shown are always
        // the first ones of the list.
        if (y + rowH > page.height() - fm.height() * 2)
            break;
        p.drawText(textRect, Qt::TextWordWrap, q.question);
        const QRectF barBack(colShare, y + fm.height() * 0.15, colBar * 0.55, fm.height() * 0.7);
        p.fillRect(barBack, QColor(0xe6, 0xe6, 0xe6));
        // The green part covers rightShare() of the grey bar: a share of 0.7 fills 70% of it. The
        // bar takes just over half of its column, leaving the rest for the "7/10" beside it.
        p.fillRect(QRectF(barBack.topLeft(), QSizeF(barBack.width() * rightShare(q), barBack.height())), kGreen);
        p.drawText(QPointF(barBack.right() + fm.averageCharWidth(), y + fm.ascent()), QStringLiteral("%1/%2").arg(q.right).arg(q.answered));
        p.drawText(QRectF(colShare + colBar, y, colWrong, rowH), Qt::TextWordWrap, q.commonWrong);
        y += rowH;
        ++shown;
    }
    if (shown < s.questions.size()) {
        p.setPen(kGrey);
        p.drawText(QPointF(0, page.height() - fm.height() * 0.5),
                   QStringLiteral("Na tej stronie %1 z %2 pytań; wszystkie są w pliku CSV.").arg(shown).arg(s.questions.size()));
    }
    p.end();
    return {};
}

} // namespace lumora::editor
