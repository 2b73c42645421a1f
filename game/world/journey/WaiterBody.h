#pragma once
// What a receptionist's service asks of its figure: the idle pose and the progress bar.
#include <glm/glm.hpp>

class WaiterBody {
  public:
    virtual ~WaiterBody() = default;
    virtual bool Alive() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual void SetIdle(bool idle) = 0;
    virtual void ShowBar(bool show) = 0;
    virtual void SetBar(float fill) = 0;
    virtual void Recycle() = 0;
};
