// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Wyniki klasy": the teacher opens the folder the pupils' computers write
// their results into, chooses the set, the days and the computers, and sees
// the questions the class got wrong most (worst first), the grades, each
// register number's series, and the animals and regions of the picture
// games; exports the tables as CSV and a one-page PDF. The folder is read
// on a thread of the pool with a progress bar, and never written to.

#include "ClassResults.h"

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolButton;
class QTabWidget;

namespace lumora::editor {

class GradeChart;

class ClassResultsWindow : public QWidget {
    Q_OBJECT

public:
    explicit ClassResultsWindow(QWidget* parent = nullptr);
    ~ClassResultsWindow() override;

    // Reads the folder (as "Otwórz folder wyników…" does after its dialog).
    void openFolder(const QString& folder);
    QString folder() const { return m_folder; }
    // Whether a reading is under way.
    bool isReading() const;

    const ClassSummary& summary() const { return m_summary; }
    QString statusText() const;

    // The files as the buttons write them; empty when done, else the reason.
    QString exportCsv(const QString& path) const;
    QString exportPdf(const QString& path) const;

signals:
    // The teacher asked to see a question on the "Pytania" page.
    void openQuestion(const QString& question);
    // A reading has ended (for tests and the status line).
    void folderRead();

private:
    void chooseFolder();
    void readingDone();
    void fillFilters();
    void refresh();
    void fillTables();
    ResultsFilter currentFilter() const;
    QString daysText() const;
    void askExport(bool pdf);

    QString m_folder;
    ResultsScan m_scan;
    QList<ResultsSet> m_sets;
    ClassSummary m_summary;
    QFutureWatcher<ResultsScan> m_watcher;
    std::shared_ptr<std::atomic_bool> m_cancel;

    QLabel* m_folderLabel;
    QComboBox* m_set;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QToolButton* m_computers;
    QProgressBar* m_progress;
    QPushButton* m_cancelButton;
    QLabel* m_status;
    QTabWidget* m_tabs;
    QTableWidget* m_questions;
    GradeChart* m_chart;
    QTableWidget* m_pupils;
    QTableWidget* m_animals;
    QTableWidget* m_regions;
    QPushButton* m_show;
    QPushButton* m_csv;
    QPushButton* m_pdf;
};

} // namespace lumora::editor
