// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drop-down list to choose from (no typing). setItemIndex selects without
// a signal; userSelected comes only from the pupil's own choice.

#include <QComboBox>

namespace lumora::ui {

class ComboList : public QComboBox {
    Q_OBJECT
public:
    explicit ComboList(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index);
    void setHint(const QString& hint);
    // Rows of the open list this many pixels high, whatever the style's own
    // menu rows are.
    void setItemHeight(int px);

signals:
    void userSelected(int index);

protected:
    // The box as the style draws it, but its focus shown with the program's
    // ring (and only once the keyboard is used), not the style's own frame.
    void paintEvent(QPaintEvent* e) override;
};

} // namespace lumora::ui
