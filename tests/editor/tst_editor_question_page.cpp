// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's "Pytania" page offscreen: what the teacher's keys and clicks
// do to the set's questions.
#include "Checks.h"
#include "EditorLook.h"
#include "EditorWindow.h"
#include "QuestionField.h"
#include "QuestionList.h"
#include "QuestionPage.h"
#include "QuizTryOut.h"
#include "SetDocument.h"
#include "SetFile.h"
#include "activities/quiz/TForm2.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "support/Typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumora;
using namespace lumora::editor;
using lumora::test::typeText;

namespace {

struct Window {
    EditorWindow window;
    QuestionPage* page;
    QuestionList* list;
    Window()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));
        page = window.findChild<QuestionPage*>();
        pages->setCurrentWidget(page);
        list = window.document()->questions();
    }
    template <typename T> T* child(const char* name) const { return page->findChild<T*>(QLatin1String(name)); }
    void typeQuestion(const QString& question, const QStringList& answers, int key)
    {
        QTest::mouseClick(child<QPushButton>("addQuestion"), Qt::LeftButton);
        auto* edit = child<QuestionField>("question");
        QCOMPARE(QApplication::focusWidget(), edit);
        typeText(edit, question);
        for (int i = 0; i < 3; ++i)
            typeText(child<QLineEdit>(QStringLiteral("answer%1").arg(i + 1).toLatin1().constData()), answers[i]);
        QTest::mouseClick(child<QRadioButton>(QStringLiteral("key%1").arg(key).toLatin1().constData()), Qt::LeftButton);
    }
};

} // namespace

class TestEditorQuestionPage : public QObject {
    Q_OBJECT
private slots:
    void typedQuestionGoesIntoTheSet()
    {
        Window w;
        w.typeQuestion(QStringLiteral("Który ptak nie lata?"), { "struś", "wróbel", "sikora" }, 1);
        w.typeQuestion(QStringLiteral("Gdzie zimują bociany?"), { "w Polsce", "w Afryce", "w Azji" }, 2);
        QCOMPARE(w.list->records(), (QStringList { "Który ptak nie lata?*struś*wróbel*sikora*1",
                                        "Gdzie zimują bociany?*w Polsce*w Afryce*w Azji*2" }));
        QCOMPARE(w.child<QLabel>("questionRoomLeft")->text(),
            QStringLiteral("Zostało %1 z 200 znaków na pytanie z odpowiedziami.")
                .arg(200 - QStringLiteral("Gdzie zimują bociany?*w Polsce*w Afryce*w Azji*2").size()));
        QVERIFY(w.child<QLabel>("questionSetChecks")->text().contains(QStringLiteral("Zestaw ma 2 pytania.")));

        // Going back to the first question shows it; the key is a choice.
        w.page->setCurrentRow(0);
        QCOMPARE(w.child<QLineEdit>("answer3")->text(), QStringLiteral("sikora"));
        QVERIFY(w.child<QRadioButton>("key1")->isChecked());
        QVERIFY(!w.child<QRadioButton>("key2")->isChecked());
    }

    // The live checks show beside the field they are about.
    void checksShowBesideTheirField()
    {
        Window w;
        w.typeQuestion(QStringLiteral("Ile to 2*2?"), { "4", "4", "" }, 1);
        QVERIFY(w.child<QLabel>("questionCheck")->text().contains(QStringLiteral("Pytanie zawiera „*”")));
        QVERIFY(w.child<QLabel>("answerCheck2")->text().contains(QStringLiteral("Odpowiedzi 1 i 2 są takie same.")));
        QVERIFY(w.child<QLabel>("answerCheck3")->text().contains(QStringLiteral("Odpowiedź 3 jest pusta.")));
        QVERIFY(w.child<QLabel>("answerCheck1")->isHidden());
    }

    // The quiz shrinks a long question or answer to fit its place; one that
    // would not show whole even then is a warning beside its field.
    void textTooLongForTheQuizIsAWarning()
    {
        Window w;
        const QString sentence = QStringLiteral("Który z ptaków widzianych na wycieczce ma najdłuższy dziób i czym się żywi zimą? ");
        const QString longQuestion = (sentence + sentence).left(150);
        w.typeQuestion(longQuestion, { "czapla", "bocian", "kaczka" }, 1);
        QVERIFY(w.child<QLabel>("questionCheck")->isHidden());
        QVERIFY(TForm2::showsWhole(0, longQuestion));

        // An answer of two lines is shown whole at full size: no warning.
        const QString twoLines = QStringLiteral("ptak, który latem brodzi w płytkiej wodzie nad jeziorem i łowi ryby oraz żaby");
        w.typeQuestion(QStringLiteral("Kto to czapla?"), { "ssak", twoLines, "ryba" }, 2);
        QVERIFY(w.child<QLabel>("answerCheck2")->isHidden());
        QVERIFY(TForm2::showsWhole(2, twoLines));

        const QString longAnswer = twoLines + QStringLiteral(", a zimą odlatuje na południe Europy albo do Afryki, gdzie spędza kilka miesięcy");
        w.typeQuestion(QStringLiteral("Kto to czapla?"), { "ssak", longAnswer, "ryba" }, 2);
        const QString beside = w.child<QLabel>("answerCheck2")->text();
        QVERIFY2(beside.contains(QStringLiteral("Odpowiedź 2 jest za długa, by quiz pokazał ją w całości; skróć ją.")),
            qPrintable(beside));
        QVERIFY(w.child<QLabel>("answerCheck1")->isHidden());
        QVERIFY(!TForm2::showsWhole(2, longAnswer));
        // A warning only: the record is within the quiz's limit and the set saves.
        QVERIFY(questionErrors(*w.window.document()).isEmpty());
    }

    // Ctrl+Z and Ctrl+Y in a field undo the set's edits; Ctrl+↓ on the list
    // moves the question and Delete removes it, leaving the pictures alone.
    void keysOnTheList()
    {
        Window w;
        w.list->addQuestions({ { "A?", { "1", "2", "3" }, 1 }, { "B?", { "1", "2", "3" }, 1 }, { "C?", { "1", "2", "3" }, 1 } });
        w.page->setCurrentRow(0);
        auto* question = w.child<QuestionField>("question");
        question->setFocus();
        QTest::keyClicks(question, QStringLiteral("x"));
        QCOMPARE(w.list->at(0).question, QStringLiteral("A?x"));
        QTest::keyClick(question, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.list->at(0).question, QStringLiteral("A?"));
        QCOMPARE(question->text(), QStringLiteral("A?"));
        QTest::keyClick(question, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(question->text(), QStringLiteral("A?x"));

        QListView* view = w.page->listView();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w.list->at(1).question, QStringLiteral("A?x"));
        QCOMPARE(w.page->currentRow(), 1);
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier); // already first
        QCOMPARE(w.list->at(0).question, QStringLiteral("A?x"));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(w.list->count(), 2);
        QCOMPARE(w.list->at(0).question, QStringLiteral("B?"));
        QCOMPARE(w.window.document()->count(), 0);
    }

    // Delete and Ctrl+Up/Down pressed anywhere on the "Pytania" page (here on
    // a radio button of the right answer) act on the questions: the pictures,
    // out of sight, stay as they were.
    void pictureKeysOnTheQuestionPageActOnQuestions()
    {
        Window w;
        PictureEntry fox, owl;
        fox.name = QStringLiteral("LIS");
        owl.name = QStringLiteral("SOWA");
        w.window.document()->addPictures({ fox, owl });
        w.list->addQuestions({ { "A?", { "1", "2", "3" }, 1 }, { "B?", { "1", "2", "3" }, 1 } });
        w.page->setCurrentRow(0);
        auto* key = w.child<QRadioButton>("key2");
        key->setFocus();
        QTest::keyClick(key, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w.list->at(1).question, QStringLiteral("A?"));
        QTest::keyClick(key, Qt::Key_Delete);
        QCOMPARE(w.list->count(), 1);
        QCOMPARE(w.list->at(0).question, QStringLiteral("B?"));
        QCOMPARE(w.window.document()->count(), 2);
        QCOMPARE(w.window.document()->at(0).name, QStringLiteral("LIS"));
        QCOMPARE(w.window.document()->at(1).name, QStringLiteral("SOWA"));
        QCOMPARE(w.window.findChild<QAction*>(QStringLiteral("remove"))->text(), QStringLiteral("&Usuń pytanie"));
    }

    // A long question wraps in its field, two or three lines high, instead of
    // scrolling sideways; it stays one line of the set's file.
    void longQuestionWrapsInItsField()
    {
        Window w;
        w.window.resize(900, 700);
        QTest::mouseClick(w.child<QPushButton>("addQuestion"), Qt::LeftButton);
        auto* field = w.child<QuestionField>("question");
        QVERIFY(field);
        const int line = field->fontMetrics().lineSpacing();
        QVERIFY2(field->viewport()->height() >= 3 * line && field->height() < 5 * line,
            qPrintable(QStringLiteral("%1 for lines of %2").arg(field->height()).arg(line)));
        QString question;
        while (question.size() < 150)
            question += QStringLiteral("Który z ptaków widzianych nad jeziorem ma najdłuższy dziób? ");
        question = question.left(150).trimmed();
        typeText(field, question);
        QCOMPARE(w.list->at(0).question, question);
        QVERIFY2(field->document()->lineCount() >= 2 && field->document()->lineCount() <= 3,
            qPrintable(QString::number(field->document()->lineCount())));
        QVERIFY(!field->verticalScrollBar()->isVisible());
        // Return goes on to the first answer, adding no line break.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.child<QLineEdit>("answer1"));
        QCOMPARE(w.list->at(0).question, question);
        // A pasted line break becomes a blank.
        field->setFocus();
        field->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Który ptak\nnie lata?"));
        field->paste();
        QCOMPARE(w.list->at(0).question, QStringLiteral("Który ptak nie lata?"));
    }

    // Twelve repeated questions give twelve warnings: they scroll in their
    // box below the list, which keeps its room.
    void manyWarningsKeepTheListsRoom()
    {
        Window w;
        w.window.resize(1010, 730);
        w.list->addQuestions({ { "A?", { "1", "2", "3" }, 1 } });
        QTest::qWait(50);
        const int before = w.page->listView()->height();
        QList<QuestionFields> repeats;
        for (int i = 0; i < 12; ++i)
            repeats.append({ "A?", { "1", "2", "3" }, 1 });
        w.list->addQuestions(repeats);
        QVERIFY(w.child<QLabel>("questionSetChecks")->text().count(QStringLiteral("powtarza")) >= 12);
        QTest::qWait(50);
        const int line = w.page->listView()->fontMetrics().lineSpacing();
        QVERIFY2(w.page->listView()->height() >= before - 6 * line,
            qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(w.page->listView()->height())));
        auto* box = w.page->findChild<QScrollArea*>(QStringLiteral("questionSetChecksBox"));
        QVERIFY(box && box->verticalScrollBar()->maximum() > 0);
    }

    // On an empty list "Usuń pytanie", "Wyżej" and "Niżej" can't be used,
    // and they look so beside "Dodaj pytanie"; with two questions they can.
    void listButtonsShowWhenTheyCanAct()
    {
        qApp->setStyleSheet(editorStyleSheet()); // as the editor's main() sets it
        const auto plain = qScopeGuard([] { qApp->setStyleSheet({}); });
        Window w;
        const auto face = [](QPushButton* b) {
            const QImage image = b->grab().toImage();
            return image.pixelColor(image.width() / 2, 3);
        };
        auto* add = w.child<QPushButton>("addQuestion");
        for (const char* name : { "removeQuestion", "questionUp", "questionDown" }) {
            QPushButton* b = w.child<QPushButton>(name);
            QVERIFY2(!b->isEnabled(), name);
            QVERIFY2(face(b) != face(add), name);
        }
        w.list->addQuestions({ { "A?", { "1", "2", "3" }, 1 }, { "B?", { "1", "2", "3" }, 1 } });
        w.page->setCurrentRow(0);
        QVERIFY(w.child<QPushButton>("removeQuestion")->isEnabled());
        QVERIFY(w.child<QPushButton>("questionDown")->isEnabled());
        QVERIFY(!w.child<QPushButton>("questionUp")->isEnabled());
        // Back to empty: nothing to remove or move, in the menu either.
        QTest::mouseClick(w.child<QPushButton>("removeQuestion"), Qt::LeftButton);
        QTest::mouseClick(w.child<QPushButton>("removeQuestion"), Qt::LeftButton);
        QCOMPARE(w.list->count(), 0);
        for (const char* name : { "removeQuestion", "questionUp", "questionDown" })
            QVERIFY2(!w.child<QPushButton>(name)->isEnabled(), name);
        for (const char* action : { "remove", "earlier", "later" })
            QVERIFY2(!w.window.findChild<QAction*>(QLatin1String(action))->isEnabled(), action);
    }

    // A new question has no right answer until the teacher chooses one: no
    // choice is marked and a red check says so. Saved unfinished outside the
    // program's folder, it opens again as it was left.
    void newQuestionHasNoRightAnswerUntilChosen()
    {
        Window w;
        QTest::mouseClick(w.child<QPushButton>("addQuestion"), Qt::LeftButton);
        for (const char* key : { "key1", "key2", "key3" })
            QVERIFY(!w.child<QRadioButton>(key)->isChecked());
        QCOMPARE(w.list->at(0).key, NoKey);
        const QString unchosen = QStringLiteral("Nie wybrano dobrej odpowiedzi");
        QVERIFY(w.child<QLabel>("recordChecks")->text().contains(unchosen));
        QVERIFY(w.child<QLabel>("recordChecks")->text().contains(QStringLiteral("#b00020")));
        QVERIFY(!questionErrors(*w.window.document()).isEmpty());

        typeText(w.child<QuestionField>("question"), QStringLiteral("Który ptak nie lata?"));
        for (int i = 0; i < 3; ++i)
            typeText(w.child<QLineEdit>(QStringLiteral("answer%1").arg(i + 1).toLatin1().constData()),
                QStringList { "struś", "wróbel", "sikora" }[i]);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ptaki.dat"));
        QString error;
        QVERIFY2(saveSetFile(*w.window.document(), path, &error), qPrintable(error));
        EditorWindow again;
        QVERIFY(again.openSetFile(path));
        QCOMPARE(again.document()->questions()->count(), 1);
        QCOMPARE(again.document()->questions()->at(0).key, NoKey);
        QCOMPARE(again.document()->questions()->at(0).answers[0], QStringLiteral("struś"));

        QTest::mouseClick(w.child<QRadioButton>("key1"), Qt::LeftButton);
        QCOMPARE(w.list->at(0).key, 1);
        QVERIFY(!w.child<QLabel>("recordChecks")->text().contains(unchosen));
        QVERIFY(questionErrors(*w.window.document()).isEmpty());
        // Undo takes the choice back to none.
        w.window.document()->undoStack()->undo();
        QVERIFY(!w.child<QRadioButton>("key1")->isChecked());
    }

    // "Wypróbuj" plays the program's quiz on the set's questions as they are.
    void tryOutAsksTheSetsQuestions()
    {
        Window w;
        QList<QuestionFields> questions;
        for (int i = 1; i <= 10; ++i)
            questions.append({ QStringLiteral("Pytanie próbne %1?").arg(i), { "a", "b", "c" }, 2 });
        w.list->addQuestions(questions);
        QTest::mouseClick(w.child<QPushButton>("tryQuiz"), Qt::LeftButton);
        auto* tryOut = w.page->findChild<QuizTryOut*>();
        QVERIFY(tryOut && tryOut->isVisible());
        TForm2* quiz = tryOut->quiz();
        QCOMPARE(quiz->LPytanie->caption(),
            QStringLiteral("Pytania z zestawu „Nowy zestaw”. By rozpocząć kliknij na strzałkę"));
        QTest::mouseClick(quiz->ImNastepny, Qt::LeftButton);
        QVERIFY2(quiz->LPytanie->caption().startsWith(QStringLiteral("Pytanie próbne ")), qPrintable(quiz->LPytanie->caption()));
        tryOut->close();
        QVERIFY(!quiz->ZegF3.enabled());
    }
};

QTEST_MAIN(TestEditorQuestionPage)
#include "tst_editor_question_page.moc"
