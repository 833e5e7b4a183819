// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ColorButton.h"

#include "ui/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora::ui {

ColorButton::ColorButton(QWidget* parent, const QString& caption)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCaption(caption);
}

void ColorButton::setCaption(const QString& caption)
{
    setText(caption);
    updateAccessibleName();
    update();
}

void ColorButton::setButtonColor(const QColor& c)
{
    m_back = c;
    update();
}

void ColorButton::setFontColor(const QColor& c)
{
    m_fore = c;
    update();
}

void ColorButton::setGlyph(const QImage& glyph)
{
    m_glyph = glyph;
    update();
}

void ColorButton::setHint(const QString& hint)
{
    setToolTip(hint);
    updateAccessibleName();
}

void ColorButton::updateAccessibleName()
{
    setAccessibleName(text().isEmpty() ? toolTip() : text());
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    QColor face = isEnabled() ? m_back : m_back.lighter(115);
    p.fillRect(r, face);
    // A raised (or, while pressed, sunken) bevel of one light and one dark line.
    const QColor light = face.lighter(160), dark = face.darker(220);
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    if (!m_glyph.isNull()) {
        const QPoint at = r.center() - QPoint(m_glyph.width() / 2, m_glyph.height() / 2) + shift;
        p.drawImage(at, m_glyph);
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? m_fore : QColor(Qt::gray));
        p.setFont(font());
        p.drawText(r.translated(shift), Qt::AlignCenter, text());
    }
    if (m_focusFrame && hasFocus() && focusRingsShown())
        drawFocusRing(p, r);
}

void ColorButton::keyPressEvent(QKeyEvent* e)
{
    // The arrows are the window's: it moves among its own controls with them.
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right || e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        e->ignore();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isEnabled()) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void ColorButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click would otherwise press the button
    // again and click it on release: a double click is one click.
    e->accept();
}

} // namespace lumora::ui
