// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace lumora {

// The program's one random generator. Activities re-seed it from the clock
// before they draw; tests construct it with Seeding::Fixed so that re-seeding
// keeps the sequence reproducible.
//
//   Random rng(Random::Seeding::Fixed, 42);
//   int slot = rng.random(3); // 0..2
class Random {
public:
    enum class Seeding { FromClock, Fixed };

    explicit Random(Seeding seeding = Seeding::FromClock, std::uint32_t seed = 1);

    // Re-seeds from the clock; a no-op for a fixed generator.
    void reseed();
    // A whole number drawn uniformly from 0 to n - 1 (0 when n <= 0).
    int random(int n);

private:
    Seeding m_seeding;
    std::mt19937 m_engine;
};

} // namespace lumora
