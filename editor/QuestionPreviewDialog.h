// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What was understood of the questions a teacher brings, before anything
// comes in: the format recognised, each question with its three answers and
// the right one marked, the shortened ones flagged ("skrócone z 4
// odpowiedzi") with the answer left out and a choice of which wrong answer
// to leave out, and the lines that could not be read with the reason.
// "Dodaj" takes the questions as chosen; "Anuluj" takes none.
//
//   QuestionPreview preview(reading, doc.questions()->questions());
//   QuestionPreviewDialog dialog(&preview, this);
//   if (dialog.exec() == QDialog::Accepted) ... preview.questions(...)

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumora::editor {

class QuestionPreview;

class QuestionPreviewDialog : public QDialog {
    Q_OBJECT
public:
    QuestionPreviewDialog(QuestionPreview* preview, QWidget* parent = nullptr);

    QTreeWidget* questionTree() const { return m_tree; }
    QListWidget* refusedList() const { return m_refused; }
    QPushButton* addButton() const { return m_add; }

private:
    // The question's rows; gives the choice of the answer to leave out of
    // a shortened one.
    QComboBox* fillQuestion(int i);

    QuestionPreview* m_preview;
    QTreeWidget* m_tree;
    QListWidget* m_refused;
    QPushButton* m_add;
};

} // namespace lumora::editor
