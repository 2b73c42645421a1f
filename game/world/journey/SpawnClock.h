#pragma once
// The reception's spawn clock: a couple every spawnTime / spawnSpeed seconds of game time,
// held back half a second short of the period while the first-run tutorial has not reached
// the step that waits for the first couple.
class SpawnClock {
  public:
    enum class Result { None, Spawn, HeldBack };

    // boost multiplies the clock while the speed boost runs.
    Result Tick(float dt, float boost, bool holdBack);
    // 1 + the reception's advertising value.
    void SetSpawnSpeed(float s);
    float spawnSpeed() const { return m_spawnSpeed; }
    float curTime = 10.0f;
    float spawnTime = 10.0f;

  private:
    float m_spawnSpeed = 1.0f;
};
