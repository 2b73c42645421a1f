#include "world/CrowdDebugView.h"

#include <fmt/format.h>

#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "world/FigureProxy.h"
#include "world/ProxyFigureBody.h"
#include "world/journey/Couple.h"
#include "world/journey/ReceptionLogic.h"

namespace {
void Label(CustomerFigure& f, const Couple& g, bool on) {
    auto* body = dynamic_cast<ProxyFigureBody*>(f.body());
    FigureProxy* p = body ? body->proxy() : nullptr;
    if (!p) return;
    eng::GameObject* go = p->gameObject();
    eng::GameObject* label = go->Find("CrowdDebug");
    if (!on) {
        if (label) label->SetActive(false);
        return;
    }
    if (!label) {
        label = go->scene()->CreateObject("CrowdDebug", go);
        label->SetLocalPosition({0, 2.6f, 0});
        auto* l = label->AddComponent<eng::WorldLabel>();
        l->SetHeight(0.28f);
    }
    label->SetActive(true);
    if (auto* l = label->GetComponent<eng::WorldLabel>())
        l->SetText(fmt::format("{} / {}{}", EnumName(f.state()), EnumName(g.state()),
                               g.idleWithFreePlace > 0.0f
                                   ? fmt::format(" idle {:.0f}s", g.idleWithFreePlace)
                                   : std::string()));
}
}  // namespace

void CrowdDebugView::Refresh(ReceptionLogic& reception, bool on) {
    for (auto* list : {&reception.inTaskCustomerList, &reception.waitUseCustomerList})
        for (Couple* g : *list)
            if (g->HasFigures()) {
                const bool show = on && list == &reception.inTaskCustomerList;
                Label(g->Bride(), *g, show);
                Label(g->Groom(), *g, show);
            }
}
