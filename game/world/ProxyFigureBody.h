#pragma once
// A figure's body in the scene: a pooled FigureProxy, reached through a handle that reads
// null once the object is gone.
#include "engine/scene/Handle.h"
#include "world/FigureProxy.h"
#include "world/journey/FigureBody.h"

class ProxyFigureBody : public FigureBody {
  public:
    ProxyFigureBody(FigureProxy* proxy, bool female);
    void SetFigure(CustomerFigure* figure) override;

    bool Alive() const override;
    glm::vec3 Position() const override;
    glm::vec3 Velocity() const override;
    glm::vec3 ReachablePoint(const glm::vec3& target) const override;
    // Negative when there is no body or agent, so test for that before comparing it with an
    // arrival distance.
    float RemainingDistance() const override;
    bool SetDestination(const glm::vec3& target) override;
    bool AgentActive() const override;
    void EnableAgent(bool enabled) override;
    void Stop() override;
    void Warp(const glm::vec3& position) override;
    void SetRotation(const glm::quat& rotation) override;
    void SetCrowdMode(bool walking) override;
    void SetSpeedMul(float mul) override;
    void SetBool(std::string_view name, bool value) override;
    bool GetBool(std::string_view name) const override;
    void SetInt(std::string_view name, int value) override;
    float AdmireSeconds() const override;
    void ShowBar(bool show) override;
    void SetBar(float fill) override;
    void Spawned(bool isVip) override;
    void WearWedding(int standIndex) override;
    void ShowVoile(bool show) override;
    void ShowFace(FaceType type) override;
    void SetVisible(bool visible) override;
    void Recycle() override;

    FigureProxy* proxy() const;

  private:
    eng::Handle<FigureProxy> m_proxy;
    // Kept from construction because the proxy is told the sex only later, in SetFigure.
    bool m_female;
};
