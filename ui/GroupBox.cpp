// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GroupBox.h"

#include <QPainter>

namespace lumora::ui {

namespace {
constexpr int kCaptionLeft = 8;
} // namespace

GroupBox::GroupBox(QWidget* parent, const QString& caption)
    : QGroupBox(caption, parent)
{
}

QRect GroupBox::captionRect() const
{
    const QFontMetrics fm(font());
    return { kCaptionLeft, 0, title().isEmpty() ? 0 : fm.horizontalAdvance(title()), fm.height() };
}

int GroupBox::frameTop() const
{
    return QFontMetrics(font()).height() / 2 - 1;
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect caption = captionRect();
    // The line stops at the caption: the group's own background shows
    // behind the text, whatever colour the window has.
    if (!caption.isEmpty())
        p.setClipRegion(QRegion(rect()) - QRegion(caption));
    const QRect frame(0, frameTop(), width() - 1, height() - frameTop() - 1);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255, 110));
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    p.setClipping(false);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignTop, title());
}

} // namespace lumora::ui
