// SPDX-License-Identifier: GPL-3.0-or-later
// The program by keys: the menu's arrows, Tab and Escape, where the
// keyboard goes after a dialog or a click, and the shortcuts.
#include "ShellWindowsFixture.h"

#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

class TestShellKeyboard : public QObject, private ShellWindowsFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Ctrl+U and Ctrl+L work from the menu and from every activity window,
    // whatever control has the keyboard: one dialog, modal, once per key,
    // and the focus back where it was.
    void shortcutsActInEveryWindow()
    {
        activate();
        const std::pair<ui::Label*, ui::Form*> activities[] = { { form1()->LSprawdz, w.Form2 },
            { form1()->LPuzzle, w.FormPuz }, { form1()->LPanstwo, w.FormGdzie }, { form1()->LMapy, w.Fmapy },
            { form1()->LAutorzy, w.FAutor }, { nullptr, nullptr } };
        for (auto [spot, activity] : activities) {
            if (spot)
                QTest::mouseClick(spot, Qt::LeftButton, {}, QPoint(5, 5));
            else
                form1()->LPuzzle->setFocus(Qt::TabFocusReason); // the menu itself
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            if (activity && !activity->tabControls().isEmpty())
                QVERIFY2(activity->isAncestorOf(focused), qPrintable(activity->objectName()));
            const std::pair<Qt::Key, ui::Form*> dialogs[] = { { Qt::Key_U, w.FUstawienia },
                { Qt::Key_L, w.FWyborZestawu } };
            for (auto [letter, dialog] : dialogs) {
                int opened = 0;
                bool others = false;
                QTimer::singleShot(0, this, [&, dialog = dialog] {
                    if (!dialog->isModalShowing())
                        return;
                    ++opened;
                    others = w.FUstawienia->isVisible() && w.FWyborZestawu->isVisible();
                    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
                });
                const test::ModalRescue rescue(dialog);
                shortcut(form1(), letter);
                QCoreApplication::processEvents();
                const QString where = activity ? activity->objectName() : QStringLiteral("menu");
                QVERIFY2(opened == 1, qPrintable(where));
                QVERIFY(!others);
                QVERIFY(!rescue.rescued());
                QTRY_COMPARE(QApplication::focusWidget(), focused);
            }
        }
        QCOMPARE(m_data.log.filter(QStringLiteral("save")).size(), 0);
    }

    // Ctrl+U with "KOT" typed, in the answer box or the number box, opens
    // the settings and leaves the box as the pupil left it.
    void ctrlUKeepsThePupilsText()
    {
        activate();
        QTest::mouseClick(form1()->LPanstwo, Qt::LeftButton, {}, QPoint(5, 5));
        TFormGdzie* game = w.FormGdzie;
        for (ui::Edit* box : { game->NazwaEdit, game->NrEdit }) {
            box->setFocus(Qt::TabFocusReason);
            const QString text = box == game->NazwaEdit ? QStringLiteral("KOT") : QStringLiteral("12");
            box->setText(text);
            bool opened = false;
            QTimer::singleShot(0, this, [&] {
                opened = w.FUstawienia->isModalShowing();
                if (opened)
                    w.FUstawienia->BAnulujClick();
            });
            shortcut(form1(), Qt::Key_U);
            QVERIFY(opened);
            QCOMPARE(box->text(), text);
            QTRY_VERIFY(box->hasFocus());
        }
    }

    // Up and Down walk the round buttons; Return opens one and the keyboard
    // goes on into the activity; Escape brings it back to that button.
    void keyboardWalksTheMenuAndComesBack()
    {
        activate();
        QVERIFY(form1()->LSprawdz->hasFocus());
        press(Qt::Key_Up); // round from the top to the bottom
        QVERIFY(form1()->LPomoc->hasFocus());
        press(Qt::Key_Down);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QVERIFY(form1()->LPuzzle->hasFocus());
        press(Qt::Key_Return);
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Puzzle);
        QVERIFY(w.FormPuz->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab);
        QVERIFY(w.FormPuz->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Escape);
        QVERIFY(form1()->LPuzzle->hasFocus());
        QVERIFY(w.FormPuz->isVisible());
        press(Qt::Key_Down);
        press(Qt::Key_Space); // Space opens as Return does
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Continents);
        QVERIFY(w.Fmapy->isAncestorOf(QApplication::focusWidget()));
    }

    // "O programie" takes no keys: Escape there leaves the keyboard on its
    // disc, and the disc is said, as after the other windows.
    void escapeFromTheAboutWindowSaysTheDisc()
    {
        activate();
        form1()->LAutorzy->setFocus();
        press(Qt::Key_Return);
        QVERIFY(w.FAutor->isVisible());
        QVERIFY(form1()->LAutorzy->hasFocus());
        QStringList heard;
        connect(form1()->speech(), &ui::Announcer::said, this, [&](const QString& t) { heard << t; });
        press(Qt::Key_Escape);
        QTRY_COMPARE(heard, QStringList { QStringLiteral("O programie.") });
        QVERIFY(form1()->LAutorzy->hasFocus());
    }

    // Ctrl+L or Ctrl+U closed with Escape or Return gives the keyboard back
    // to the control that had it; the next Tab goes on from there.
    void focusComesBackAfterADialog()
    {
        activate();
        form1()->LPuzzle->setFocus(Qt::TabFocusReason);
        const std::pair<int, ui::Form*> dialogs[] = {
            { Qt::Key_L, w.FWyborZestawu }, { Qt::Key_U, w.FUstawienia },
        };
        for (auto [letter, dialog] : dialogs) {
            for (int closing : { int(Qt::Key_Escape), int(Qt::Key_Return) }) {
                test::ModalRescue rescue(dialog);
                QTimer::singleShot(0, this, [&, closing, dialog = dialog] {
                    QWidget* in = dialog->focusWidget() ? dialog->focusWidget() : dialog;
                    QTest::keyClick(in, Qt::Key(closing));
                });
                shortcut(form1(), Qt::Key(letter));
                QVERIFY(!rescue.rescued());
                QVERIFY(!dialog->isVisible());
                QTRY_COMPARE(QApplication::focusWidget(), form1()->LPuzzle);
            }
        }
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form1()->LMapy);
    }

    // A click on a label, on a window's background, on a disabled button or
    // on the open activity's own button leaves the answer box with the
    // keyboard and its selection: the pupil's next letters still go in.
    void clicksBesideTheAnswerBoxKeepItsFocus()
    {
        activate();
        form1()->LPanstwoClick();
        TFormGdzie* game = w.FormGdzie;
        QVERIFY(game->isVisible());
        game->NazwaEdit->setFocus(Qt::TabFocusReason);
        game->NazwaEdit->setText(QStringLiteral("LIS"));
        game->NazwaEdit->selectAll();
        game->Sprawdz->setEnabled(false);
        const std::pair<QWidget*, QPoint> clicks[] = {
            { game->Nazwa, game->Nazwa->rect().center() },
            { game, QPoint(2, 2) },
            { game->Sprawdz, game->Sprawdz->rect().center() },
            { form1()->LPanstwo, form1()->LPanstwo->rect().center() },
            { form1(), QPoint(2, 2) },
        };
        for (auto [target, at] : clicks) {
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
            QVERIFY2(game->NazwaEdit->hasFocus(), qPrintable(target->objectName()));
            QCOMPARE(game->NazwaEdit->selectedText(), QStringLiteral("LIS"));
        }
        QCOMPARE(form1()->menu().CurrentActivity, Activity::Recognise);
    }

    void menuTabOrderEndsWithMinimiseAndClose()
    {
        activate();
        form1()->LPomoc->setFocus();
        press(Qt::Key_Tab);
        QVERIFY(form1()->LMinimize->hasFocus());
        press(Qt::Key_Tab);
        QVERIFY(form1()->LClose->hasFocus());
        press(Qt::Key_Tab);
        QVERIFY(form1()->LSprawdz->hasFocus());
        press(Qt::Key_Backtab);
        QVERIFY(form1()->LClose->hasFocus());
    }

    // Tab, Tab, Return in a quiz used to reach the close hot spot unseen and
    // end the program. Tab now stays in the quiz; no question, no end.
    void tabTabReturnInAQuizDoesNotClose()
    {
        activate();
        press(Qt::Key_Return); // "Sprawdź, ile wiesz"
        QVERIFY(w.Form2->isVisible());
        QVERIFY(w.Form2->ImNastepny->hasFocus());
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            if (form1()->closeQuestion()->isModalShowing()) {
                asked = true;
                form1()->closeQuestion()->closeForm();
            }
        });
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!asked);
        QVERIFY(w.Form2->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(w.Form2->LNrPytania->caption(), QStringLiteral("Pytanie numer: 1"));
    }

    // From the keyboard the close hot spot asks; "Nie" has the focus, so
    // Return keeps the program; only "Tak" goes on to end it.
    void closingFromTheKeyboardAsksFirst()
    {
        activate();
        auto* question = static_cast<CloseQuestion*>(form1()->closeQuestion());
        bool noFocused = false;
        QTimer::singleShot(0, this, [&] {
            noFocused = question->isModalShowing() && question->focusWidget() == question->BNie;
            QTest::keyClick(question->BNie, Qt::Key_Return);
        });
        QTest::keyClick(form1()->LClose, Qt::Key_Return);
        QVERIFY(noFocused);
        QVERIFY(!question->isVisible());
        QVERIFY(!question->confirmed());
        QCOMPARE(form1()->focusWidget(), form1()->LClose);

        QTimer::singleShot(0, this, [&] { QTest::keyClick(question->BNie, Qt::Key_Escape); });
        QTest::keyClick(form1()->LClose, Qt::Key_Space);
        QVERIFY(!question->isVisible());
        QVERIFY(!question->confirmed());

        QTimer::singleShot(0, this, [&] {
            QTest::keyClick(question->BNie, Qt::Key_Left);
            QCOMPARE(question->focusWidget(), question->BTak);
            QTest::keyClick(question->BTak, Qt::Key_Return);
        });
        QTest::keyClick(form1()->LClose, Qt::Key_Return);
        QVERIFY(question->confirmed()); // and the program was asked to end
    }

    // A pupil who lets go of Ctrl before the letter still gets the dialog,
    // once; and so does xdotool's "key ctrl+u".
    void shortcutActsOnWhicheverKeyComesUpFirst()
    {
        activate();
        int opened = 0;
        const auto closeWhenShown = [&] {
            QTimer::singleShot(0, this, [&] {
                if (w.FUstawienia->isModalShowing()) {
                    ++opened;
                    w.FUstawienia->BAnulujClick();
                }
            });
        };
        closeWhenShown();
        windowKey(form1(), QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
        windowKey(form1(), QEvent::KeyPress, Qt::Key_U, Qt::ControlModifier);
        windowKey(form1(), QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(opened, 1);
        windowKey(form1(), QEvent::KeyRelease, Qt::Key_U, Qt::NoModifier);
        QCoreApplication::processEvents();
        QCOMPARE(opened, 1);
    }

    // Escape leaves the activity open and only moves the keyboard: each
    // window's description says so, in words no pupil reads as closing.
    void descriptionsSayWhatEscapeDoes()
    {
        for (ui::Form* f : { (ui::Form*)w.Form2, (ui::Form*)w.FormPuz, (ui::Form*)w.FormGdzie,
                 (ui::Form*)w.FOdkrywcy, (ui::Form*)w.Fmapy, (ui::Form*)w.FAutor }) {
            const QString description = f->accessibleDescription();
            QVERIFY2(description.contains(QStringLiteral("Escape przenosi klawiaturę do menu.")),
                qPrintable(f->objectName() + ": " + description));
            QVERIFY2(!description.contains(QStringLiteral("wraca")), qPrintable(f->objectName()));
        }
    }
};

QTEST_MAIN(TestShellKeyboard)
#include "tst_shell_keyboard.moc"
