/*
 * Builds a research tree for each shop id and drives the timers of the current shop. Init
 * validates the table, creates the groups and then initialises them; m_Update afterwards polls
 * only the current shop. Researches elsewhere lose nothing, because their progress follows saved
 * start times and is settled at the next refresh or check.
 */
#include "research/ResearchMgr.h"

#include <algorithm>
#include <unordered_set>

#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefFactory.h"
#include "refdata/RefResearch.h"

void ResearchMgr::CheckTable() {
    // All indexes are gathered first, so a condition may name a row further down the table.
    std::unordered_set<int> rows;
    for (const auto& [key, row] : RefResearch::cacheMap())
        rows.insert(row->Index);
    for (const auto& [key, row] : RefResearch::cacheMap()) {
        const std::string& text = row->Conditions;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(',', start), text.size());
            std::string piece = text.substr(start, end - start);
            // Cuts blanks at both ends: " 12 " has b = 1 and its last digit at 2, so two
            // characters remain. A piece of blanks only becomes empty and is accepted.
            const size_t b = piece.find_first_not_of(" \t");
            piece = b == std::string::npos ? std::string()
                                           : piece.substr(b, piece.find_last_not_of(" \t") - b + 1);
            int index = 0;
            if (piece.empty()) {
                // An empty condition list means none, like "0".
            } else if (!Util::ParseInt(piece, index))
                eng::Log::Error("research {}: condition \"{}\" is not a number, ignored",
                                row->Index, piece);
            else if (index != 0 && !rows.count(index))
                eng::Log::Error("research {}: condition {} has no row, ignored", row->Index, index);
            start = end + 1;
        }
    }
}

void ResearchMgr::Init() {
    CheckTable();
    groupDic.clear();
    // Enough groups for every shop, even when the shop table lists more than the usual 30.
    int count = kMinGroupCount;
    // Relies on the last shop row having the highest Index: 34 gives 34 groups, 12 still gives 30.
    if (const RefFactory* last = RefFactory::cacheMap().Back())
        count = std::max(count, last->Index);
    for (int id = 1; id <= count; ++id)
        groupDic[id] = std::make_unique<ResearchGroup>(id);
    // Runs after all groups are stored, because Init may complete a research and send a message
    // whose listener looks up a group.
    for (auto& [id, g] : groupDic)
        g->Init();
}

void ResearchMgr::m_Update(float deltaTime) {
    // Every running research of the current shop, whatever its area kind: with more than one
    // research slot several run at once.
    ResearchGroup* g = GetGroup(FactoryMgr::Instance().CurFactoryID());
    if (!g) return;
    // The state is tested again because an earlier CheckTime in this loop sends messages, and
    // their handlers may have finished a later research in the list.
    for (ResearchInfo* r : g->RunningResearches())
        if (r->state == ResearchState::Researching) r->CheckTime(deltaTime);
}

ResearchGroup* ResearchMgr::GetGroup(int worldID) const {
    auto it = groupDic.find(worldID);
    return it == groupDic.end() ? nullptr : it->second.get();
}

ResearchInfo* ResearchMgr::GetInfo(int worldID, int index) const {
    const ResearchGroup* g = GetGroup(worldID);
    return g ? g->GetInfo(index) : nullptr;
}

ResearchAreaGroup* ResearchMgr::GetCurFactoryResearchGroupWithAreaType(AreaType area,
                                                                       int factoryID) const {
    if (factoryID == -1) factoryID = FactoryMgr::Instance().CurFactoryID();
    const ResearchGroup* g = GetGroup(factoryID);
    return g ? g->GetAreaGroup(area) : nullptr;
}

// Within this class CanResearch changes only here, so call this before reading it. Two running
// researches with a ResearchCount of 2 make it false.
int ResearchMgr::GetResearchUseCount() {
    const ResearchGroup* g = GetGroup(FactoryMgr::Instance().CurFactoryID());
    const int n = g ? g->RunningCount() : 0;
    CanResearch = n < CurrencyMgr::Instance().ResearchCount();
    return n;
}
