#pragma once
// A receptionist's body in the scene: a pooled WaiterProxy behind a handle that reads null
// once the object is gone.
#include "engine/scene/Handle.h"
#include "world/WaiterProxy.h"
#include "world/journey/WaiterBody.h"

class ProxyWaiterBody : public WaiterBody {
  public:
    explicit ProxyWaiterBody(WaiterProxy* proxy);
    bool Alive() const override { return static_cast<bool>(m_proxy); }
    glm::vec3 Position() const override;
    void SetIdle(bool idle) override;
    void ShowBar(bool show) override;
    void SetBar(float fill) override;
    void Recycle() override;
    WaiterProxy* proxy() const { return m_proxy.Get(); }

  private:
    eng::Handle<WaiterProxy> m_proxy;
};
