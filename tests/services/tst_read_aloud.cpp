// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ReadAloud.h"
#include "support/Fakes.h"

#include <QtTest>

using namespace lumora;
using test::RecordingSpeech;

class TestReadAloud : public QObject {
    Q_OBJECT
private slots:
    // The switch takes effect only with a service that has a Polish voice
    // and no screen reader speaking; otherwise nothing is read and nothing
    // waits for a reading.
    void readsOnlyWhenSwitchServiceAndNoScreenReaderAllow_data()
    {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("reason");
        QTest::newRow("on, ready") << true << int(SpeechState::Ready) << false << true << "";
        QTest::newRow("off, ready") << false << int(SpeechState::Ready) << false << false << "";
        QTest::newRow("on, screen reader")
            << true << int(SpeechState::Ready) << true << false << "Działa czytnik ekranu, który już czyta.";
        QTest::newRow("on, starting") << true << int(SpeechState::Starting) << false << false
                                      << "Trwa łączenie z usługą mowy…";
        QTest::newRow("on, no service") << true << int(SpeechState::NoService) << false << false
                                        << "Brak usługi mowy (speech-dispatcher).";
        QTest::newRow("on, no Polish voice") << true << int(SpeechState::NoPolishVoice) << false << false
                                             << "Usługa mowy nie ma polskiego głosu.";
        QTest::newRow("on, hanging service") << true << int(SpeechState::NotResponding) << false << false
                                             << "Usługa mowy nie odpowiada.";
    }
    void readsOnlyWhenSwitchServiceAndNoScreenReaderAllow()
    {
        QFETCH(bool, switchOn);
        QFETCH(int, state);
        QFETCH(bool, screenReader);
        QFETCH(bool, reads);
        QFETCH(QString, reason);
        RecordingSpeech speech;
        speech.current = SpeechState(state);
        ReadAloud reading(&speech);
        reading.setSwitch(switchOn);
        reading.setScreenReader(screenReader);
        QCOMPARE(reading.unavailableReason(), reason);

        bool ended = false;
        QCOMPARE(reading.announce(QStringLiteral("Pytanie"), [&] { ended = true; }), reads);
        QCOMPARE(speech.said, reads ? QStringList { "Pytanie" } : QStringList {});
        speech.finish();
        QCOMPARE(ended, reads); // never runs when nothing was read

        // F5 reads whatever the switch says, as long as there is a voice.
        speech.said.clear();
        reading.readAgain();
        const bool voice = SpeechState(state) == SpeechState::Ready;
        QCOMPARE(speech.said, voice ? QStringList { "Pytanie" } : QStringList {});
    }

    void endedRunsOnceWhenTheReadingEnds()
    {
        RecordingSpeech speech;
        ReadAloud reading(&speech);
        reading.setSwitch(true);
        int ended = 0;
        QVERIFY(reading.announce(QStringLiteral("Pytanie"), [&] { ++ended; }));
        QVERIFY(reading.reading());
        QCOMPARE(ended, 0); // not inside announce
        speech.finish(SpeechEnd::Failed); // a failed reading ends it too
        QCOMPARE(ended, 1);
        QVERIFY(!reading.reading());
        reading.readAgain();
        speech.finish();
        QCOMPARE(ended, 1); // a repeat after the end waits for nothing
    }

    // F5 in the middle: the text starts again, and what waited for its end
    // waits for the new reading.
    void readAgainCarriesAPendingEndOver()
    {
        RecordingSpeech speech;
        ReadAloud reading(&speech);
        reading.setSwitch(true);
        int ended = 0;
        reading.announce(QStringLiteral("Pytanie"), [&] { ++ended; });
        reading.readAgain();
        QCOMPARE(speech.said, (QStringList { "Pytanie", "Pytanie" }));
        QCOMPARE(ended, 0);
        speech.finish();
        QCOMPARE(ended, 1);
    }

    void escapeStopsAndLetsTheWaitingGoOn()
    {
        RecordingSpeech speech;
        ReadAloud reading(&speech);
        reading.setSwitch(true);
        int ended = 0;
        reading.announce(QStringLiteral("Pytanie"), [&] { ++ended; });
        QVERIFY(reading.stop());
        QCOMPARE(speech.stops, 1);
        QCOMPARE(ended, 1);
        QVERIFY(!reading.stop()); // nothing left to stop: Escape goes on to the menu
        QCOMPARE(ended, 1);
    }

    // A later text or leaving the activity cuts the reading without
    // running what waited for it.
    void replacedOrClearedReadingDoesNotRunItsEnd()
    {
        RecordingSpeech speech;
        ReadAloud reading(&speech);
        reading.setSwitch(true);
        int first = 0, second = 0;
        reading.announce(QStringLiteral("Pytanie"), [&] { ++first; });
        reading.announce(QStringLiteral("Dobrze!"), [&] { ++second; });
        speech.finish();
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);

        reading.announce(QStringLiteral("Pytanie"), [&] { ++first; });
        reading.clear();
        QCOMPARE(speech.stops, 1);
        speech.finish();
        QCOMPARE(first, 0);
        QVERIFY(reading.againText().isEmpty());
        reading.readAgain();
        QCOMPARE(speech.said.size(), 3); // F5 has nothing to read after leaving
    }

    // A service that goes away mid-reading, or a screen reader that starts,
    // must not leave the quiz clock waiting.
    void lostServiceOrScreenReaderEndsTheReading()
    {
        RecordingSpeech speech;
        ReadAloud reading(&speech);
        reading.setSwitch(true);
        int ended = 0;
        reading.announce(QStringLiteral("Pytanie"), [&] { ++ended; });
        speech.setState(SpeechState::NotResponding);
        QCOMPARE(ended, 1);
        QVERIFY(!reading.announce(QStringLiteral("Pytanie")));

        speech.setState(SpeechState::Ready);
        reading.announce(QStringLiteral("Pytanie"), [&] { ++ended; });
        reading.setScreenReader(true);
        QCOMPARE(ended, 2);
        QCOMPARE(speech.stops, 1);
    }

    // The service is reached only once speech is wanted: the switch turned
    // on, F5, or the settings dialog; texts that merely appear with the
    // switch off reach nothing.
    void speechStartsOnlyWhenWanted_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("switch on") << "switch";
        QTest::newRow("F5") << "again";
        QTest::newRow("settings dialog") << "want";
    }
    void speechStartsOnlyWhenWanted()
    {
        QFETCH(QString, how);
        ReadAloud reading;
        int starts = 0;
        reading.setStarter([&] { ++starts; });
        reading.setSwitch(false);
        reading.announce(QStringLiteral("Lew"));
        reading.setAgainText(QStringLiteral("Lew"));
        reading.stop();
        QCOMPARE(starts, 0);
        for (int i = 0; i < 2; ++i) {
            if (how == QLatin1String("switch"))
                reading.setSwitch(true);
            else if (how == QLatin1String("again"))
                reading.readAgain();
            else
                reading.wantSpeech();
        }
        QCOMPARE(starts, 1);
    }

    // F5 pressed while the service is still being reached reads the text
    // once the service answers; Escape meanwhile cancels it.
    void readAgainWaitsForTheStartingService()
    {
        RecordingSpeech speech;
        speech.current = SpeechState::Starting;
        ReadAloud reading(&speech);
        reading.setAgainText(QStringLiteral("Lew afrykański"));
        reading.readAgain();
        QVERIFY(speech.said.isEmpty());
        speech.setState(SpeechState::Ready);
        QCOMPARE(speech.said, QStringList { QStringLiteral("Lew afrykański") });

        speech.finish();
        speech.setState(SpeechState::Starting);
        reading.readAgain();
        reading.stop();
        speech.setState(SpeechState::Ready);
        QCOMPARE(speech.said.size(), 1);
    }

    void capitalsAreReadAsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("verdict") << "NIESTETY, BŁĘDNIE" << "Niestety, błędnie";
        QTest::newRow("name with hyphen") << "LIS-FENEK" << "Lis-fenek";
        QTest::newRow("a new sentence starts a new run") << "NIESTETY NIE. LEW" << "Niestety nie. Lew";
        QTest::newRow("ordinary text kept") << "Żyje w Afryce, a nie w USa." << "Żyje w Afryce, a nie w USa.";
        QTest::newRow("one capital kept") << "A to Ż" << "A to Ż";
        // Roman numerals and abbreviations are not names in capitals.
        QTest::newRow("century") << "Żył w XX wieku." << "Żył w XX wieku.";
        QTest::newRow("numeral after a name") << "LEW żył w XIX wieku" << "Lew żył w XIX wieku";
        QTest::newRow("numeral in a run of capitals") << "KAROL XII" << "Karol XII";
        QTest::newRow("abbreviation without vowels") << "Okręt HMS Beagle" << "Okręt HMS Beagle";
    }
    void capitalsAreReadAsWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(ReadAloud::speakable(text), spoken);
        RecordingSpeech speech;
        ReadAloud reading(&speech);
        reading.setSwitch(true);
        reading.announce(text);
        QCOMPARE(speech.said.value(0), spoken);
    }
};

QTEST_GUILESS_MAIN(TestReadAloud)
#include "tst_read_aloud.moc"
