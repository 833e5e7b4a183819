// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A check box with a caption in a chosen colour.

#include <QCheckBox>

namespace lumora::ui {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = {});
    void setFontColor(const QColor& c);
};

} // namespace lumora::ui
