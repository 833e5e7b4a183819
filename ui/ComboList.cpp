// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ComboList.h"

namespace lumora::ui {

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

void ComboList::setHint(const QString& hint)
{
    setToolTip(hint);
    setAccessibleName(hint);
}

} // namespace lumora::ui
