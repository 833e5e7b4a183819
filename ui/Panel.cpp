// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumora::ui {

Panel::Panel(QWidget* parent)
    : QWidget(parent)
{
}

void Panel::setColor(const QColor& c)
{
    m_color = c;
    update();
}

void Panel::setBevel(Bevel b)
{
    m_bevel = b;
    update();
}

void Panel::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), m_color);
    if (m_bevel == Bevel::None)
        return;
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light = m_color.lighter(170), dark = m_color.darker(250);
    const bool raised = m_bevel == Bevel::Raised;
    p.setPen(raised ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(raised ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void Panel::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
}

void Panel::mouseDoubleClickEvent(QMouseEvent*)
{
    m_click.doubleClick();
}

void Panel::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_click.release(e, rect()))
        emit clicked();
}

} // namespace lumora::ui
