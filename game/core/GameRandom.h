#pragma once
// Two random streams: one for what changes game state (seedable, so a run can be replayed),
// one for looks only (outfits, faces), so cosmetic draws never shift the state stream.
#include <cstdint>
#include <random>

#include "core/Singleton.h"

enum class RandomStream { State, Looks };

class GameRandom : public Singleton<GameRandom> {
  public:
    GameRandom();
    void Seed(uint64_t seed);  // both streams, from one seed
    std::mt19937_64& Stream(RandomStream s) { return s == RandomStream::State ? m_state : m_looks; }
    uint64_t SeedValue() const { return m_seed; }

    // The game's own draws on a stream. The standard library's distributions give different
    // numbers with different library implementations; these depend only on the engine's
    // output, so a seeded run replays the same wherever it was built.
    // Uniform in [0, n); 0 for n == 0.
    uint64_t Below(RandomStream s, uint64_t n);
    // Uniform in [0, 1), in steps of 2^-24.
    float Unit(RandomStream s);

  private:
    uint64_t m_seed = 0;
    std::mt19937_64 m_state;
    std::mt19937_64 m_looks;
};
