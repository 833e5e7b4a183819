// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program reads aloud and when. The activities hand over what a
// pupil would read on the screen: with the teacher's switch on (and no
// screen reader running, and a service with a Polish voice) it is read at
// once; F5 reads the last of it again whether the switch is on or off, and
// Escape stops a reading. With the switch off nothing is read on its own and
// nothing waits: announce() says so and the caller goes on as before.
//
//   ReadAloud reading(&speech);
//   if (!reading.announce(question, [&] { startClock(); })) startClock();

#include "services/Speech.h"

#include <QString>
#include <functional>

namespace lumora {

class ReadAloud {
public:
    explicit ReadAloud(Speech* speech = nullptr);
    ReadAloud(const ReadAloud&) = delete;
    ReadAloud& operator=(const ReadAloud&) = delete;

    // The speech service, once it has been made (after start-up).
    void setSpeech(Speech* speech);
    // Called once, the first time speech is wanted: the switch is turned
    // on, F5 is pressed, or wantSpeech() is called. Until then the service
    // is not reached at all; a program that never speaks holds no speech
    // thread.
    void setStarter(std::function<void()> start) { m_starter = std::move(start); }
    // Speech is wanted now (the settings dialog shows whether it works).
    void wantSpeech();

    // The teacher's switch, "Czytaj na głos" (Czytaj=1 in Lumo.ini).
    void setSwitch(bool on);
    bool switchOn() const { return m_switch; }
    // A screen reader already speaks: nothing is read on its own then.
    void setScreenReader(bool running);
    bool screenReader() const { return m_screenReader; }

    SpeechState speechState() const;
    // The service can read (F5 works).
    bool canRead() const { return speechState() == SpeechState::Ready; }
    // Texts are read as they appear.
    bool readsAloud() const { return m_switch && !m_screenReader && canRead(); }
    // Why the switch can't take effect now, in a few Polish words; empty
    // when it can.
    QString unavailableReason() const;
    // Called when the service's state or the screen reader changes.
    void setChangeHandler(std::function<void()> changed) { m_changed = std::move(changed); }

    // A text that appears on the screen. Read at once when readsAloud():
    // then true is returned and `ended` runs once when the reading ends
    // (finished, failed, or stopped with Escape), but not when a later text
    // replaces it or the activity is left. Otherwise nothing is read, false
    // is returned and `ended` never runs. Either way F5 reads it again.
    bool announce(const QString& text, std::function<void()> ended = {});
    // A text F5 reads, not read now (long texts, prompts).
    void setAgainText(const QString& text);
    const QString& againText() const { return m_again; }
    // F5: reads the last text again from the start. When the reading it
    // repeats had not ended yet, its `ended` waits for the new reading.
    // Pressed while the service is still being reached, the text is read
    // as soon as it answers.
    void readAgain();
    // Escape: stops the reading; false when nothing was being read.
    bool stop();
    bool reading() const { return m_reading; }
    // The activity is left: stops reading, forgets its texts and handlers.
    void clear();

    // Words written in capitals ("NIESTETY, BŁĘDNIE", "LEW") in small
    // letters but the first of a run, so that a voice reads them as words
    // rather than letter by letter. Roman numerals ("XX wieku") and
    // abbreviations with no vowel ("HMS") stay as written.
    static QString speakable(const QString& text);

private:
    void sayNow(const QString& text);
    void readingEnded(unsigned generation);
    void stateChanged();

    Speech* m_speech = nullptr;
    bool m_switch = false;
    bool m_screenReader = false;
    QString m_again;
    std::function<void()> m_ended;
    std::function<void()> m_changed;
    std::function<void()> m_starter;
    bool m_readWhenReady = false;
    bool m_reading = false;
    unsigned m_generation = 0;
};

} // namespace lumora
