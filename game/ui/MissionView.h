#pragma once
// One row of the mission window: the mission's text, reward, progress and its buttons.
#include <functional>

#include "engine/scene/GameObject.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui
class LangProxy;
class MissionInfo;

class MissionView {
  public:
    // collect/go: what the row's buttons ask of the window.
    MissionView(eng::GameObject* item, std::function<void(MissionView&)> collect,
                std::function<void(MissionView&)> go);

    void SetData(MissionInfo* info);
    void Refresh();
    glm::vec3 CompleteButtonPos() const;

    eng::GameObject* ItemGO = nullptr;
    MissionInfo* info = nullptr;
    eng::GameObject* btnComplete = nullptr;
    eng::GameObject* btnGo = nullptr;

  private:
    LangProxy* m_desc = nullptr;
    eng::ui::Image* m_rewardIcon = nullptr;
    eng::ui::Text* m_reward = nullptr;
    eng::ui::Text* m_condition = nullptr;
    eng::GameObject* m_finish = nullptr;
};
