#pragma once
// Shows a scene or figure template through the game's camera rig (height 30, pitch 57 degrees,
// turned 55.6 degrees), with the shop dressed as a running studio: some areas open, one being
// built, the rest locked, and couples and staff placed at their spots in their poses.
//   --template Prefab/Factory/Factory_1 --view default|map|reception|dress|makeup|floor|garden|
//              dining|lounge|figures|closeup
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace eng {
class Animator;
class Camera;
class GameObject;
class Scene;
}  // namespace eng

class TemplateView {
  public:
    // False (logged) when the template cannot be loaded or the view is unknown.
    bool Build(eng::Scene& scene, const std::string& assetDir, const std::string& templateName,
               const std::string& view);
    void Animate(double t);
    eng::Camera* mainCamera() const { return m_camera; }

    static bool KnownView(const std::string& view);

  private:
    eng::GameObject* Spawn(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                           const glm::vec3& at, float yaw);
    eng::GameObject* Couple(eng::Scene& scene, const glm::vec3& at, float yaw, int dress, int suit,
                            bool wedding);
    void Showcase(eng::Scene& scene, eng::GameObject* shop);
    void Figures(eng::Scene& scene);
    void Look(eng::Scene& scene, const glm::vec3& ground, float zoom, float height = 30.0f);

    std::string m_dir;
    eng::Camera* m_camera = nullptr;
    std::vector<eng::Animator*> m_eyes;
    std::vector<eng::Animator*> m_cameras;
    std::vector<eng::GameObject*> m_walkers;
    std::vector<glm::vec3> m_walkFrom, m_walkTo;
    double m_nextBlink = 0.5;
    double m_nextShot = 0.2;
};
