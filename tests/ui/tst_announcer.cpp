// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcer.h"

#include <QAccessible>
#include <QtTest>

using namespace lumora;

// A screen reader's view of the announcer: a status bar whose notification
// appears with the text, once per moment, whatever was said meanwhile.
class TestAnnouncer : public QObject {
    Q_OBJECT
private slots:
    void joinsSentences_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QString>("text");
        QTest::newRow("full stops added") << QStringList { "Puzzle", "Escape wraca do menu" }
                                          << "Puzzle. Escape wraca do menu.";
        QTest::newRow("own marks kept") << QStringList { "Dobrze!", "Pytanie numer: 2", "Czy lew ryczy?" }
                                        << "Dobrze! Pytanie numer: 2. Czy lew ryczy?";
        QTest::newRow("ellipsis kept") << QStringList { "W Atenach założył szkołę…", "Koniec" }
                                       << "W Atenach założył szkołę… Koniec.";
        QTest::newRow("empty and blank left out") << QStringList { "", " ", "  NIESTETY NIE " } << "NIESTETY NIE.";
        QTest::newRow("nothing") << QStringList {} << "";
    }
    void joinsSentences()
    {
        QFETCH(QStringList, sentences);
        QFETCH(QString, text);
        QCOMPARE(ui::Announcer::joined(sentences), text);
    }

    void speaksOnceWhatWasSaidMeanwhile()
    {
        QWidget window;
        window.resize(100, 100);
        auto* speech = new ui::Announcer(&window);
        window.show();
        QStringList heard;
        connect(speech, &ui::Announcer::said, this, [&](const QString& t) { heard << t; });
        speech->say(QStringLiteral("Kolumna 1, wiersz 1"), QStringLiteral("kursor"));
        speech->say(QStringLiteral("Wybrany"));
        speech->say(QStringLiteral("Kolumna 2, wiersz 1"), QStringLiteral("kursor"));
        QVERIFY(heard.isEmpty()); // not before the focus moves of this moment
        QTRY_COMPARE(heard, QStringList { QStringLiteral("Wybrany. Kolumna 2, wiersz 1.") });
        QCOMPARE(speech->lastSaid(), heard.last());

        // What a screen reader finds: a status bar with a shown notification
        // named with the text.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(speech);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), 1);
        QAccessibleInterface* notice = bar->child(0);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), heard.last());
        QVERIFY(!notice->state().invisible);
        QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
        QCOMPARE(heard.size(), 1);
    }

    // The notification shows anew for every text, since its showing is what
    // a screen reader speaks.
    void eachTextShowsTheNotificationAgain()
    {
        QWidget window;
        auto* speech = new ui::Announcer(&window);
        window.show();
        QWidget* notice = speech->findChild<QWidget*>();
        QVERIFY(notice);
        int shows = 0;
        struct ShowCounter : QObject {
            int& shows;
            explicit ShowCounter(int& s) : shows(s) { }
            bool eventFilter(QObject*, QEvent* e) override
            {
                shows += e->type() == QEvent::Show;
                return false;
            }
        } counter(shows);
        notice->installEventFilter(&counter);
        speech->say(QStringLiteral("Dobrze!"));
        speech->flush();
        speech->say(QStringLiteral("Dobrze!"));
        speech->flush();
        QCOMPARE(shows, 2);
        speech->flush(); // nothing waiting: nothing shown
        QCOMPARE(shows, 2);
    }

    // A window opened again says only what it says now: the notification
    // of its last opening does not appear with it (a screen reader would
    // speak it first), nor does a sentence still waiting when it closed.
    void reopenedWindowDoesNotRepeatItsLastText()
    {
        QWidget window;
        auto* speech = new ui::Announcer(&window);
        window.show();
        QWidget* notice = speech->findChild<QWidget*>();
        speech->say(QStringLiteral("Rekordy w świecie przyrody"));
        speech->flush();
        QVERIFY(notice->isVisible());
        speech->say(QStringLiteral("Pytanie numer: 3"));
        window.hide();
        QStringList heard;
        connect(speech, &ui::Announcer::said, this, [&](const QString& t) { heard << t; });
        int shows = 0;
        struct ShowCounter : QObject {
            int& shows;
            explicit ShowCounter(int& s) : shows(s) { }
            bool eventFilter(QObject*, QEvent* e) override
            {
                shows += e->type() == QEvent::Show;
                return false;
            }
        } counter(shows);
        notice->installEventFilter(&counter);
        window.show();
        QTest::qWait(2 * ui::Announcer::SpeakDelayMs);
        QCOMPARE(shows, 0);
        QVERIFY(!notice->isVisible());
        QVERIFY(heard.isEmpty());
        speech->say(QStringLiteral("Sprawdź, ile wiesz"));
        QTRY_COMPARE(heard, QStringList { QStringLiteral("Sprawdź, ile wiesz.") });
        QCOMPARE(shows, 1);
    }
};

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
