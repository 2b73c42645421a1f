#pragma once
// Points every seam at the subsystem above that answers it (a slot a test double already holds
// is left to it). The boot wires once, before the
// first manager starts; tests that want the real answers call Wire() in their fresh world.
#include <memory>

#include "core/Singleton.h"

class SeamWiring : public Singleton<SeamWiring> {
  public:
    SeamWiring();
    ~SeamWiring() override;
    void Wire();

  private:
    struct Wired;
    std::unique_ptr<Wired> m_wired;
};
