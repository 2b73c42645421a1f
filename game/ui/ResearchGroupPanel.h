#pragma once
// One of the research window's two panels: the cards of built areas (with the dress group) or
// of areas not built yet. Cards are reused in order; a panel without cards hides.
#include <functional>
#include <vector>

namespace eng {
class GameObject;
}
class ResearchGroupView;

class ResearchGroupPanel {
  public:
    static constexpr float kHeaderHeight = 90.0f;
    static constexpr float kCardGap = 15.0f;

    explicit ResearchGroupPanel(bool _isUnlockArea) : isUnlockArea(_isUnlockArea) {}

    // root: the panel's object (its header on top); list: where the cards go.
    // changed: a card's content changed (the window lays out again).
    void Bind(eng::GameObject* root, eng::GameObject* list, std::function<void()> changed);
    void RefreshList();
    // Places the shown cards under each other; the panel's height.
    float Layout();
    // A second's tick of a research (built panel) or of a construction (the other panel).
    void OnResearchTime();
    void OnBuildTime();
    // On closing: the cards lose the models they showed.
    void Forget();
    bool Shown() const;

    const bool isUnlockArea;
    std::vector<ResearchGroupView*> cards;
    int shownCount = 0;
    ResearchGroupView* curResearchView = nullptr;
    ResearchGroupView* curBuildView = nullptr;

  private:
    ResearchGroupView* FirstShown(bool (*pick)(const ResearchGroupView&)) const;
    void Changed();

    eng::GameObject* m_root = nullptr;
    eng::GameObject* m_list = nullptr;
    std::function<void()> m_changed;
};
