// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog and the set chooser, opened from the main window.
#include "ShellWindowsFixture.h"

#include <QDir>

#include <QtTest>

using namespace lumora;
using namespace lumora::shell;

class TestShellDialogs : public QObject, private ShellWindowsFixture {
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void ctrlLOpensTheChooserOnTheCurrentSet()
    {
        m_data.setIndex = 2;
        bool modal = false;
        int shownIndex = -1;
        QTimer::singleShot(0, this, [&] {
            modal = w.FWyborZestawu->isModalShowing();
            shownIndex = w.FWyborZestawu->CWyborZestawu->itemIndex();
            w.FWyborZestawu->Panel1Click();
        });
        shortcut(form1(), Qt::Key_L);
        QVERIFY(modal);
        QCOMPARE(shownIndex, 2);
        QVERIFY(!w.FUstawienia->isVisible());
        QCOMPARE(m_data.setIndex, 2);
    }

    // Alt+F4 or the title bar's close ends the dialog's modal showing, so
    // that its shortcut opens it again.
    void dialogsClosedFromOutsideOpenAgain()
    {
        const std::pair<ui::Form*, Qt::Key> dialogs[] = { { w.FWyborZestawu, Qt::Key_L },
            { w.FUstawienia, Qt::Key_U } };
        for (auto [dialog, key] : dialogs) {
            for (int round = 0; round < 2; ++round) {
                bool opened = false;
                QTimer::singleShot(0, this, [&, dialog = dialog] {
                    opened = dialog->isModalShowing();
                    if (opened)
                        dialog->windowHandle()->close();
                });
                const test::ModalRescue rescue(dialog);
                shortcut(form1(), key);
                QVERIFY2(opened, qPrintable(dialog->objectName()));
                QVERIFY2(!rescue.rescued(), qPrintable(dialog->objectName()));
                QVERIFY(!dialog->isVisible());
            }
        }
        QCOMPARE(m_data.log.filter(QStringLiteral("save")).size(), 0);
    }

    void settingsDialogShowsAndStores_data()
    {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("blokada");
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("storedTempo");
        QTest::addColumn<int>("storedBlokada");
        QTest::newRow("3, locked") << 3 << 1 << 2 << true << 3 << 1;
        QTest::newRow("7 shows the last") << 7 << 1 << 2 << true << 3 << 1;
        QTest::newRow("0 selects none") << 0 << 1 << -1 << true << 0 << 1;
        // The smallest and largest 32-bit values, as a hand-edited file can hold.
        QTest::newRow("lowest int selects none") << INT_MIN << 1 << -1 << true << 0 << 1;
        QTest::newRow("highest int shows the last") << INT_MAX << 1 << 2 << true << 3 << 1;
        QTest::newRow("Blokada 2 is unticked") << 1 << 2 << 0 << false << 1 << 0;
    }

    void settingsDialogShowsAndStores()
    {
        QFETCH(int, tempo);
        QFETCH(int, blokada);
        QFETCH(int, shownItem);
        QFETCH(bool, ticked);
        QFETCH(int, storedTempo);
        QFETCH(int, storedBlokada);
        m_data.tempo = tempo;
        m_data.blokada = blokada;
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->RTempo->itemIndex(), shownItem);
        QCOMPARE(d->CBlokuj->isChecked(), ticked);
        d->BWprowadz->click();
        QCOMPARE(m_data.tempo, storedTempo);
        QCOMPARE(m_data.blokada, storedBlokada);
        QCOMPARE(m_data.log.last(), QStringLiteral("save 0 %1 %2").arg(storedTempo).arg(storedBlokada));
        QVERIFY(!d->isVisible());
    }

    // The quiz time: the dialog shows the stored choice and stores the one
    // picked; a time the dialog does not offer shows the nearest kind.
    void settingsDialogQuestionTime_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shownItem");
        QTest::addColumn<int>("pickedItem");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("standard, kept") << 9 << 0 << -1 << 9;
        QTest::newRow("standard to long") << 9 << 0 << 1 << 30;
        QTest::newRow("long to no limit") << 30 << 1 << 2 << 0;
        QTest::newRow("no limit to standard") << 0 << 2 << 0 << 9;
        QTest::newRow("45 from the file shows long") << 45 << 1 << -1 << 30;
        QTest::newRow("5 from the file shows standard") << 5 << 0 << -1 << 9;
    }

    void settingsDialogQuestionTime()
    {
        QFETCH(int, stored);
        QFETCH(int, shownItem);
        QFETCH(int, pickedItem);
        QFETCH(int, storedAfter);
        m_data.czas = stored;
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->RCzas->itemIndex(), shownItem);
        QCOMPARE(d->RTempo->itemIndex(), 2);
        if (pickedItem >= 0)
            d->RCzas->button(pickedItem)->click();
        d->BWprowadz->click();
        QCOMPARE(m_data.czas, storedAfter);
        QCOMPARE(m_data.tempo, 3);
        QCOMPARE(m_data.blokada, 1);
        QVERIFY(!d->isVisible());

        m_data.czas = stored;
        d->showForm();
        d->RCzas->button(1)->click();
        d->BAnuluj->click();
        QCOMPARE(m_data.czas, stored);
    }

    // With no time chosen and a screen reader running the dialog shows the
    // long time the quiz gives; confirmed untouched it chooses nothing, and
    // the time the teacher picks is chosen.
    void settingsDialogLeavesAnUnchosenTimeUnchosen()
    {
        m_data.czasChosen = false;
        m_fakes.reading.setScreenReader(true);
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->RCzas->itemIndex(), 1);
        d->BWprowadz->click();
        QVERIFY(!m_data.czasChosen);
        QCOMPARE(m_data.czas, 9);

        d->showForm();
        d->RCzas->button(0)->click();
        d->BWprowadz->click();
        QVERIFY(m_data.czasChosen);
        QCOMPARE(m_data.czas, 9);
    }

    // The time choice sits below the lock and reading aloud below the time,
    // each clear of the others and of the buttons.
    void settingsDialogStacksTheTimeChoiceAndReadingAloud()
    {
        TFUstawienia* d = w.FUstawienia;
        const QRect lock = d->BBlokuj->geometry();
        const QRect time = d->RCzas->geometry();
        const QRect reading = d->BCzytaj->geometry();
        QVERIFY(time.top() > lock.bottom());
        QVERIFY(reading.top() > time.bottom());
        QVERIFY(reading.bottom() < d->BWprowadz->geometry().top());
        QVERIFY(reading.bottom() < d->BAnuluj->geometry().top());
        QVERIFY(d->Panel1->rect().contains(d->BWprowadz->geometry()));
        QVERIFY(d->BCzytaj->rect().contains(d->CCzytaj->geometry()));
        for (QWidget* c : d->Panel1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (c == d->BCzytaj || c == d->RCzas)
                continue;
            QVERIFY2(!c->geometry().intersects(reading), qPrintable(c->objectName()));
            QVERIFY2(!c->geometry().intersects(time), qPrintable(c->objectName()));
        }

        // Tab goes from the lock to the time's choices, reading aloud, the
        // results and on to the buttons.
        // (A box that can't be turned on here takes no focus, nor does the
        // register number's while results are off.)
        QList<QWidget*> expected { d->RCzas->button(0), d->RCzas->button(1), d->RCzas->button(2), d->CCzytaj, d->CWyniki, d->BFolder, d->BAnuluj };
        if (!d->CCzytaj->isEnabled())
            expected.removeOne(d->CCzytaj);
        const QList<QWidget*> order = d->tabControls();
        const qsizetype lockAt = order.indexOf(d->CBlokuj);
        QVERIFY(lockAt >= 0 && lockAt + expected.size() < order.size());
        QCOMPARE(order.mid(lockAt + 1, expected.size()), expected);
    }

    // Every showing of the settings starts on the first control, the pace's
    // chosen item, wherever the keyboard was when it was last closed.
    void settingsDialogOpensOnItsFirstControl()
    {
        TFUstawienia* d = w.FUstawienia;
        QApplication::setActiveWindow(d);
        for (QWidget* last : { (QWidget*)d->BAnuluj, (QWidget*)d->CBlokuj }) {
            d->showForm();
            QCOMPARE(d->focusWidget(), d->RTempo->button(2)); // Tempo 3, "Wolne"
            last->setFocus(Qt::TabFocusReason);
            d->BAnulujClick();
        }
        m_data.tempo = 1;
        d->showForm();
        QCOMPARE(d->focusWidget(), d->RTempo->button(0));
        d->closeForm();
    }

    // "Zapisuj wyniki": turned on, it asks for the folder; the register
    // number can be asked only with results on; "Anuluj" keeps all as it was.
    void settingsDialogTurnsResultsOnWithAFolder()
    {
        TFUstawienia* d = w.FUstawienia;
        QString answer;
        int asked = 0;
        d->setFolderChooser([&](QWidget*, const QString&) {
            ++asked;
            return answer;
        });
        m_data.wyniki.clear();
        m_data.dziennik = 0;
        d->showForm();
        QVERIFY(!d->CWyniki->isChecked());
        QVERIFY(!d->CDziennik->isEnabled());
        QCOMPARE(d->LWynikiFolder->caption(), QStringLiteral("Wyniki nie są zapisywane."));

        d->CWyniki->click(); // the teacher cancels the folder dialog
        QCOMPARE(asked, 1);
        QVERIFY(!d->CWyniki->isChecked());

        answer = QStringLiteral("/mnt/wyniki-\u0416"); // a letter Lumo.ini can't hold
        d->CWyniki->click();
        QVERIFY(!d->CWyniki->isChecked());
        QVERIFY(d->LWynikiFolder->caption().contains(QStringLiteral("nie da się zapisać")));

        answer = QStringLiteral("/mnt/wyniki klasy");
        d->CWyniki->click();
        QVERIFY(d->CWyniki->isChecked());
        QVERIFY(d->CDziennik->isEnabled());
        d->CDziennik->click();
        d->BWprowadz->click();
        // Kept as the system writes folders (backslashes on Windows).
        QCOMPARE(m_data.wyniki, QDir::toNativeSeparators(QStringLiteral("/mnt/wyniki klasy")));
        QCOMPARE(m_data.dziennik, 1);

        // Off again: neither is kept.
        d->showForm();
        QVERIFY(d->CWyniki->isChecked() && d->CDziennik->isChecked());
        d->CWyniki->click();
        QVERIFY(!d->CDziennik->isEnabled());
        d->BAnuluj->click();
        QCOMPARE(m_data.wyniki, QDir::toNativeSeparators(QStringLiteral("/mnt/wyniki klasy")));
        d->showForm();
        d->CWyniki->click();
        d->BWprowadz->click();
        QCOMPARE(m_data.wyniki, QString());
        QCOMPARE(m_data.dziennik, 0);
    }

    void settingsDialogChangesAndCancels()
    {
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        d->RTempo->button(0)->click(); // "Bardzo szybkie"
        d->CBlokuj->setChecked(false);
        d->BAnuluj->click();
        QCOMPARE(m_data.tempo, 3);
        QCOMPARE(m_data.blokada, 1);
        QVERIFY(!m_data.log.last().startsWith("save"));
        QVERIFY(!d->isVisible());

        d->showForm();
        d->RTempo->button(0)->click();
        d->CBlokuj->setChecked(false);
        m_data.saveFails = true;
        d->BWprowadz->click();
        // The values are taken, the error is shown, and the dialog stays open.
        QCOMPARE(m_data.tempo, 1);
        QCOMPARE(m_data.blokada, 0);
        QCOMPARE(m_errors.shown.value(0).first, QStringLiteral("Nie można zapisać pliku Lumo.ini"));
        QVERIFY(d->isVisible());
    }

    // The switch is stored only through the dialog's box, and takes effect
    // at once; where speech can't work the box is disabled, says why, and
    // the stored choice is kept.
    void readingAloudSwitchInTheDialog_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<QString>("reason");
        QTest::newRow("service ready") << int(SpeechState::Ready) << false << "";
        QTest::newRow("no service") << int(SpeechState::NoService) << false << "Brak usługi mowy (speech-dispatcher).";
        QTest::newRow("no Polish voice") << int(SpeechState::NoPolishVoice) << false
                                         << "Usługa mowy nie ma polskiego głosu.";
        QTest::newRow("screen reader") << int(SpeechState::Ready) << true << "Działa czytnik ekranu, który już czyta.";
    }

    void readingAloudSwitchInTheDialog()
    {
        QFETCH(int, state);
        QFETCH(bool, screenReader);
        QFETCH(QString, reason);
        m_fakes.speech.setState(SpeechState(state));
        m_fakes.reading.setScreenReader(screenReader);
        m_fakes.reading.setSwitch(false);
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QCOMPARE(d->CCzytaj->isChecked(), false);
        QCOMPARE(d->CCzytaj->isEnabled(), reason.isEmpty());
        QCOMPARE(d->LCzytajPowod->caption(), reason);
        // Below the other controls, above the buttons.
        QVERIFY(d->BCzytaj->geometry().top() > d->BBlokuj->geometry().bottom());
        QVERIFY(d->BCzytaj->geometry().bottom() < d->BWprowadz->geometry().top());
        if (reason.isEmpty()) {
            d->CCzytaj->setChecked(true);
            d->BWprowadz->click();
            QCOMPARE(m_data.czytaj, 1);
            QVERIFY(m_fakes.reading.readsAloud());
            d->showForm();
            QVERIFY(d->CCzytaj->isChecked());
            d->CCzytaj->setChecked(false);
            d->BWprowadz->click();
            QCOMPARE(m_data.czytaj, 0);
            QVERIFY(!m_fakes.reading.switchOn());
        } else {
            m_data.czytaj = 1;
            d->showForm();
            QVERIFY(d->CCzytaj->isChecked());
            d->BWprowadz->click();
            QCOMPARE(m_data.czytaj, 1); // kept for when speech works again
        }
        m_fakes.speech.setState(SpeechState::Ready);
        m_fakes.reading.setScreenReader(false);
    }

    // The service answers while the dialog is open: the box comes to life.
    void readingBoxFollowsTheServiceWhileOpen()
    {
        m_fakes.speech.setState(SpeechState::Starting);
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        QVERIFY(!d->CCzytaj->isEnabled());
        QCOMPARE(d->LCzytajPowod->caption(), QStringLiteral("Trwa łączenie z usługą mowy…"));
        m_fakes.speech.setState(SpeechState::Ready);
        QVERIFY(d->CCzytaj->isEnabled());
        QVERIFY(d->LCzytajPowod->caption().isEmpty());
        d->closeForm();
    }

    void chooserChangesTheSet()
    {
        TFWyborZestawu* c = w.FWyborZestawu;
        QSignalSpy chosen(c, &TFWyborZestawu::setChosen);
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        c->CWyborZestawu->setFocus();
        c->CWyborZestawu->setCurrentIndex(2);
        emit c->CWyborZestawu->activated(2); // what the list sends for the pupil's choice
        QCOMPARE(m_data.setIndex, 2);
        QCOMPARE(m_data.log.mid(2), (QStringList { "load texts 2", "save 2 3 1" }));
        QVERIFY(!c->isVisible());
        QCOMPARE(chosen.size(), 1); // the quiz's start prompt follows it

        c->showForm();
        QTest::mouseClick(c->Label1, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(c->isVisible()); // the label is not the panel
        QTest::mouseClick(c->Panel1, Qt::LeftButton, {}, QPoint(220, 80));
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 2);
        QCOMPARE(m_data.log.size(), 4);
    }

    // The open list shows its sets in rows 13 pixels high, not in the
    // style's taller menu rows.
    void chooserRowsAre13PixelsHigh()
    {
        ui::ComboList* list = w.FWyborZestawu->CWyborZestawu;
        w.FWyborZestawu->showForm();
        list->showPopup();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(list->view()->visualRect(list->model()->index(row, 0)).height(), 13);
        list->hidePopup();
        w.FWyborZestawu->closeForm();
    }

    // " Tempo pracy " is the frame's caption: the frame's top line runs
    // beside it at half its height, not under it.
    void tempoCaptionSitsInTheFrameLine()
    {
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        const QImage shot = d->grab(QRect(d->RTempo->mapTo(d, QPoint()), d->RTempo->size())).toImage();
        const QColor green(0x1B, 0x65, 0x24);
        const int captionHeight = QFontMetrics(d->RTempo->font()).height();
        int lineTop = 0; // first row of the frame, right of the caption
        while (lineTop < shot.height() && shot.pixelColor(shot.width() - 12, lineTop) == green)
            ++lineTop;
        QVERIFY2(lineTop >= 2 && lineTop <= captionHeight - 4,
            qPrintable(QStringLiteral("the frame starts at row %1, the caption is %2 high").arg(lineTop).arg(captionHeight)));
        int captionPixels = 0;
        for (int y = 0; y < captionHeight; ++y)
            for (int x = 8; x < 60; ++x)
                captionPixels += shot.pixelColor(x, y).lightness() > 200;
        QVERIFY(captionPixels > 20);
        d->closeForm();
    }

    // A set whose captions can't be read doesn't become current: the set
    // before it stays, and the settings are not written.
    void unreadableSetLeavesThePreviousSetCurrent()
    {
        TFWyborZestawu* c = w.FWyborZestawu;
        m_data.setIndex = 0;
        m_data.unreadableSets = { 1 };
        const qsizetype logged = m_data.log.size();
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        c->CWyborZestawu->setCurrentIndex(1);
        emit c->CWyborZestawu->activated(1);
        m_data.unreadableSets.clear();
        QCOMPARE(m_data.setIndex, 0);
        QCOMPARE(m_data.log.mid(logged), QStringList { "load texts 1" });
        QVERIFY(!c->isVisible());
        QVERIFY(m_errors.shown.isEmpty()); // the loader has told the pupil
    }

    // On the chooser's closed list the arrows move; Return chooses the set
    // shown, Escape leaves the set as it was and writes nothing.
    void chooserArrowsMoveReturnChoosesEscapeLeaves()
    {
        TFWyborZestawu* c = w.FWyborZestawu;
        m_data.setIndex = 0;
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        c->CWyborZestawu->setFocus();
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Down);
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Down);
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Up);
        QVERIFY(c->isVisible());
        QCOMPARE(c->CWyborZestawu->itemIndex(), 1);
        QCOMPARE(m_data.setIndex, 0);
        QCOMPARE(m_data.log.filter(QStringLiteral("save")).size(), 0);
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Return);
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 1);
        QCOMPARE(m_data.log.filter(QStringLiteral("save")), QStringList { "save 1 3 1" });

        c->CWyborZestawu->setItemIndex(1);
        c->showForm();
        c->CWyborZestawu->setFocus();
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Down);
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Escape);
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 1);
        QCOMPARE(m_data.log.filter(QStringLiteral("save")).size(), 1);
    }

    void dialogsAnswerReturnAndEscape()
    {
        TFUstawienia* d = w.FUstawienia;
        d->showForm();
        d->RTempo->button(0)->setFocus();
        d->RTempo->button(0)->click();
        QTest::keyClick(d->RTempo->button(0), Qt::Key_Return);
        QCOMPARE(m_data.tempo, 1);
        QVERIFY(!d->isVisible());
        d->showForm();
        d->RTempo->button(2)->click();
        QTest::keyClick(d->CBlokuj, Qt::Key_Escape);
        QCOMPARE(m_data.tempo, 1);
        QVERIFY(!d->isVisible());

        TFWyborZestawu* c = w.FWyborZestawu;
        c->CWyborZestawu->setItemIndex(0);
        c->showForm();
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Return);
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.log.size(), 3); // the set as it was: nothing written
        c->showForm();
        QTest::keyClick(c->CWyborZestawu, Qt::Key_Escape);
        QVERIFY(!c->isVisible());
        QCOMPARE(m_data.setIndex, 0);
    }
};

QTEST_MAIN(TestShellDialogs)
#include "tst_shell_dialogs.moc"
