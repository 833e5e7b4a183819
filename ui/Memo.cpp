// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Memo.h"

#include "ui/FocusRing.h"
#include "ui/InputWatch.h"

#include <QPainter>
#include <QScrollBar>

namespace lumora::ui {

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setWordWrap(true);
    setScrollBar(false);
    // Tab leaves the text; it never types into it.
    setTabChangesFocus(true);
    // A held arrow scrolls on, as in any reader.
    setProperty(kScrollsWhileHeld, true);
    // Scrolling moves the pixels on the screen, ring included: draw it anew.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void Memo::paintEvent(QPaintEvent* e)
{
    QPlainTextEdit::paintEvent(e);
    if (hasFocus() && focusRingsShown()) {
        QPainter p(viewport());
        drawFocusRing(p, viewport()->rect());
    }
}

void Memo::focusInEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusInEvent(e);
    viewport()->update();
}

void Memo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    viewport()->update();
}

void Memo::setLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
    verticalScrollBar()->setValue(0);
}

QStringList Memo::lines() const
{
    return toPlainText().split(QLatin1Char('\n'));
}

void Memo::setWordWrap(bool on)
{
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::setScrollBar(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Memo::setColors(const QColor& back, const QColor& text)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

void Memo::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

} // namespace lumora::ui
