#pragma once
// The boot component: created once by the host, starts the boot routine, ticks the game each
// frame and turns focus and quit into saves.
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/core/Routine.h"

class Launch : public SingletonComponent<Launch> {
  public:
    inline static const char* kVersion = "1.3.2";

    void Start();  // first frame: the boot routine
    void Update(float dt);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    bool isInit = false;
    // Names of the manager steps in the order InitLogic ran them.
    const std::vector<std::string>& InitOrder() const { return m_initOrder; }

  protected:
    void CreationStep() override;

  private:
    eng::Routine InitClient();
    void InitLogic();
    void Step(int number, const std::string& name, const std::function<void()>& init);

    bool m_started = false;
    std::vector<std::string> m_initOrder;
};
