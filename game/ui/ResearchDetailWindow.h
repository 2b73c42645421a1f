#pragma once
// One research group's tree: a row per step with its researches, links from each research to
// its prerequisites, and the panel of the selected research with its research or skip button.
// Decisions: ResearchWindowRules.
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/MaskItemView.h"

class ResearchAreaGroup;
class ResearchInfo;
class ResearchInfoView;
class ResearchLinkProxy;
class ResearchStepView;

namespace eng::ui {
class ScrollRect;
}

class ResearchDetailWindow : public BaseWindowWrapper<ResearchDetailWindow> {
  public:
    static constexpr const char* kName = "ResearchDetailWindow";
    static constexpr float kTreePadding = 30.0f;
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/Title/txtTitle", "Text"},
        {"Root/btnClose", "Button"},
        {"Root/Tree", "ScrollRect"},
        {"Root/Tree/Viewport/Content", "RectTransform"},
        {"Root/Tree/Viewport/Content/Links", "RectTransform"},
        {"Root/txtHint", "Text"},
        {"Root/Detail", ""},
        {"Root/Detail/icon", "Image"},
        {"Root/Detail/txtTitle", "Text"},
        {"Root/Detail/txtDesc", "Text"},
        {"Root/Detail/btnResearch", "Button"},
        {"Root/Detail/btnResearch/txtCost", "Text"},
        {"Root/Detail/txtLocked", "Text"},
        {"Root/Detail/Time", ""},
        {"Root/Detail/Time/fill", "Image"},
        {"Root/Detail/Time/txtTime", "Text"},
        {"Root/Detail/btnSkip", "Button"},
        {"Root/Detail/btnSkip/txtCost", "Text"},
        {"Root/Detail/finished", ""},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Shows the tree of areaGroup; info, when it has a cell there, is selected.
    static void SetData(ResearchAreaGroup* areaGroup, ResearchInfo* info);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;

    void RefreshRows();
    void DrawLinks();
    void HideLinks();
    void Select(ResearchInfoView* cell);
    // The selected research's panel, from the model as it is now.
    void RefreshDetail();
    // The shown cell of a research, found by its step and index; nullptr when it has none.
    ResearchInfoView* CellOf(const ResearchInfo& info) const;
    // Where a row's centre is in the tree's content.
    static float RowY(int step);

    void OnResearchTime(const Payload&);
    void OnResearchUnlock(const Payload&);
    void OnResearchStart(const Payload&);
    void OnLangChange(const Payload&);

    ResearchAreaGroup* areaGroup = nullptr;
    std::vector<ResearchStepView*> stepViews;
    std::vector<ResearchLinkProxy*> linkList;
    ResearchInfoView* curSelectCell = nullptr;
    ResearchInfoView* preSelectCell = nullptr;
    ResearchInfo* curInfo = nullptr;
    bool hasLink = false;

  private:
    ResearchLinkProxy* FreeLink();
    void OnResearch();
    void OnSkip();

    LangProxy* m_title = nullptr;
    eng::ui::ScrollRect* m_tree = nullptr;
    eng::GameObject* m_content = nullptr;
    eng::GameObject* m_links = nullptr;
    eng::GameObject* m_hint = nullptr;
    eng::GameObject* m_detail = nullptr;
    eng::ui::Image* m_icon = nullptr;
    LangProxy* m_detailTitle = nullptr;
    LangProxy* m_desc = nullptr;
    eng::ui::Button* m_research = nullptr;
    eng::ui::Text* m_researchCost = nullptr;
    eng::GameObject* m_locked = nullptr;
    eng::GameObject* m_time = nullptr;
    eng::ui::Image* m_fill = nullptr;
    eng::ui::Text* m_timeText = nullptr;
    eng::ui::Button* m_skip = nullptr;
    eng::ui::Text* m_skipCost = nullptr;
    eng::GameObject* m_finished = nullptr;
};
