// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bringing questions into the set from the "Pytania" page: a file
// ("Importuj pytania…"), the clipboard ("Wklej pytania", Ctrl+Shift+V) or
// text and files dropped on the page. The reading runs off the GUI thread
// with a progress bar and "Anuluj" under the page's buttons; then the
// preview shows what was understood, questions already in the set are
// asked about, and what the teacher takes comes in as one undo step.
//
//   auto* session = new QuestionImportSession(doc, page);
//   layout->addWidget(session->progressRow());
//   session->acceptDropsOn(page);
//   session->importFile(path);

#include <QObject>
#include <QString>

class QLabel;
class QMimeData;
class QProgressBar;
class QPushButton;
class QWidget;

namespace lumora::editor {

class QuestionIntake;
class SetDocument;

class QuestionImportSession : public QObject {
    Q_OBJECT
public:
    QuestionImportSession(SetDocument* doc, QWidget* page);

    // The progress bar and "Anuluj", shown while a reading goes on.
    QWidget* progressRow() const { return m_row; }
    // Text, HTML and files dropped on `target` (and its children that don't
    // take them themselves) are read as questions.
    void acceptDropsOn(QWidget* target);

    // Asks for a file when `path` is empty.
    void importFile(const QString& path = {});
    void pasteClipboard();
    // What a paste or a drop brings: files by their path, else the HTML and
    // the text.
    void importMime(const QMimeData* mime);
    bool isBusy() const;
    void cancel();

    // The preview's and the questions' dialogs are shown modally; tests
    // answer them.
    static QString fileFilter();

signals:
    // Questions came in at `row` of the list.
    void imported(int row, int count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finished();
    static bool bringsQuestions(const QMimeData* mime);

    SetDocument* m_doc;
    QWidget* m_page;
    QuestionIntake* m_intake;
    QWidget* m_row;
    QLabel* m_label;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QString m_folder;
    QString m_source; // "plik test.xlsx", "wklejony tekst"
};

} // namespace lumora::editor
