// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PopupMenu.h"

namespace lumora::ui {

PopupMenu::PopupMenu(QWidget* parent)
    : QMenu(parent)
{
}

int PopupMenu::addItem(const QString& caption)
{
    const int index = int(actions().size());
    QAction* a = addAction(caption);
    connect(a, &QAction::triggered, this, [this, index] { emit itemChosen(index); });
    return index;
}

} // namespace lumora::ui
