// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A context menu of plain items; triggered(index) tells which was chosen.

#include <QMenu>

namespace lumora::ui {

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    // Adds an item and returns its index.
    int addItem(const QString& caption);

signals:
    void itemChosen(int index);
};

} // namespace lumora::ui
