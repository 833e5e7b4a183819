// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusReturn.h"

#include <QApplication>

namespace lumora::ui {

FocusReturn::FocusReturn(const QWidget* dialog)
    : m_before(QApplication::focusWidget())
    , m_dialog(dialog)
{
}

FocusReturn::~FocusReturn()
{
    QWidget* before = m_before;
    if (before && before->isVisible() && before->isEnabled() && !(m_dialog && m_dialog->isAncestorOf(before))) {
        before->activateWindow();
        before->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace lumora::ui
