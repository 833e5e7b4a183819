// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Label.h"

#include "ui/Accessible.h"
#include "ui/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumora::ui {

namespace {

// The focus ring of a label with a caption, lying on the label's parent
// around the label with a pixel of air between, so that no letter touches
// it. The mouse goes through it to what lies beneath.
class OutsideRing final : public QWidget {
public:
    explicit OutsideRing(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void follow(const QWidget* label)
    {
        const int m = kFocusRingWidth + 1;
        setGeometry(label->geometry().adjusted(-m, -m, m, m));
        QRegion frame(rect());
        frame -= rect().adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth);
        setMask(frame);
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!focusRingsShown())
            return;
        QPainter p(this);
        drawFocusRing(p, rect());
    }
};

} // namespace

Label::Label(QWidget* parent, const QString& caption)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleRole(this, QAccessible::StaticText);
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateAccessibleName();
    placeOutsideRing();
    if (m_autoSize)
        fitToText();
    update();
}

void Label::setFontColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void Label::setWordWrap(bool on)
{
    m_wrap = on;
    update();
}

void Label::setShrinkToFit(int minimumPx)
{
    m_shrinkTo = minimumPx;
    update();
}

int Label::fittingPixelSize(QFont font, QSize size, bool wrap, const QString& text, int minimumPx)
{
    for (int px = font.pixelSize(); px >= minimumPx && px > 0; --px) {
        font.setPixelSize(px);
        const QFontMetrics fm(font);
        // Wrapped, a word longer than a line still sticks out at the side.
        const QRect wrapped = wrap ? fm.boundingRect(QRect(0, 0, size.width(), 100000), Qt::TextWordWrap, text) : QRect();
        const bool fits = wrap ? wrapped.height() <= size.height() && wrapped.width() <= size.width()
                               : fm.horizontalAdvance(text) <= size.width();
        if (fits)
            return px;
    }
    return 0;
}

QFont Label::shownFont() const
{
    QFont f = font();
    if (m_shrinkTo <= 0 || f.pixelSize() <= m_shrinkTo)
        return f;
    const int px = fittingPixelSize(f, size(), m_wrap, m_caption, m_shrinkTo);
    f.setPixelSize(px > 0 ? px : m_shrinkTo);
    return f;
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fitToText();
}

void Label::setAlignment(Qt::Alignment a)
{
    m_align = a;
    update();
}

void Label::setBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
    if (m_autoSize)
        fitToText();
}

void Label::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    if (m_autoSize)
        fitToText();
}

void Label::setHint(const QString& hint)
{
    setToolTip(hint);
    updateAccessibleName();
}

void Label::setHotSpot(bool on)
{
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_fixedRole < 0)
        setAccessibleRole(this, !on ? QAccessible::StaticText : m_checkable ? QAccessible::CheckBox : QAccessible::Button);
    // A label that keeps its role (an answer while its question is closed)
    // keeps the focus too: moving it elsewhere would make a screen reader
    // speak whatever takes it.
    if (!on && hasFocus() && m_fixedRole < 0)
        clearFocus();
}

void Label::setCheckable(bool on)
{
    m_checkable = on;
    setHotSpot(focusPolicy() != Qt::NoFocus || on);
    if (on)
        setAccessibleChecked(this, m_checked);
}

void Label::setChecked(bool on)
{
    m_checked = on;
    if (m_checkable)
        setAccessibleChecked(this, on);
}

void Label::setRound(bool on)
{
    m_round = on;
    if (on)
        setMask(QRegion(rect(), QRegion::Ellipse));
    else
        clearMask();
}

void Label::resizeEvent(QResizeEvent* e)
{
    if (m_round)
        setMask(QRegion(rect(), QRegion::Ellipse));
    QWidget::resizeEvent(e);
    placeOutsideRing();
}

void Label::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    placeOutsideRing();
}

void Label::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    placeOutsideRing();
}

void Label::placeOutsideRing()
{
    const bool wanted = hasFocus() && focusPolicy() != Qt::NoFocus && !m_round && !m_caption.isEmpty()
        && isVisible() && parentWidget();
    if (!wanted) {
        if (m_outsideRing)
            m_outsideRing->hide();
        return;
    }
    if (!m_outsideRing)
        m_outsideRing = new OutsideRing(parentWidget());
    static_cast<OutsideRing*>(m_outsideRing)->follow(this);
    m_outsideRing->show();
}

void Label::setAccessiblePrefix(const QString& prefix)
{
    m_prefix = prefix;
    updateAccessibleName();
}

void Label::setFixedAccessibleRole(QAccessible::Role role)
{
    m_fixedRole = int(role);
    setAccessibleRole(this, role);
}

void Label::setSpokenText(const QString& text)
{
    m_spoken = text;
    updateAccessibleName();
}

void Label::updateAccessibleName()
{
    setAccessibleName(!m_spoken.isEmpty() ? m_spoken : m_prefix + (m_caption.isEmpty() ? toolTip() : m_caption));
}

void Label::fitToText()
{
    const QFontMetrics fm(font());
    const QRect r = m_wrap ? fm.boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, m_caption)
                           : fm.boundingRect(QRect(0, 0, 10000, 10000), 0, m_caption);
    resize(r.width() + 1, std::max(r.height(), fm.height()));
}

void Label::paintEvent(QPaintEvent*)
{
    // A captioned label's ring lies outside it (placeOutsideRing).
    const bool ring = hasFocus() && focusPolicy() != Qt::NoFocus && focusRingsShown()
        && (m_round || m_caption.isEmpty());
    if (m_caption.isEmpty() && !ring)
        return;
    QPainter p(this);
    if (!m_caption.isEmpty()) {
        p.setPen(m_color);
        p.setFont(shownFont());
        p.drawText(rect(), int(m_align) | (m_wrap ? Qt::TextWordWrap : 0), m_caption);
    }
    if (ring) {
        if (m_round)
            drawRoundFocusRing(p, rect());
        else
            drawFocusRing(p, rect());
    }
}

void Label::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent*)
{
    m_click.doubleClick();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_click.release(e, rect()))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    // Only moves with no button held count: dragging is not hovering.
    if (e->buttons() != Qt::NoButton)
        return;
    const QPoint p = e->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}

void Label::keyPressEvent(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (focusPolicy() != Qt::NoFocus && !e->isAutoRepeat()
        && (e->key() == Qt::Key_Space || (enter && !m_checkable))) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Label::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    placeOutsideRing();
    update();
}

void Label::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    placeOutsideRing();
    update();
}

} // namespace lumora::ui
