// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ComboList.h"

#include "ui/FocusRing.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <algorithm>
#include <QStylePainter>

namespace lumora::ui {

namespace {

class FixedHeightRows final : public QStyledItemDelegate {
public:
    FixedHeightRows(int height, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), m_height };
    }

private:
    int m_height;
};

} // namespace

ComboList::ComboList(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    // activated fires for the pupil's choice only, with the mouse or the
    // keys; on the closed list Qt fires it for every arrow, which may only
    // move.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_moving)
            emit userSelected(index);
    });
}

void ComboList::keyPressEvent(QKeyEvent* e)
{
    m_moving = m_arrowsOnlyMove;
    QComboBox::keyPressEvent(e);
    m_moving = false;
}

void ComboList::wheelEvent(QWheelEvent* e)
{
    m_moving = m_arrowsOnlyMove;
    QComboBox::wheelEvent(e);
    m_moving = false;
}

QString ComboList::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the name one pixel in from each side of its field.
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
}

void ComboList::setItems(const QStringList& items)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
    // The open list is as wide as the longest name (it may reach past the
    // box and its window), so that no name is cut.
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, metrics.horizontalAdvance(item));
    const int room = 2 * view()->frameWidth() + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view())
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view()) + 12;
    view()->setMinimumWidth(widest + room);
}

QStringList ComboList::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out.append(itemText(i));
    return out;
}

void ComboList::setItemIndex(int index)
{
    const QSignalBlocker block(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboList::setItemHeight(int px)
{
    setItemDelegate(new FixedHeightRows(px, this));
}

void ComboList::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    option.currentText = shownText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    if (hasFocus() && focusRingsShown())
        drawFocusRing(painter, rect());
}

void ComboList::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

} // namespace lumora::ui
