/*
 * Drives a particle system through engine time and checks how many particles live at chosen
 * moments. The fixture resets the engine around each test and moves the clock in steps of 0.01 s,
 * without running frames. Counts and instances are asked for at an explicit time, so a test
 * advances the clock first and then passes Now().
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

class Particles : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        ps = Engine::Get().GetScene().CreateObject("FX")->AddComponent<ParticleSystem>();
    }
    void TearDown() override { Engine::Reset(); }
    void Advance(double s) {
        auto& t = Engine::Get().Time();
        // Adding 0.5 rounds to the nearest step; a product such as 28.999999 would otherwise be
        // cut to 28.
        const int steps = static_cast<int>(s * 100 + 0.5);
        for (int i = 0; i < steps; ++i)
            t.Advance(0.01);
    }
    double Now() { return Engine::Get().Time().time; }
    ParticleSystem* ps = nullptr;
};

}  // namespace

TEST_F(Particles, EveryPresetPlaysAndEnds) {
    for (const char* name : {"flash", "smoke", "sparkles", "burst"}) {
        SCOPED_TRACE(name);
        ParticleSettings s;
        ASSERT_TRUE(ParticleSettings::Preset(name, s));
        ps->Clear();
        ps->SetSettings(s);
        EXPECT_EQ(ps->AliveCount(Now()), 0u);
        ps->Play();
        Advance(0.1);
        EXPECT_GT(ps->AliveCount(Now()), 0u);
        EXPECT_TRUE(ps->isPlaying());
        // A looping preset must still emit after 30 s and needs Stop before the end check below;
        // the others run out by themselves.
        if (s.loop) {
            Advance(30);
            EXPECT_GT(ps->AliveCount(Now()), 0u);
            ps->Stop();
        }
        // Even a particle born at the very end of the duration has outlived its longest lifetime
        // by then.
        Advance(s.duration + s.lifetimeMax + 0.1);
        EXPECT_EQ(ps->AliveCount(Now()), 0u);
        EXPECT_FALSE(ps->isPlaying());
    }
    ParticleSettings unknown;
    EXPECT_FALSE(ParticleSettings::Preset("fireworks", unknown));
}

TEST_F(Particles, BurstCountsAndStopKeepsTheLivingOnes) {
    ParticleSettings s;
    s.burst = 12;
    s.rate = 10;
    s.duration = 2;
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    ps->SetSettings(s);
    ps->Play();
    Advance(0.05);
    EXPECT_EQ(ps->AliveCount(Now()), 13u);  // the burst and the first timed one
    Advance(0.5);
    const size_t before = ps->AliveCount(Now());
    EXPECT_EQ(before, 12u + 6u);
    ps->Stop();
    Advance(0.3);
    EXPECT_EQ(ps->AliveCount(Now()), before);  // none added, none of them old enough to go
    // At 1.15 s the burst and the timed ones of 0 and 0.1 s are past their 1 s life, which leaves
    // those of 0.2, 0.3, 0.4 and 0.5 s.
    Advance(0.3);
    EXPECT_EQ(ps->AliveCount(Now()), 4u);  // only the timed ones born after 0.1 s are left
    ps->Clear();
    EXPECT_EQ(ps->AliveCount(Now()), 0u);
}

TEST_F(Particles, SameSeedSameLooksAndTheCapHolds) {
    ParticleSettings s;
    ParticleSettings::Preset("burst", s);
    auto* other = Engine::Get().GetScene().CreateObject("FX2")->AddComponent<ParticleSystem>();
    ps->SetSettings(s);
    other->SetSettings(s);
    ps->Play();
    other->Play();
    Advance(0.3);
    std::vector<ParticleInstance> a, b;
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0));
    ps->Collect(Now(), at, a);
    other->Collect(Now(), at, b);
    ASSERT_EQ(a.size(), 40u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].position, b[i].position);
    // Nothing is played again: the same moment collected with another seed must give other
    // positions.
    other->SetSeed(7);
    b.clear();
    other->Collect(Now(), at, b);
    EXPECT_NE(a[0].position, b[0].position);
    // Thrown upwards from x = 2 inside the cone.
    for (const ParticleInstance& p : a)
        EXPECT_GT(p.position.y, 0.0f);

    // A lower cap applies to the running effect at once, from 40 down to 5.
    s.maxParticles = 5;
    ps->SetSettings(s);
    EXPECT_EQ(ps->AliveCount(Now()), 5u);
}
