// SPDX-License-Identifier: GPL-3.0-or-later
#include "Questions.h"

#include "ShortList.h"

#include <QPushButton>

namespace lumora::editor {

// Asks the teacher questions and reports refused files in modal message boxes whose buttons and
// texts come from the caller. Both functions block until the box is closed, and askTeacher turns
// the pressed button back into its index in the caller's list.
const QString kEditorTitle = QStringLiteral("Lumora – zestawy obrazków");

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
    // An index outside the list, such as -1, sets no button and leaves the choice to Qt.
    if (defaultButton >= 0 && defaultButton < pushButtons.size())
        box.setDefaultButton(pushButtons[defaultButton]);
    if (escapeButton >= 0 && escapeButton < pushButtons.size())
        box.setEscapeButton(pushButtons[escapeButton]);
    box.exec();
    // indexOf gives -1 when no button of the list was pressed, and that counts as the escape
    // answer.
    const int chosen = int(pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return chosen >= 0 ? chosen : escapeButton;
}

void showRefusedFiles(QWidget* parent, const QString& title, const QString& heading, const QStringList& lines)
{
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parent);
    const QStringList shown = shortList(lines, QStringLiteral(" (wszystkie w szczegółach)"));
    box.setText(QStringLiteral("%1\n\n%2").arg(heading, shown.join(u'\n')));
    // Details are added only when the list is longer than the box shows.
    if (lines.size() > kListedAtMost)
        box.setDetailedText(lines.join(u'\n'));
    box.exec();
}

} // namespace lumora::editor
