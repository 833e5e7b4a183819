// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Random.h"

#include <chrono>

namespace lumora {

Random::Random(Seeding seeding, std::uint32_t seed)
    : m_seeding(seeding)
    , m_engine(seed)
{
    reseed();
}

void Random::reseed()
{
    if (m_seeding == Seeding::Fixed)
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count()
        ^ std::chrono::system_clock::now().time_since_epoch().count();
    m_engine.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int Random::random(int n)
{
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(m_engine);
}

} // namespace lumora
