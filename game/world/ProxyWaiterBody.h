#pragma once
// A receptionist's body in the scene: a pooled WaiterProxy behind a reference that reads null
// once the object is gone.
#include "world/SceneRef.h"
#include "world/journey/WaiterBody.h"

class WaiterProxy;

class ProxyWaiterBody : public WaiterBody {
  public:
    explicit ProxyWaiterBody(WaiterProxy* proxy);
    bool Alive() const override { return static_cast<bool>(m_obj); }
    glm::vec3 Position() const override;
    void SetIdle(bool idle) override;
    void ShowBar(bool show) override;
    void SetBar(float fill) override;
    void Recycle() override;
    WaiterProxy* proxy() const { return m_obj ? m_proxy : nullptr; }

  private:
    WaiterProxy* m_proxy;
    SceneRef m_obj;
};
