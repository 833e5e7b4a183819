// SPDX-License-Identifier: GPL-3.0-or-later
// Questions a teacher brings into the editor: pasted, dropped or from a
// file, read off the GUI thread, previewed before they come in, asked about
// when they are in the set already, and undone in one step.
#include "EditorWindow.h"
#include "QuestionImportSession.h"
#include "QuestionIntake.h"
#include "QuestionList.h"
#include "QuestionPage.h"
#include "QuestionPreviewDialog.h"
#include "SetDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

using namespace lumora;
using namespace lumora::editor;

namespace {

// A test typed in a document: the right answers named after each question,
// one question with four answers, one open question.
const QString kTest = QStringLiteral("1. Który ptak nie lata?\n"
                                     "a) wróbel\nb) struś\nc) sikora\nodp. b\n"
                                     "2. Ile nóg ma pająk?\n"
                                     "a) sześć\nb) osiem\nc) dziesięć\nd) cztery\nodp. b\n"
                                     "3. Opisz, jak żyje bóbr.\n");

// The same as Writer puts it on the clipboard: the right answers in bold.
const QString kTestHtml = QStringLiteral(
    "<html><body><ol><li><p>Który ptak nie lata?</p><ol type=\"a\"><li>wróbel</li><li><b>struś</b></li><li>sikora</li></ol></li>"
    "<li><p>Ile nóg ma pająk?</p><ol type=\"a\"><li>sześć</li><li><b>osiem</b></li><li>dziesięć</li><li>cztery</li></ol></li>"
    "<li><p>Opisz, jak żyje bóbr.</p></li></ol></body></html>");

struct Window {
    EditorWindow window;
    QuestionPage* page;
    QuestionList* list;
    Window()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        page = window.findChild<QuestionPage*>();
        window.findChild<QTabWidget*>(QStringLiteral("pages"))->setCurrentWidget(page);
        list = window.document()->questions();
    }
};

// Runs `answer` on the next modal dialog of type T once it shows, for as
// long as the test waits; says whether one showed.
template <typename T> struct WhenModal {
    std::function<void(T*)> answer;
    bool shown = false;
    QTimer timer;
    explicit WhenModal(std::function<void(T*)> a)
        : answer(std::move(a))
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer.stop();
                shown = true;
                answer(d);
            }
        });
        timer.start();
    }
};

QPushButton* button(QWidget* box, const QString& text)
{
    for (auto* b : box->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void setClipboard(const QString& html, const QString& text)
{
    auto* mime = new QMimeData;
    if (!html.isEmpty())
        mime->setHtml(html);
    mime->setText(text);
    QApplication::clipboard()->setMimeData(mime);
}

QString writeCsv(const QString& dir, int rows)
{
    const QString path = dir + "/duzy.csv";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray chunk;
    for (int i = 1; i <= rows; ++i) {
        chunk += "Ile to " + QByteArray::number(i) + " razy dwa?;" + QByteArray::number(2 * i) + ";" + QByteArray::number(2 * i + 1)
            + ";" + QByteArray::number(2 * i + 2) + ";1\r\n";
        if (chunk.size() > 1 << 20) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    return path;
}

} // namespace

class TestEditorQuestionImport : public QObject {
    Q_OBJECT
private slots:
    // The preview's choices: a shortened question leaves out the wrong
    // answer the teacher picks; the right one stays right.
    void previewChoosesTheAnswerLeftOut()
    {
        packing::QuestionReading reading;
        packing::ReadQuestion q;
        q.number = 2;
        q.place = QStringLiteral("pytanie 2");
        q.sourceAnswers = QStringList { "sześć", "osiem", "dziesięć", "cztery" };
        q.sourceRight = 1;
        q.dropped = QStringList { "cztery" };
        q.fields = { QStringLiteral("Ile nóg ma pająk?"), { "sześć", "osiem", "dziesięć" }, 2 };
        reading.questions.append(q);
        packing::ReadQuestion plain;
        plain.fields = { QStringLiteral("Który ptak nie lata?"), { "wróbel", "struś", "sikora" }, 2 };
        reading.questions.append(plain);
        QuestionPreview preview(reading, { QuestionFields { QStringLiteral("  który PTAK nie lata? "), {}, 1 } });

        QCOMPARE(preview.dropChoices(0), (QList<QList<int>> { { 3 }, { 0 }, { 2 } }));
        QCOMPARE(preview.droppedText(0), QStringLiteral("„cztery”"));
        QVERIFY(preview.dropChoices(1).isEmpty());
        // The right answer can't be left out, nor two of four.
        QVERIFY(!preview.setDropped(0, { 1 }));
        QVERIFY(!preview.setDropped(0, { 0, 2 }));
        QVERIFY(preview.setDropped(0, { 0 }));
        QCOMPARE(preview.fields(0), (QuestionFields { QStringLiteral("Ile nóg ma pająk?"), { "osiem", "dziesięć", "cztery" }, 1 }));
        QCOMPARE(preview.droppedText(0), QStringLiteral("„sześć”"));

        // A question already in the set, as a pupil reads it, is a repeat.
        QVERIFY(!preview.isRepeat(0));
        QVERIFY(preview.isRepeat(1));
        QCOMPARE(preview.repeatCount(), 1);
        QCOMPARE(preview.questions(Repeats::Leave).size(), 1);
        QCOMPARE(preview.questions(Repeats::Add).size(), 2);
    }

    // Pasted from a document as plain text or with the right answers in
    // bold: nothing comes in before the teacher has seen it.
    void pasteIsPreviewedThenOneUndoStep_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("plain text, odp.") << QString();
        QTest::newRow("HTML, bold") << kTestHtml;
    }
    void pasteIsPreviewedThenOneUndoStep()
    {
        QFETCH(QString, html);
        Window w;
        setClipboard(html, kTest);
        QString summary;
        QStringList rows, refused;
        WhenModal<QuestionPreviewDialog> preview([&](QuestionPreviewDialog* d) {
            summary = d->findChild<QLabel*>("previewSummary")->text();
            for (int i = 0; i < d->questionTree()->topLevelItemCount(); ++i) {
                QTreeWidgetItem* q = d->questionTree()->topLevelItem(i);
                rows.append(q->text(0));
                for (int c = 0; c < q->childCount(); ++c)
                    rows.append(q->child(c)->text(0));
            }
            for (int i = 0; i < d->refusedList()->count(); ++i)
                refused.append(d->refusedList()->item(i)->text());
            // The teacher leaves out "sześć" instead of "cztery".
            auto* choice = d->findChild<QComboBox*>("dropChoice2");
            QVERIFY(choice);
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Down);
            QTRY_VERIFY(d->questionTree()->topLevelItem(1)->child(3)->text(0).contains(QStringLiteral("„sześć”")));
            QTest::mouseClick(d->addButton(), Qt::LeftButton);
        });
        w.page->listView()->setFocus();
        QTest::keyClick(w.page->listView(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(preview.shown);
        QTRY_COMPARE(w.list->count(), 2);

        QVERIFY2(summary.contains(QStringLiteral("2 pytania")), qPrintable(summary));
        QCOMPARE(rows.mid(0, 4), (QStringList { "1. Który ptak nie lata?", "    wróbel", "✓ struś", "    sikora" }));
        QCOMPARE(rows.value(6), QStringLiteral("✓ osiem"));
        QVERIFY2(rows.value(8).startsWith(QStringLiteral("⚠ skrócone z 4 odpowiedzi, pominięta: „cztery”")), qPrintable(rows.join('\n')));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused[0].contains(QStringLiteral("pytanie otwarte")), qPrintable(refused[0]));
        QCOMPARE(w.list->records(),
            (QStringList { "Który ptak nie lata?*wróbel*struś*sikora*2", "Ile nóg ma pająk?*osiem*dziesięć*cztery*1" }));

        // One Ctrl+Z takes the whole paste back.
        w.window.document()->undoStack()->undo();
        QCOMPARE(w.list->count(), 0);
    }

    // The same questions again: the teacher is asked, and her answer holds.
    void repeatsAreAskedAbout_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("left out") << "Pomiń powtórzone" << 2;
        QTest::newRow("added again") << "Dodaj jeszcze raz" << 4;
        QTest::newRow("cancelled") << "Anuluj" << 2;
    }
    void repeatsAreAskedAbout()
    {
        QFETCH(QString, answer);
        QFETCH(int, count);
        Window w;
        setClipboard({}, kTest);
        for (int round = 0; round < 2; ++round) {
            QString asked;
            WhenModal<QuestionPreviewDialog> preview([&](QuestionPreviewDialog* d) {
                WhenModal<QMessageBox>* box = new WhenModal<QMessageBox>([&, answer](QMessageBox* m) {
                    asked = m->text();
                    button(m, answer)->click();
                });
                connect(d, &QObject::destroyed, [box] { QTimer::singleShot(0, [box] { delete box; }); });
                QTest::mouseClick(d->addButton(), Qt::LeftButton);
            });
            w.page->pasteQuestions();
            QTRY_VERIFY(preview.shown);
            QTRY_VERIFY(!w.page->importSession()->isBusy() && !QApplication::activeModalWidget());
            if (round == 0) {
                QVERIFY(asked.isEmpty());
                QCOMPARE(w.list->count(), 2);
            } else {
                QVERIFY2(asked.startsWith(QStringLiteral("2 z tych pytań już są w zestawie, na przykład „Który ptak nie lata?”")),
                    qPrintable(asked));
            }
        }
        QCOMPARE(w.list->count(), count);
    }

    // Text dropped on the list is read as a paste; the list's own rows
    // moving are not.
    void droppedTextIsPreviewed()
    {
        Window w;
        bool previewed = false;
        WhenModal<QuestionPreviewDialog> preview([&](QuestionPreviewDialog* d) {
            previewed = d->questionTree()->topLevelItemCount() == 2;
            d->reject();
        });
        QMimeData mime;
        mime.setText(kTest);
        QWidget* target = w.page->listView()->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_VERIFY(preview.shown);
        QVERIFY(previewed);
        // "Anuluj" in the preview: nothing came in.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.list->count(), 0);
        QVERIFY(!w.window.document()->isModified());
    }

    // More questions than a set may hold are refused with the number and
    // why, counting those the set has; reading shows a progress bar and
    // "Anuluj", and a cancelled reading brings nothing.
    void hugeFileIsRefusedOrCancelled()
    {
        QTemporaryDir dir;
        const QString path = writeCsv(dir.path(), 3200);
        Window w;
        QString said;
        {
            WhenModal<QMessageBox> box([&](QMessageBox* m) {
                said = m->text();
                m->accept();
            });
            w.page->importQuestions(path);
            QVERIFY(w.page->importSession()->progressRow()->isVisibleTo(w.page));
            QTRY_VERIFY_WITH_TIMEOUT(box.shown, 20000);
        }
        QVERIFY2(said.contains(QStringLiteral("3200")) || said.contains(QStringLiteral("3 200")), qPrintable(said));
        QVERIFY2(said.contains(QString::number(packing::SetQuestionLimit)), qPrintable(said));
        QVERIFY(!w.page->importSession()->progressRow()->isVisibleTo(w.page));
        QCOMPARE(w.list->count(), 0);

        // A set with questions has room for fewer.
        w.list->addQuestions(QList<QuestionFields>(packing::SetQuestionLimit - 10, QuestionFields { QStringLiteral("?"), { "a", "b", "c" }, 1 }));
        const QString small = dir.path() + "/dwadziescia.csv";
        QVERIFY(QFile::copy(writeCsv(dir.path(), 20), small));
        said.clear();
        {
            WhenModal<QMessageBox> box([&](QMessageBox* m) {
                said = m->text();
                m->accept();
            });
            w.page->importQuestions(small);
            QTRY_VERIFY_WITH_TIMEOUT(box.shown, 20000);
        }
        QVERIFY2(said.contains(QStringLiteral("20")), qPrintable(said));

        // Cancelled: the bar goes, nothing is shown and nothing comes in.
        const int before = w.list->count();
        const QString big = writeCsv(dir.path(), 400000);
        w.page->importQuestions(big);
        QVERIFY(w.page->importSession()->isBusy());
        QTest::mouseClick(w.page->findChild<QPushButton*>("cancelQuestionImport"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.page->importSession()->isBusy(), 20000);
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!w.page->importSession()->progressRow()->isVisibleTo(w.page));
        QCOMPARE(w.list->count(), before);
    }

    // The file dialog offers every format the reader knows.
    void fileDialogShowsEveryFormat()
    {
        const QString filter = QuestionImportSession::fileFilter().section(";;", 0, 0);
        for (const char* ext : { "*.xlsx", "*.ods", "*.csv", "*.docx", "*.odt", "*.txt" })
            QVERIFY2(filter.contains(QLatin1String(ext)), ext);
    }
};

QTEST_MAIN(TestEditorQuestionImport)
#include "tst_editor_question_import.moc"
