// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CheckBox.h"

namespace lumora::ui {

CheckBox::CheckBox(QWidget* parent, const QString& caption)
    : QCheckBox(caption, parent)
{
    setAccessibleName(caption.trimmed());
}

void CheckBox::setFontColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

} // namespace lumora::ui
