#include "ui/Gauge.h"

#include "ui/Accessible.h"

#include <QPainter>
#include <algorithm>

namespace lumora::ui {

Gauge::Gauge(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleRole(this, QAccessible::ProgressBar);
    setAccessibleValue(this, m_progress, m_min, m_max);
}

void Gauge::setMinValue(int v)
{
    m_min = v;
    setProgress(m_progress);
}

void Gauge::setMaxValue(int v)
{
    m_max = v;
    setProgress(m_progress);
}

void Gauge::setProgress(int v)
{
    const int clamped = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (clamped == m_progress)
        return;
    m_progress = clamped;
    setAccessibleDescription(QString::number(m_progress));
    setAccessibleValue(this, m_progress, m_min, m_max);
    update();
}

void Gauge::setColors(const QColor& fore, const QColor& back)
{
    m_fore = fore;
    m_back = back;
    update();
}

void Gauge::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

int Gauge::filledHeight() const
{
    const int inner = std::max(0, height() - 2);
    if (m_max <= m_min)
        return 0;
    return int(qint64(inner) * (m_progress - m_min) / (m_max - m_min));
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    const int h = filledHeight();
    p.fillRect(QRect(1, height() - 1 - h, width() - 2, h), m_fore);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace lumora::ui
