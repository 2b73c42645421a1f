#pragma once
// The busy window: a build or rank-up asked for while every builder works, or a research
// while one runs. It shows the job in the way and lets diamonds finish it.
#include "ui/BaseWindowWrapper.h"

class BaseAreaInfo;
class ResearchInfo;

class WorkingTipWindow : public BaseWindowWrapper<WorkingTipWindow> {
  public:
    static constexpr const char* kName = "WorkingTipWindow";
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/icon", "Image"},       {"Root/ribbon/txtTitle", "Text"},
        {"Root/txtDesc", "Text"},     {"Root/txtTime", "Text"},
        {"Root/txtTip", "Text"},      {"Root/Bar/fill", "Image"},
        {"Root/btnFinish", "Button"}, {"Root/btnFinish/face/txtCost", "Text"},
        {"Root/btnClose", "Button"},
    };
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    bool isWorker = true;
    BaseAreaInfo* areaInfo = nullptr;
    ResearchInfo* researchInfo = nullptr;

    // true: a builder is busy (the current shop's construction), false: a researcher.
    static void SetData(bool _isWorker);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnPreClose() override;
    void RefreshTime();

    void OnTimeChange(const Payload&);
    void OnJobDone(const Payload&);

  private:
    void OnFinish();

    eng::ui::Image* m_icon = nullptr;
    LangProxy* m_title = nullptr;
    LangProxy* m_desc = nullptr;
    eng::ui::Text* m_time = nullptr;
    LangProxy* m_tip = nullptr;
    eng::ui::Image* m_fill = nullptr;
    eng::ui::Text* m_cost = nullptr;
};
