#pragma once
// One step (tier) row of the detail window's tree (template "ui/Prefab/ResearchStepView", on
// whose root it sits): the step's number and one cell per research of the step.
#include <functional>
#include <vector>

#include "engine/scene/BoundChild.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class Text;
}
class ResearchInfo;
class ResearchInfoView;

class ResearchStepView : public eng::Component {
  public:
    static constexpr const char* kTemplate = "ResearchStepView";
    static constexpr eng::BoundChild kChildren[] = {{"num/txt", "Text"}};
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    void Setup(std::function<void(ResearchInfoView&)> onCell);
    // Cells are reused in order; surplus ones are hidden. An empty list leaves an empty row.
    void SetData(int step, std::vector<ResearchInfo*> list);
    void Refresh();
    // The shown cell of that research, or nullptr.
    ResearchInfoView* CellOf(int index) const;

    int step = 0;
    std::vector<ResearchInfo*> infoList;
    std::vector<ResearchInfoView*> cells;

  private:
    std::function<void(ResearchInfoView&)> m_onCell;
    eng::ui::Text* m_num = nullptr;
};
