#pragma once
// What a figure's journey asks of its body in the scene: walking on the navigation surface,
// animator parameters, placement and the looks. The scene's FigureProxy is one; tests use
// a body that walks in straight lines.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

#include "world/FaceType.h"

class CustomerFigure;

class FigureBody {
  public:
    virtual ~FigureBody() = default;

    // The figure whose events (the end of the admiring clip) this body reports to.
    virtual void SetFigure(CustomerFigure* figure) = 0;

    // false once the scene object behind it is gone; every other call is then ignored.
    virtual bool Alive() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 Velocity() const = 0;
    // The point of the walkable surface nearest to target: where a walk there really ends.
    virtual glm::vec3 ReachablePoint(const glm::vec3& target) const = 0;
    // Distance left along the current path (a detour counts); negative when unknown.
    virtual float RemainingDistance() const = 0;

    // Starts walking; false when the agent is not in the crowd yet (disabled or inactive).
    virtual bool SetDestination(const glm::vec3& target) = 0;
    virtual bool AgentActive() const = 0;
    virtual void EnableAgent(bool enabled) = 0;
    // Clear the path and the velocity.
    virtual void Stop() = 0;
    // Place exactly at a point (the agent too when it is enabled).
    virtual void Warp(const glm::vec3& position) = 0;
    virtual void SetRotation(const glm::quat& rotation) = 0;
    // Walking between rooms (avoid the others) or standing, queuing and sitting (keep place).
    virtual void SetCrowdMode(bool walking) = 0;
    // The agent's speed: its own speed times mul.
    virtual void SetSpeedMul(float mul) = 0;

    virtual void SetBool(std::string_view name, bool value) = 0;
    virtual bool GetBool(std::string_view name) const = 0;
    virtual void SetInt(std::string_view name, int value) = 0;
    // Seconds of the admiring clip at the animator's speed, for the wait on its event.
    virtual float AdmireSeconds() const = 0;

    virtual void ShowBar(bool show) = 0;
    virtual void SetBar(float fill) = 0;

    // A fresh look (hair, head, everyday outfit), shown, animator reset, the VIP mark.
    virtual void Spawned(bool isVip) = 0;
    // The wedding outfit of the stand, the arm piece on the bride, the smoke.
    virtual void WearWedding(int standIndex) = 0;
    virtual void ShowVoile(bool show) = 0;
    virtual void ShowFace(FaceType type) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Back to the pool; the body is not used again.
    virtual void Recycle() = 0;
};
