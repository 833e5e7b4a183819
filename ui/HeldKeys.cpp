// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HeldKeys.h"

namespace lumora::ui {

bool HeldKeys::accept(const KeyStroke& k)
{
    const bool sameMoment = k.timestamp != 0 || m_releasedAt != 0
        ? m_releasedAt == k.timestamp
        : k.arrivedMs - m_releasedArrival <= kRepeatPairMs;
    const bool pairedWithRelease = m_released && m_releasedKey == k.key && sameMoment;
    m_released = false;
    if (!k.press) {
        if (k.autoRepeat)
            return false;
        m_down.remove(k.key);
        m_released = true;
        m_releasedKey = k.key;
        m_releasedAt = k.timestamp;
        m_releasedArrival = k.arrivedMs;
        return true;
    }
    if (k.autoRepeat || m_down.contains(k.key) || pairedWithRelease) {
        m_down.insert(k.key);
        return false;
    }
    m_down.insert(k.key);
    return true;
}

void HeldKeys::clear()
{
    m_down.clear();
    m_released = false;
}

} // namespace lumora::ui
