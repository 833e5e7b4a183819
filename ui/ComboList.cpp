// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ComboList.h"

#include <QStyledItemDelegate>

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
    // activated fires for the pupil's choice only, with the mouse or the keys.
    connect(this, &QComboBox::activated, this, &ComboList::userSelected);
}

void ComboList::setItems(const QStringList& items)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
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

void ComboList::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

} // namespace lumora::ui
