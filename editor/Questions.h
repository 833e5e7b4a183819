// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's questions and messages to the teacher, with buttons that say what they
// do ("Zapisz", "Nie zapisuj", "Anuluj") rather than the toolkit's standard
// ones, so that the answer reads right whatever language the system has.
//
//   const int answer = askTeacher(this, QMessageBox::Question, title, text,
//                                 { "Zapisz", "Nie zapisuj", "Anuluj" }, 0, 2);
//   if (answer == 0) ...

#include <QMessageBox>
#include <QStringList>

namespace lumora::editor {

// The editor's name, in its window's title and its boxes.
extern const QString kEditorTitle; // "Lumora – zestawy obrazków"

// Shows `text` with one button per entry of `buttons`, left to right, and
// gives the index of the one chosen. Return presses `defaultButton`; Escape
// or closing the box answers `escapeButton`.
int askTeacher(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               const QStringList& buttons, int defaultButton, int escapeButton);

// A list of files that could not be taken: the count and the first few in
// the box, all of them in its details, which scroll; a box as tall as the
// list would reach past the screen and hide its button.
void showRefusedFiles(QWidget* parent, const QString& title, const QString& heading, const QStringList& lines);

} // namespace lumora::editor
