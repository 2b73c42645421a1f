#pragma once
// Ready-made tweens on scene objects and plain values. Each is added to the engine's tween
// manager and returned so the caller can set ease, delay, callbacks or kill it.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class GameObject;

enum class PathType { Linear, CatmullRom };

// A series of tweens played one after another (Append) or together (Join), with gaps and
// callbacks. Children are driven by the sequence, not by the manager.
class Sequence : public Tween {
  public:
    Sequence() : Tween(0) {}
    Sequence& Append(TweenPtr t);
    Sequence& Join(TweenPtr t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> cb);

  protected:
    void Capture() override;
    void Apply(float eased) override;

  private:
    struct Item {
        float start;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> m_items;
    float m_lastStart = 0;
};

namespace tw {

TweenPtr To(std::function<float()> get, std::function<void(const float&)> set, float end,
            float duration);
TweenPtr To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
            glm::vec3 end, float duration);
TweenPtr To(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
            glm::vec4 end, float duration);
// Calls apply with the eased progress 0..1.
TweenPtr Progress(std::function<void(float)> apply, float duration);
// Waits, then calls back (a timer that tweens can kill by id).
TweenPtr DelayedCall(float seconds, std::function<void()> cb);

TweenPtr DOMove(GameObject* obj, glm::vec3 worldEnd, float duration);
TweenPtr DOLocalMove(GameObject* obj, glm::vec3 localEnd, float duration);
// Through the points in world space, starting from where the object is.
TweenPtr DOPath(GameObject* obj, std::vector<glm::vec3> points, float duration,
                PathType type = PathType::CatmullRom);
TweenPtr DOScale(GameObject* obj, glm::vec3 end, float duration);
TweenPtr DOScale(GameObject* obj, float end, float duration);
TweenPtr DORotate(GameObject* obj, glm::vec3 worldEuler, float duration);
TweenPtr DOLocalRotate(GameObject* obj, glm::vec3 localEuler, float duration);
// Shakes around the local position and settles back there.
TweenPtr DOShakePosition(GameObject* obj, float duration, glm::vec3 strength = {1, 1, 1},
                         int vibrato = 10, unsigned seed = 1);
TweenPtr DOShakeScale(GameObject* obj, float duration, float strength = 0.2f, int vibrato = 10);
TweenPtr DOPunchScale(GameObject* obj, glm::vec3 punch, float duration, int vibrato = 8);

std::shared_ptr<Sequence> NewSequence();

// Kills every tween on the object (as DOKill does).
int Kill(const GameObject* obj, bool complete = false);

// Point on a path at t in 0..1 (shared by DOPath and views that preview a path).
glm::vec3 PathPoint(const std::vector<glm::vec3>& pts, float t, PathType type);

}  // namespace tw
}  // namespace eng
