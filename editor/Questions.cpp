// SPDX-License-Identifier: GPL-3.0-or-later
#include "Questions.h"

#include <QPushButton>

namespace lumora::editor {

int askTeacher(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               const QStringList& buttons, int defaultButton, int escapeButton)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QPushButton*> pushButtons;
    for (int i = 0; i < buttons.size(); ++i) {
        // The roles only order the buttons as the platform expects them;
        // the answer is the button itself.
        const auto role = i == escapeButton ? QMessageBox::RejectRole
            : i == defaultButton           ? QMessageBox::AcceptRole
                                           : QMessageBox::DestructiveRole;
        pushButtons.append(box.addButton(buttons[i], role));
    }
    if (defaultButton >= 0 && defaultButton < pushButtons.size())
        box.setDefaultButton(pushButtons[defaultButton]);
    if (escapeButton >= 0 && escapeButton < pushButtons.size())
        box.setEscapeButton(pushButtons[escapeButton]);
    box.exec();
    const int chosen = int(pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return chosen >= 0 ? chosen : escapeButton;
}

} // namespace lumora::editor
