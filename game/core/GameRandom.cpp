/*
 * Seeds two independent engines from one number and draws integers and floats straight from their
 * raw output.
 */
#include "core/GameRandom.h"

GameRandom::GameRandom() {
    Seed(std::random_device{}());
}

void GameRandom::Seed(uint64_t seed) {
    m_seed = seed;
    m_state.seed(seed);
    // The changed seed keeps the two streams from producing the same sequence.
    m_looks.seed(seed ^ 0x9E3779B97F4A7C15ull);
}

uint64_t GameRandom::Below(RandomStream s, uint64_t n) {
    if (n == 0) return 0;
    // With n = 10, UINT64_MAX % 10 is 5, so draws from UINT64_MAX - 5 up are redrawn and each
    // remainder stays equally likely.
    auto& g = Stream(s);
    // Rejects the top sliver that would favour small results.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x = g();
    while (x >= limit)
        x = g();
    return x % n;
}

float GameRandom::Unit(RandomStream s) {
    // The shift keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
    return static_cast<float>(Stream(s)() >> 40) * (1.0f / 16777216.0f);
}
