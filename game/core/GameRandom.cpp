#include "core/GameRandom.h"

GameRandom::GameRandom() {
    Seed(std::random_device{}());
}

void GameRandom::Seed(uint64_t seed) {
    m_seed = seed;
    m_state.seed(seed);
    m_looks.seed(seed ^ 0x9E3779B97F4A7C15ull);
}
