// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A framed group of radio buttons with a caption; itemIndex -1 means none
// is selected.

#include "ui/GroupBox.h"

#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace lumora::ui {

class RadioGroup : public GroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr, const QString& caption = {});

    void setItems(const QStringList& items);
    QStringList items() const { return m_items; }
    int itemIndex() const;
    // Below 0 clears the choice; above the last item selects the last.
    void setItemIndex(int index);
    void setFontColor(const QColor& c);
    QRadioButton* button(int index) const;

signals:
    void userSelected(int index);

private:
    QStringList m_items;
    QButtonGroup* m_group;
};

} // namespace lumora::ui
