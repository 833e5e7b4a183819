// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ReadAloud.h"

#include <algorithm>
#include <utility>

namespace lumora {

ReadAloud::ReadAloud(Speech* speech)
{
    setSpeech(speech);
}

void ReadAloud::setSpeech(Speech* speech)
{
    if (m_speech)
        m_speech->setStateHandler({});
    m_speech = speech;
    if (m_speech)
        m_speech->setStateHandler([this] { stateChanged(); });
    stateChanged();
}

SpeechState ReadAloud::speechState() const
{
    return m_speech ? m_speech->state() : SpeechState::Starting;
}

void ReadAloud::wantSpeech()
{
    if (auto start = std::exchange(m_starter, {}))
        start();
}

void ReadAloud::setSwitch(bool on)
{
    m_switch = on;
    if (on)
        wantSpeech();
}

void ReadAloud::setScreenReader(bool running)
{
    if (running == m_screenReader)
        return;
    m_screenReader = running;
    // A screen reader that starts takes over: our voice falls silent.
    if (running && m_reading)
        stop();
    if (m_changed)
        m_changed();
}

void ReadAloud::stateChanged()
{
    // F5 pressed while the service was being reached: read now.
    if (m_readWhenReady && speechState() != SpeechState::Starting) {
        m_readWhenReady = false;
        readAgain();
    }
    // A service that went away ends the reading it had: nothing may wait
    // for it.
    if (m_reading && !canRead()) {
        m_reading = false;
        ++m_generation;
        if (auto ended = std::exchange(m_ended, {}))
            ended();
    }
    if (m_changed)
        m_changed();
}

QString ReadAloud::unavailableReason() const
{
    if (m_screenReader)
        return QStringLiteral("Działa czytnik ekranu, który już czyta.");
    switch (speechState()) {
    case SpeechState::Ready:
        return {};
    case SpeechState::Starting:
        return QStringLiteral("Trwa łączenie z usługą mowy…");
    case SpeechState::NoService:
        return QStringLiteral("Brak usługi mowy (speech-dispatcher).");
    case SpeechState::NoPolishVoice:
        return QStringLiteral("Usługa mowy nie ma polskiego głosu.");
    case SpeechState::NotResponding:
        return QStringLiteral("Usługa mowy nie odpowiada.");
    }
    return {};
}

bool ReadAloud::announce(const QString& text, std::function<void()> ended)
{
    m_again = text;
    m_ended = {};
    if (!readsAloud() || text.trimmed().isEmpty()) {
        // A reading of an earlier text stops: it no longer matches the screen.
        if (m_reading)
            stop();
        return false;
    }
    m_ended = std::move(ended);
    sayNow(text);
    return true;
}

void ReadAloud::setAgainText(const QString& text)
{
    m_again = text;
}

void ReadAloud::readAgain()
{
    wantSpeech();
    if (speechState() == SpeechState::Starting) {
        m_readWhenReady = true;
        return;
    }
    if (!canRead() || m_again.trimmed().isEmpty())
        return;
    // A pending `ended` stays: it belongs to this same text.
    if (!m_reading)
        m_ended = {};
    sayNow(m_again);
}

bool ReadAloud::stop()
{
    m_readWhenReady = false;
    const bool was = m_reading;
    m_reading = false;
    ++m_generation;
    if (m_speech && was)
        m_speech->stop();
    // The pupil ended the reading: what waited for its end goes on now.
    if (auto ended = std::exchange(m_ended, {}))
        ended();
    return was;
}

void ReadAloud::clear()
{
    m_readWhenReady = false;
    m_ended = {};
    m_again.clear();
    if (m_reading) {
        m_reading = false;
        ++m_generation;
        if (m_speech)
            m_speech->stop();
    }
}

void ReadAloud::sayNow(const QString& text)
{
    m_reading = true;
    const unsigned generation = ++m_generation;
    m_speech->say(speakable(text), [this, generation](SpeechEnd) { readingEnded(generation); });
}

void ReadAloud::readingEnded(unsigned generation)
{
    if (generation != m_generation || !m_reading)
        return;
    m_reading = false;
    if (auto ended = std::exchange(m_ended, {}))
        ended();
}

namespace {

// A Roman numeral in its usual form ("XX", "XIX", "MCMXC").
bool isRomanNumeral(QStringView word)
{
    static const char* const units[] = { "", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" };
    static const char* const tens[] = { "", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC" };
    static const char* const hundreds[] = { "", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM" };
    qsizetype at = 0;
    while (at < word.size() && word[at] == u'M' && at < 3)
        ++at;
    for (const auto* digits : { hundreds, tens, units }) {
        // The longest form that fits: "VIII" before "V".
        qsizetype best = 0;
        for (int d = 1; d < 10; ++d)
            if (const QLatin1String form(digits[d]); form.size() > best && word.sliced(at).startsWith(form))
                best = form.size();
        at += best;
    }
    return at == word.size() && !word.isEmpty();
}

// Capitals that are not a name written in capitals: a Roman numeral, or an
// abbreviation with no vowel to be read as a word ("HMS"). A voice reads
// these right as they stand.
bool keptAsWritten(QStringView word)
{
    if (isRomanNumeral(word))
        return true;
    static const QString vowels = QStringLiteral("AĄEĘIOÓUY");
    return std::none_of(word.begin(), word.end(), [](QChar c) { return vowels.contains(c); });
}

} // namespace

QString ReadAloud::speakable(const QString& text)
{
    QString out = text;
    qsizetype i = 0;
    const qsizetype n = out.size();
    // Within a run of such words only the first keeps its capital:
    // "NIESTETY, BŁĘDNIE" reads as "Niestety, błędnie".
    bool inRun = false;
    while (i < n) {
        if (!out[i].isLetter()) {
            if (!out[i].isSpace() && out[i] != u',' && out[i] != u'-')
                inRun = false;
            ++i;
            continue;
        }
        qsizetype end = i;
        bool allCapitals = true;
        while (end < n && out[end].isLetter()) {
            allCapitals = allCapitals && out[end].isUpper();
            ++end;
        }
        if (allCapitals && end - i > 1 && !keptAsWritten(QStringView(out).sliced(i, end - i))) {
            for (qsizetype k = inRun ? i : i + 1; k < end; ++k)
                out[k] = out[k].toLower();
            inRun = true;
        } else {
            inRun = false;
        }
        i = end;
    }
    return out;
}

} // namespace lumora
