// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's questions to the teacher, with buttons that say what they
// do ("Zapisz", "Nie zapisuj", "Anuluj") rather than the toolkit's standard
// ones, so that the answer reads right whatever language the system has.
//
//   const int answer = askTeacher(this, QMessageBox::Question, title, text,
//                                 { "Zapisz", "Nie zapisuj", "Anuluj" }, 0, 2);
//   if (answer == 0) ...

#include <QMessageBox>
#include <QStringList>

namespace lumora::editor {

// Shows `text` with one button per entry of `buttons`, left to right, and
// gives the index of the one chosen. Return presses `defaultButton`; Escape
// or closing the box answers `escapeButton`.
int askTeacher(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               const QStringList& buttons, int defaultButton, int escapeButton);

} // namespace lumora::editor
