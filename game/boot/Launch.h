#pragma once
// The boot component: created once by the host, starts the boot routine, runs the frame's
// steps and turns focus and quit into saves. It sits on top of every subsystem and calls each
// one directly, in the game's fixed order.
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/core/Routine.h"

class Launch : public SingletonComponent<Launch> {
  public:
    inline static const char* kVersion = "1.3.2";

    void Start();  // first frame: wires the seams and starts the boot routine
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
    void InitView();
    template <typename F>
    void Init(int number, const char* name, F&& init);

    bool m_started = false;
    std::vector<std::string> m_initOrder;
};
