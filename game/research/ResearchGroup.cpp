#include "research/ResearchGroup.h"

#include "refdata/RefResearch.h"

namespace {
// One group per area kind in this order; Wedding and BusinessSuit fold into Dress.
constexpr AreaType kGroupAreas[] = {
    AreaType::Reception, AreaType::Dress,      AreaType::PhotoStudio,        AreaType::MakeUpRoom,
    AreaType::RestRoom,  AreaType::DiningRoom, AreaType::OutdoorPhotoStudio, AreaType::Vault};
}  // namespace

AreaType ResearchGroup::GroupAreaOf(AreaType area) {
    if (area == AreaType::Wedding || area == AreaType::BusinessSuit) return AreaType::Dress;
    return area;
}

ResearchGroup::ResearchGroup(int factoryID) : FactoryID(factoryID) {
    // The groups must exist before the rows are spread. FactoryID is already set here, and each
    // ResearchInfo needs it at construction to build its save keys.
    for (AreaType a : kGroupAreas)
        areaDic[a] = std::make_unique<ResearchAreaGroup>(a, this);
    for (const auto& [key, row] : RefResearch::cacheMap()) {
        ResearchAreaGroup* g = GetAreaGroup(row->AreaType);
        // A row whose area kind has no group is left out, so GetInfo returns null for its index.
        if (!g) continue;
        m_byIndex[row->Index] = g->Add(row.get());
    }
}

void ResearchGroup::Init() {
    for (AreaType a : kGroupAreas)
        areaDic[a]->Init();
    // A second pass is needed because the first may complete researches whose time ran out, after
    // their dependants in earlier groups were already judged locked.
    RefreshState();
}

void ResearchGroup::RefreshState() {
    for (AreaType a : kGroupAreas)
        areaDic[a]->RefreshState();
}

ResearchAreaGroup* ResearchGroup::GetAreaGroup(AreaType area) const {
    auto it = areaDic.find(GroupAreaOf(area));
    return it == areaDic.end() ? nullptr : it->second.get();
}

ResearchInfo* ResearchGroup::GetInfo(int index) const {
    auto it = m_byIndex.find(index);
    return it == m_byIndex.end() ? nullptr : it->second;
}

void ResearchGroup::RefreshArea(AreaType area) {
    if (ResearchAreaGroup* g = GetAreaGroup(area)) g->RefreshState();
}

// The first running research keeps the place until CleanResearch frees it; completed ones passed
// in are ignored.
void ResearchGroup::SetResearch(ResearchInfo* info) {
    if (!curResearch && info && info->state == ResearchState::Researching) curResearch = info;
}

void ResearchGroup::CleanResearch(const ResearchInfo* info) {
    if (curResearch == info) curResearch = nullptr;
}

// Returns a separate list, so callers may change states while walking it.
std::vector<ResearchInfo*> ResearchGroup::RunningResearches() const {
    std::vector<ResearchInfo*> out;
    for (auto& [a, g] : areaDic)
        g->ForEach([&out](ResearchInfo& r) {
            if (r.state == ResearchState::Researching) out.push_back(&r);
        });
    return out;
}

int ResearchGroup::RunningCount() const {
    int n = 0;
    for (auto& [a, g] : areaDic)
        g->ForEach([&n](const ResearchInfo& r) { n += r.state == ResearchState::Researching; });
    return n;
}
