#include "research/ResearchInfo.h"

#include <algorithm>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/Countdown.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/ShopScale.h"
#include "engine/base/Log.h"
#include "research/ResearchTree.h"

ResearchInfo::ResearchInfo(ResearchAreaGroup* owner, ResearchTree* tree, AreaType groupArea,
                           const RefResearch* row)
    : area(owner), refResearch(row), m_tree(tree), m_groupArea(groupArea) {
    m_isUnlock = LocalSave::GetBool(UnlockKey(), false);
    m_researchTime = LocalSave::GetLong(TimeKey(), 0);
}

int ResearchInfo::FactoryID() const {
    return m_tree ? m_tree->ShopID() : 0;
}

// Shop 2 and index 15 give "2_15_ResearchUnlock"; changing the format would orphan stored
// progress.
std::string ResearchInfo::UnlockKey() const {
    return std::to_string(FactoryID()) + "_" + std::to_string(refResearch->Index) +
           "_ResearchUnlock";
}

std::string ResearchInfo::TimeKey() const {
    return std::to_string(FactoryID()) + "_" + std::to_string(refResearch->Index) + "_ResearchTime";
}

void ResearchInfo::SetIsUnlock(bool value) {
    m_isUnlock = value;
    LocalSave::SetBool(UnlockKey(), value);
}

void ResearchInfo::SetResearchTime(int64_t value) {
    m_researchTime = value;
    LocalSave::SetLong(TimeKey(), value);
}

void ResearchInfo::CheckCondition() {
    conditionsList.clear();
    const std::string& text = refResearch->Conditions;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        int index = 0;
        // Unparsable pieces and rows that do not exist were reported once at start-up.
        if (Util::ParseInt(text.substr(start, end - start), index) && index != 0) {
            if (ResearchInfo* pre = m_tree ? m_tree->GetInfo(index) : nullptr) {
                conditionsList.push_back(pre);
                if (pre->refResearch->ResearchType == refResearch->ResearchType)
                    ConditionStep = pre->ConditionStep + 1;
            }
        }
        start = end + 1;
    }
}

// The unlock flag wins over the start time, and the start time over the prerequisites.
void ResearchInfo::RefrshState() {
    if (m_isUnlock) {
        state = ResearchState::ResearchComplete;
        return;
    }
    if (m_researchTime != 0) {
        if (GetTimeProgress() >= 1.0f)
            Unlock();  // ran out while the game was closed or its shop was not current
        else
            state = ResearchState::Researching;
        return;
    }
    // With no prerequisites all_of is true, so the research is open at once.
    const bool ready = std::all_of(conditionsList.begin(), conditionsList.end(),
                                   [](const ResearchInfo* c) { return c->IsUnlock(); });
    state = ready ? ResearchState::CanResearch : ResearchState::Lock;
}

// Besides returning the share done, it updates curTimeStamp, needTime and progress, which
// CheckTime and GetSkipCost read. The two early returns leave those fields as they were.
float ResearchInfo::GetTimeProgress() {
    if (m_isUnlock) return 1.0f;
    if (m_researchTime == 0) return 0.0f;
    curTimeStamp = TimeMgr::Instance().GetTimeStamp(true);
    // Happens when the device clock was set back; the corrected start is saved, so the warning
    // does not repeat on each check.
    if (m_researchTime > curTimeStamp) {
        eng::Log::Warning(
            "research {} of shop {}: started in the future ({} > {}), counted from now",
            refResearch->Index, FactoryID(), m_researchTime, curTimeStamp);
        SetResearchTime(Countdown::Restamp(m_researchTime, curTimeStamp));
    }
    needTime = refResearch->Time;
    progress = Countdown::Progress(m_researchTime, needTime, curTimeStamp);
    return progress;
}

bool ResearchInfo::CanUnlock() const {
    return CurrencyMgr::Instance().GetGold() >= GetResearchCost();
}

bool ResearchInfo::StartResearch() {
    if (!CurrencyMgr::Instance().Spend(GetResearchCost())) return false;
    SetResearchTime(TimeMgr::Instance().GetTimeStamp(true));
    state = ResearchState::Researching;
    if (m_tree) m_tree->RefreshArea(m_groupArea);
    if (IsCurWorld()) Send::SendMsg(SendType::ResearchStart);
    return true;
}

void ResearchInfo::CheckTime(float deltaTime) {
    checkTime += deltaTime;
    if (checkTime < maxCheckTime) return;
    // The part above one second is dropped, which costs no accuracy because progress is read from
    // the clock.
    checkTime = 0.0;
    const float p = GetTimeProgress();
    Send::SendMsg(SendType::CheckResearchimeChange, {p, needTime, refResearch->Title2});
    if (p >= 1.0f) {
        // Unlock sends ResearchUnlock, so listeners get that before ResearchComplete. A skipped
        // research sends only the former.
        Unlock();
        if (IsCurWorld()) Send::SendMsg(SendType::ResearchComplete, {refResearch->Index});
    }
}

double ResearchInfo::GetResearchCost() const {
    return refResearch->Cost * ShopScale::Price(FactoryID());
}

double ResearchInfo::GetSkipCost() {
    // Priced from a fresh check, so a price asked before the first check is not stale.
    if (!m_isUnlock && m_researchTime != 0) GetTimeProgress();
    return Countdown::SkipPrice(m_researchTime, needTime, curTimeStamp, perMinuteCost);
}

bool ResearchInfo::CanSkip() {
    return CurrencyMgr::Instance().Diamond() >= GetSkipCost();
}

bool ResearchInfo::Skip() {
    if (m_isUnlock) return false;
    if (m_researchTime == 0) {
        eng::Log::Warning("research {} of shop {}: skip asked before it started, ignored",
                          refResearch->Index, FactoryID());
        return false;
    }
    // Run out but not yet checked: it completes, nothing to pay.
    if (GetTimeProgress() < 1.0f && !CurrencyMgr::Instance().SpendDiamond(GetSkipCost()))
        return false;
    SetResearchTime(
        Countdown::Sub(TimeMgr::Instance().GetTimeStamp(true), std::max(0, refResearch->Time)));
    Unlock();
    return true;
}

void ResearchInfo::Unlock() {
    SetIsUnlock(true);
    state = ResearchState::ResearchComplete;
    if (m_tree) {
        m_tree->CleanResearch(this);
        m_tree->RefreshArea(m_groupArea);
    }
    if (IsCurWorld()) Send::SendMsg(SendType::ResearchUnlock, {refResearch->AreaType});
}

bool ResearchInfo::IsCurWorld() const {
    return FactoryID() == FactoryMgr::Instance().CurFactoryID();
}

std::string ResearchInfo::GetResearchShortDesc() const {
    const ResearchType type = refResearch->ResearchType;
    if (type == ResearchType::Discount || type == ResearchType::UpProfit)
        return refResearch->Title2;
    const std::string name =
        m_groupArea == AreaType::Dress ? EnumName(refResearch->AreaType) : refResearch->Title2;
    return name + " " + ToolMgr::IntToRoman(ConditionStep);
}
