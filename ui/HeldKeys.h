// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which keys are physically down, so that a key held down acts once. X11
// repeats a held key as a release and a press with the same time stamp,
// and Qt marks only some of those as repeats; a key that is down and is
// pressed again without a real release in between is a repeat as well.
// Keys that come without a time stamp (a screen reader's bridge hands them
// on without one) pair by when they arrived: a repeat's release and press
// come together, while no hand lifts and presses a key again so fast.
//
//   HeldKeys keys;
//   if (!keys.accept({ true, scanCode, timestamp, e->isAutoRepeat(), clock.elapsed() }))
//       return true; // swallowed: the key was already down

#include <QSet>
#include <QtGlobal>

namespace lumora::ui {

struct KeyStroke {
    bool press = true;
    // The key's identity: its scan code where the platform gives one, else
    // the key code (Shift may change the code between press and release).
    quint32 key = 0;
    quint64 timestamp = 0; // 0: unknown
    bool autoRepeat = false;
    // When the program received it, in milliseconds of a steady clock.
    qint64 arrivedMs = 0;
};

// The longest gap between a repeat's release and its press when the keys
// carry no time stamp: shorter than any hand, and than the 12 ms xdotool
// leaves between the keys it types.
inline constexpr qint64 kRepeatPairMs = 8;

class HeldKeys {
public:
    // False for a stroke that is only the key being held: swallow it.
    // Releases always pass (a repeat's release can't be told from the last
    // one until the next press arrives), except those marked as repeats.
    bool accept(const KeyStroke& k);
    // Forgets every key, as when the program loses the keyboard and the
    // releases go elsewhere.
    void clear();
    bool isDown(quint32 key) const { return m_down.contains(key); }

private:
    QSet<quint32> m_down;
    // The last release, for the press that may follow it at the same time.
    bool m_released = false;
    quint32 m_releasedKey = 0;
    quint64 m_releasedAt = 0;
    qint64 m_releasedArrival = 0;
};

} // namespace lumora::ui
