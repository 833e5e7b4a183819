// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The "Pytania" page of the editor: the set's own quiz questions in a list
// (drag or Ctrl+↑/↓ to reorder), and for the chosen one its question, three
// answers and a radio choice of the right one, with what is left of the
// record's 200 characters and the checks beside the fields. Questions can be
// imported from a text file in the quiz's own format or from a spreadsheet
// saved as CSV, and "Wypróbuj" plays the quiz as the pupils will see it.
// Every change goes to the set's question list, so it is undone with the
// rest of the set's edits.

#include "EditorPage.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace lumora::editor {

class ChecksBox;
class QuestionField;
class QuestionImportSession;
class QuestionList;
class QuizTryOut;
class SetDocument;

class QuestionPage : public QWidget, public EditorPage {
    Q_OBJECT
public:
    explicit QuestionPage(SetDocument* doc, QWidget* parent = nullptr);
    ~QuestionPage() override;

    QListView* listView() const { return m_list; }
    int currentRow() const;
    void setCurrentRow(int row);

    void addQuestion();
    QString removeText() const override;
    bool canRemove() const override;
    void removeCurrent() override;
    bool canMove(int delta) const override;
    void moveCurrent(int delta) override;
    // Asks for a file and imports it; `path` given skips the dialog. The
    // file is read off the GUI thread, then shown for the teacher to take.
    void importQuestions(const QString& path = {});
    // The clipboard's questions (a test copied from a document), the same way.
    void pasteQuestions();
    QuestionImportSession* importSession() const { return m_import; }
    // Plays the set's quiz in a window of its own.
    void tryQuiz();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrent();
    void updateSetChecks();

    SetDocument* m_doc;
    QuestionList* m_questions;
    QListView* m_list;
    QLabel* m_setChecks;
    ChecksBox* m_setChecksBox = nullptr;
    QuestionField* m_question;
    QLineEdit* m_answers[3];
    QRadioButton* m_keys[3];
    QLabel* m_fieldChecks[4];
    QButtonGroup* m_keyGroup;
    QLabel* m_roomLeft;
    QLabel* m_recordChecks;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    QWidget* m_form;
    QuizTryOut* m_tryOut = nullptr;
    QuestionImportSession* m_import;
    bool m_showing = false;
};

} // namespace lumora::editor
