// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassResultsWindow.h"
#include "EditorWindow.h"
#include "QuestionList.h"
#include "SetDocument.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QListView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;

namespace {

// Runs the class results window on folders of written result files and checks what it shows,
// exports and passes on to the editor. Records are built here, turned into bytes by formatResults
// and saved, then openFolder reads them and folderRead tells when the summary and status text are
// ready. Tests therefore set up the signal spy before opening a folder and look at the window only
// after the wait. The last link, from a question in the results to the questions page, is tried on
// a whole editor window.
ResultRecord series(const QString& computer, int grade, bool knowsStork)
{
    ResultRecord r;
    r.kind = ResultKind::Quiz;
    r.when = QDateTime(QDate(2027, 1, 4), QTime(9, 0));
    r.computer = computer;
    r.setName = QStringLiteral("Ptaki nad Biebrzą");
    r.setChecksum = QStringLiteral("3f2a9c10");
    r.grade = grade;
    // Only the stork question depends on the flag. The other is right in each series, so the stork
    // is the harder one as soon as one series misses it.
    r.questions = {
        { QStringLiteral("Gdzie zimuje bocian?"), knowsStork ? QStringLiteral("w Afryce") : QStringLiteral("w Polsce"), knowsStork, 5.0 },
        { QStringLiteral("Który ptak nie lata?"), QStringLiteral("struś"), true, 2.0 },
    };
    return r;
}

// Failing to open the file ends this helper but not the test that called it.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestClassResultsWindow : public QObject {
    Q_OBJECT

private slots:
    void folderIsReadAndTheHardestQuestionComesFirst()
    {
        QTemporaryDir dir;
        write(dir.filePath("wyniki-a.txt"), formatResults(series("PC-1", 5, true)));
        write(dir.filePath("wyniki-b.txt"), formatResults(series("PC-2", 3, false)));
        write(dir.filePath("wyniki-c.txt"), formatResults(series("PC-3", 3, false)));
        write(dir.filePath("wyniki-d.txt"), "lumora-wyniki: 1\nrodzaj: quiz\n"); // cut short

        ClassResultsWindow window;
        window.show();
        // Must exist before openFolder, or a signal sent early would be missed and the wait would
        // run out.
        QSignalSpy read(&window, &ClassResultsWindow::folderRead);
        window.openFolder(dir.path());
        QVERIFY(read.wait(5000));
        QCOMPARE(window.summary().series, 3);
        QCOMPARE(window.statusText(), QStringLiteral("Serii quizu: 3, gier z obrazkami: 0. Pominięto 1 plik, którego nie da się odczytać."));

        auto* table = window.findChild<QTableWidget*>(QStringLiteral("questions"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Gdzie zimuje bocian?"));
        // One of three series knew the answer, shown as 33%; the other two both chose "w Polsce",
        // hence the 2× in the next column.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1 z 3 (33%)"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("w Polsce (2×)"));

        // One click brings the question to the "Pytania" page.
        QSignalSpy open(&window, &ClassResultsWindow::openQuestion);
        table->setCurrentCell(0, 0);
        // Sends the table's signal by hand, so the test does not depend on where the cell is
        // drawn.
        emit table->cellDoubleClicked(0, 0);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0][0].toString(), QStringLiteral("Gdzie zimuje bocian?"));
    }

    void exportsAreWrittenAndTheFolderIsLeftAsItWas()
    {
        QTemporaryDir dir;
        QTemporaryDir out;
        write(dir.filePath("wyniki-a.txt"), formatResults(series("PC-1", 5, true)));
        write(dir.filePath("wyniki-b.txt"), formatResults(series("PC-2", 1, false)));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        ClassResultsWindow window;
        QSignalSpy read(&window, &ClassResultsWindow::folderRead);
        window.openFolder(dir.path());
        QVERIFY(read.wait(5000));

        // An empty string means the export succeeded; otherwise it holds the message, as the last
        // export below shows.
        QCOMPARE(window.exportCsv(out.filePath("w.csv")), QString());
        QFile csv(out.filePath("w.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray csvBytes = csv.readAll();
        // The byte order mark comes first, then a title with a single date, as both series are
        // from the same day.
        QVERIFY(csvBytes.startsWith("\xEF\xBB\xBFWyniki klasy: Ptaki nad Biebrzą, 4.01.2027\r\n"));

        QCOMPARE(window.exportPdf(out.filePath("w.pdf")), QString());
        QFile pdf(out.filePath("w.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray pdfBytes = pdf.readAll();
        QVERIFY(pdfBytes.startsWith("%PDF-"));
        // Counts page objects by the character after the word, so that the "/Type /Pages" node is
        // not counted along. One page is expected.
        QCOMPARE(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page\r") + pdfBytes.count("/Type /Page "), 1);

        QVERIFY(!window.exportPdf(QStringLiteral("/nonexistent/w.pdf")).isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    void aQuestionOfTheResultsOpensOnTheQuestionsPage()
    {
        QTemporaryDir recovery;
        EditorWindow editor;
        // Set before the document is changed, so that copies of unsaved work go to the test's
        // folder. The folder is declared ahead of the editor and so is removed after the editor is
        // gone.
        editor.setRecoveryFolder(recovery.path());
        // The question looked for is put second: row 1 then proves a real jump, where row 0 could
        // be just the starting selection.
        editor.document()->questions()->addQuestions({
            { QStringLiteral("Który ptak nie lata?"), { "struś", "wróbel", "sikora" }, 1 },
            { QStringLiteral("Gdzie zimuje bocian?"), { "w Afryce", "w Polsce", "w Azji" }, 1 },
        });
        editor.show();
        auto* pages = editor.findChild<QTabWidget*>(QStringLiteral("pages"));
        QVERIFY(pages);
        QCOMPARE(pages->currentIndex(), 0);
        editor.showClassResults();
        auto* results = editor.findChild<ClassResultsWindow*>();
        QVERIFY(results && results->isVisible());
        // Stands for the double click in the table; the editor has to answer by changing the page
        // and selecting the question.
        emit results->openQuestion(QStringLiteral("Gdzie zimuje bocian?"));
        QCOMPARE(pages->currentIndex(), 1);
        auto* list = pages->currentWidget()->findChild<QListView*>();
        QVERIFY(list);
        QCOMPARE(list->currentIndex().row(), 1);
    }

    void anEmptyFolderSaysSo()
    {
        QTemporaryDir dir;
        ClassResultsWindow window;
        QSignalSpy read(&window, &ClassResultsWindow::folderRead);
        window.openFolder(dir.path());
        // The signal comes for a folder without results too, so waiting for it also works here.
        QVERIFY(read.wait(5000));
        QCOMPARE(window.statusText(), QStringLiteral("W tym folderze nie ma jeszcze wyników."));
    }
};

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestClassResultsWindow)
#include "tst_class_results_window.moc"
