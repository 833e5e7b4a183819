// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's "Pytania" page offscreen: what the teacher's keys and clicks
// do to the set's questions.
#include "Checks.h"
#include "EditorWindow.h"
#include "QuestionList.h"
#include "QuestionPage.h"
#include "QuizTryOut.h"
#include "SetDocument.h"
#include "activities/quiz/TForm2.h"
#include "ui/ImageControl.h"
#include "ui/Label.h"
#include "support/Typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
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
        auto* edit = child<QLineEdit>("question");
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
        auto* question = w.child<QLineEdit>("question");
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
