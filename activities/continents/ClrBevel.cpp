// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/continents/ClrBevel.h"

#include <QPainter>

namespace lumora {

ClrBevel::ClrBevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClrBevel::setColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

// White can't get lighter, so its light shade is white itself and the dark
// shade carries the relief.
QColor ClrBevel::lightShade() const
{
    return m_color.lighter(140);
}

QColor ClrBevel::darkShade() const
{
    return m_color.darker(170);
}

void ClrBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.setPen(lightShade());
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(darkShade());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace lumora
