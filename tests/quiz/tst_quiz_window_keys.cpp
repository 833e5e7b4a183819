// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz window by keys and by ear: answers from the keyboard, whole
// series without the mouse, the reading before the clock, what a screen
// reader and the speech are told.

#include "QuizWindowRig.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::test;

class TestQuizWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void answerByKeyboardOnAFocusedLabel()
    {
        QuizWindow w;
        w.clickArrow();
        ui::Label* right = w.rightLabel();
        right->setFocus();
        QTest::keyClick(right, Qt::Key_Space);
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("Poprawnych: 1"));
    }

    // A series played with the keys alone: the focus starts on the arrow,
    // goes to the question while it waits (Tab leads on to the answers) and
    // back to the arrow; keys 1, 2 and 3 answer, and so do Return and Space
    // on a focused answer.
    void seriesPlayedWithTheKeysAlone()
    {
        QuizWindow w;
        activate(&w.form);
        QVERIFY(w.form.focusFirstControl());
        QVERIFY(w.form.ImNastepny->hasFocus());
        QStringList heard;
        QObject::connect(w.form.speech(), &ui::Announcer::said, [&](const QString& t) { heard << t; });
        for (int q = 1; q <= 10; ++q) {
            heard.clear();
            press(q % 2 ? Qt::Key_Return : Qt::Key_Space);
            QCOMPARE(w.form.LNrPytania->caption(), QStringLiteral("Pytanie numer: %1").arg(q));
            QVERIFY(w.form.LPytanie->hasFocus());
            // The focused question is heard whole, with its answers, and
            // is not said a second time.
            QCOMPARE(QAccessible::queryAccessibleInterface(w.form.LPytanie)->text(QAccessible::Name),
                w.form.series().questionSpeech());
            QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
            for (const QString& t : heard)
                QVERIFY2(!t.contains(w.form.LPytanie->caption()), qPrintable(t));
            const auto labels = w.labels();
            const int right = int(std::find(labels.begin(), labels.end(), w.rightLabel()) - labels.begin()) + 1;
            if (q <= 4) {
                press(Qt::Key_0 + right);
            } else if (q <= 8) {
                for (int tab = 0; tab < right; ++tab)
                    press(Qt::Key_Tab);
                QVERIFY(w.rightLabel()->hasFocus());
                press(q % 2 ? Qt::Key_Return : Qt::Key_Space);
            } else {
                press(Qt::Key_0 + right % 3 + 1); // a wrong one
            }
            QVERIFY(!w.form.ZegF3.enabled());
            QVERIFY(w.form.ImNastepny->hasFocus());
            // The arrow, where the focus comes back, says how it went, and
            // so the verdict is not said a second time; at the end of the
            // series it says the grade, and the verdict is said before it.
            const QString verdict = w.form.ImNastepny->accessibleDescription();
            const QString wrongVerdict = QStringLiteral("Źle. Dobra odpowiedź: %1.").arg(w.rightLabel()->caption());
            if (q <= 8)
                QCOMPARE(verdict, QStringLiteral("Dobrze!"));
            else if (q == 9)
                QCOMPARE(verdict, wrongVerdict);
            else
                QCOMPARE(verdict, QStringLiteral("8 odpowiedzi poprawnych - dobry. "
                                                 "Jest tak sobie. Musisz jeszcze trochę popracować."));
            heard.clear();
            QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
            const QString spoken = heard.join(QLatin1Char(' '));
            QCOMPARE(spoken.contains(QStringLiteral("Dobrze")) || spoken.contains(QStringLiteral("Źle")), q == 10);
            if (q == 10)
                QVERIFY(spoken.endsWith(wrongVerdict));
        }
        QCOMPARE(w.form.LOcena->caption(), QStringLiteral("8 odpowiedzi poprawnych - dobry"));
    }

    // Read aloud: while the question is read the clock stands still, yet
    // key 1, 2 or 3 already answers; F5 on the focused question reaches the
    // window, which asks for the reading again.
    void readQuestionWaitsForItsClockButTakesAnswers()
    {
        QuizWindow w;
        w.fakes.reading.setSwitch(true);
        activate(&w.form);
        QVERIFY(w.form.focusFirstControl());
        press(Qt::Key_Return);
        QVERIFY(!w.form.ZegF3.enabled());
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));
        QVERIFY(w.form.LPytanie->hasFocus());
        QSignalSpy again(&w.form, &ui::Form::readAgainPressed);
        press(Qt::Key_F5);
        QCOMPARE(again.size(), 1);
        QCOMPARE(w.fakes.speech.said.size(), 1);
        w.fakes.speech.finish();
        QVERIFY(w.form.ZegF3.enabled());
        QVERIFY(w.form.LPytanie->hasFocus());

        press(Qt::Key_1); // answers the first label; the focus goes to the arrow
        QVERIFY(w.form.ImNastepny->hasFocus());
        press(Qt::Key_Return);
        QVERIFY(!w.form.ZegF3.enabled());
        const auto labels = w.labels();
        press(Qt::Key_0 + int(std::find(labels.begin(), labels.end(), w.rightLabel()) - labels.begin()) + 1);
        QCOMPARE(w.fakes.speech.said.last(), QStringLiteral("Dobrze!"));
        w.fakes.speech.finish();
        QVERIFY(!w.form.ZegF3.enabled()); // the answered question's clock never starts
    }

    // Keys before a question and after its answer count for nothing, and the
    // arrow hidden during a question takes no key.
    void keysOutsideAQuestionChangeNothing()
    {
        QuizWindow w;
        activate(&w.form);
        w.form.focusFirstControl();
        QTest::keyClick(&w.form, Qt::Key_2);
        QCOMPARE(w.form.LOcena->caption(), QString());
        press(Qt::Key_Return);
        press(Qt::Key_1);
        const QString score = w.form.LOcena->caption();
        QTest::keyClick(&w.form, Qt::Key_2);
        QTest::keyClick(&w.form, Qt::Key_3);
        QCOMPARE(w.form.LOcena->caption(), score);
        QCOMPARE(w.fakes.sound.played.size(), 1);
    }

    void screenReaderNamesTheQuiz()
    {
        QuizWindow w;
        w.clickArrow();
        QAccessibleInterface* arrow = QAccessible::queryAccessibleInterface(w.form.ImNastepny);
        QCOMPARE(arrow->role(), QAccessible::Button);
        QCOMPARE(arrow->text(QAccessible::Name), QStringLiteral("Następne pytanie"));
        const auto labels = w.labels();
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(labels[i]);
            QCOMPARE(answer->role(), QAccessible::Button);
            QCOMPARE(answer->text(QAccessible::Name), QStringLiteral("%1: %2").arg(i + 1).arg(labels[i]->caption()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w.form.LPytanie)->text(QAccessible::Name),
            QStringLiteral("Pytanie numer: 1. %1. Odpowiedź 1: %2. Odpowiedź 2: %3. Odpowiedź 3: %4.")
                .arg(w.form.LPytanie->caption(), labels[0]->caption(), labels[1]->caption(), labels[2]->caption()));
        // Closed, the answers are still buttons: Orca keeps the first role it
        // saw of an object, and a label turning into a button stays a label.
        QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
        for (ui::Label* l : labels)
            QCOMPARE(QAccessible::queryAccessibleInterface(l)->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.form.TimeLab)->text(QAccessible::Name), QStringLiteral("9"));
    }

    // What a pupil who listens hears: the question with its numbered
    // answers as it appears, the verdict once, the grade after the last
    // verdict, and nothing of the last series when the quiz opens again.
    void speechFollowsTheQuiz()
    {
        QuizWindow w;
        // The keyboard is elsewhere (a pupil with the mouse): no focus move
        // says anything here, so everything is said.
        QWidget elsewhere;
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.show();
        activate(&elsewhere);
        elsewhere.setFocus();
        QStringList heard;
        QObject::connect(w.form.speech(), &ui::Announcer::said, [&](const QString& t) { heard << t; });
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(heard[0].startsWith(QStringLiteral("Sprawdź, ile wiesz. By rozpocząć kliknij na strzałkę.")));
        QVERIFY(heard[0].endsWith(QStringLiteral("Escape przenosi klawiaturę do menu.")));
        for (int q = 1; q <= 10; ++q) {
            heard.clear();
            w.clickArrow();
            const auto labels = w.labels();
            QTRY_COMPARE(heard.size(), 1);
            QCOMPARE(heard[0], QStringLiteral("Pytanie numer: %1. %2. Odpowiedź 1: %3. Odpowiedź 2: %4. Odpowiedź 3: %5.")
                                   .arg(q)
                                   .arg(w.form.LPytanie->caption(), labels[0]->caption(), labels[1]->caption(),
                                       labels[2]->caption()));
            heard.clear();
            const QString right = w.rightLabel()->caption();
            if (q % 2)
                QTest::mouseClick(w.rightLabel(), Qt::LeftButton);
            else
                QTest::mouseClick(w.wrongLabel(), Qt::LeftButton);
            QTRY_VERIFY(!heard.isEmpty());
            QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
            const QString verdict = q % 2 ? QStringLiteral("Dobrze!") : QStringLiteral("Źle. Dobra odpowiedź: %1.").arg(right);
            // The test's pause takes no time, so the grade may come in the
            // same breath as the verdict: never before it.
            if (q < 10)
                QCOMPARE(heard.join(QLatin1Char(' ')), verdict);
            else
                QCOMPARE(heard.join(QLatin1Char(' ')), verdict + QStringLiteral(" 5 odpowiedzi poprawnych - niedostateczny. "
                                                                               "Jest fatalnie. Nie wpadaj w rozpacz, tylko pracuj."));
        }
        heard.clear();
        w.form.StartQuiz(QuizBank::A);
        QTRY_COMPARE(heard.size(), 1);
        QVERIFY(!heard[0].contains(QStringLiteral("Dobr")));
        QVERIFY(!heard[0].contains(QStringLiteral("Źle")));
        QCOMPARE(w.form.ImNastepny->accessibleDescription(), QString());
    }

    // While a screen reader runs and no time was chosen, a question gives
    // the long time and the quiz's description says so; a chosen time holds.
    void screenReaderGetsTheLongTimeUnlessOneIsChosen()
    {
        QuizWindow w;
        w.fakes.reading.setScreenReader(true);
        w.form.StartQuiz(QuizBank::A);
        QVERIFY2(w.form.accessibleDescription().contains(QStringLiteral("czytnik ekranu, więc na każde pytanie jest 30 sekund")),
            qPrintable(w.form.accessibleDescription()));
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("30"));

        w.form.setQuestionTime([] { return 9; });
        w.form.StartQuiz(QuizBank::A);
        QVERIFY(!w.form.accessibleDescription().contains(QStringLiteral("czytnik")));
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));

        w.form.setQuestionTime([] { return std::nullopt; });
        w.fakes.reading.setScreenReader(false);
        w.form.StartQuiz(QuizBank::A);
        w.clickArrow();
        QCOMPARE(w.form.TimeLab->caption(), QStringLiteral("9"));
    }

    // The score is said on W, the question again on P; neither answers.
    void scoreAndQuestionOnRequest()
    {
        QuizWindow w;
        activate(&w.form);
        w.form.focusFirstControl();
        press(Qt::Key_Return);
        QStringList heard;
        QObject::connect(w.form.speech(), &ui::Announcer::said, [&](const QString& t) { heard << t; });
        QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
        heard.clear();
        press(Qt::Key_W);
        QTRY_COMPARE(heard.size(), 1);
        QCOMPARE(heard[0], QStringLiteral("Pytanie numer: 1. Poprawnych: 0. Pozostało sekund: 9."));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ShiftModifier); // a capital P too
        QTRY_COMPARE(heard.size(), 2);
        QVERIFY(heard[1].startsWith(QStringLiteral("Pytanie numer: 1. ") + w.form.LPytanie->caption()));
        QVERIFY(w.form.series().AnswerOpen);
        QVERIFY(w.fakes.sound.played.isEmpty());
    }
};

QTEST_MAIN(TestQuizWindowKeys)
#include "tst_quiz_window_keys.moc"
