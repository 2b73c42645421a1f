/*
 * Decides what the build window shows and what its presses do, without touching a widget. SetData
 * stores the area and finds the research that blocks it; Describe and Update turn that into plain
 * values, while Build and Skip act on the area and answer with a PressResult. The tutorial runs
 * alongside: OnOpened decides whether this opening is held, a started build moves the guide to its
 * next hint, and a finished countdown or paid skip moves the tutorial past its UnlockFloor step.
 */
#include "ui/BuildWindowRules.h"

#include <glm/vec3.hpp>

#include "core/Seam.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FloorInfo.h"
#include "engine/base/Log.h"
#include "missions/IGuideWindowSeam.h"
#include "missions/TutorialMgr.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchInfo.h"

namespace {
// The guide's spotlight goes off (a UI target at zero, radius 100).
void ClearSpotlight() {
    Seam<IGuideWindowSeam>::Get().Focus(true, glm::vec3(0.0f), 100.0f, false);
}
}  // namespace

// Returns false only for a null area. When no blocking research can be named it still returns
// true: the window opens with the research panel but without its go button.
bool BuildWindowRules::SetData(BaseAreaInfo* info, AreaType type) {
    if (!info) {
        eng::Log::Error("BuildWindow: no area to build");
        return false;
    }
    areaInfo = info;
    areaType = type;
    // Cleared first, because the rules object is reused and would otherwise keep the research of
    // the previous area.
    researchInfo = nullptr;
    if (!info->CanUnlockNew()) {
        // Only floors carry a condition step to search by. Any other blocked kind, a shop without
        // a tree and a step without a match all end in the warning below.
        const auto* floor = dynamic_cast<const FloorInfo*>(info);
        ResearchAreaGroup* group = AreaRules::ResearchGroupOf(*info);
        if (floor && group)
            researchInfo = group->GetResearchInfoWithConditionStep(
                ResearchType::NewBuild, floor->GetResearchInfoConditionStep());
        if (!researchInfo)
            eng::Log::Warning("BuildWindow: {} {} waits for research the tree does not name",
                              EnumName(type), info->Index);
    }
    return true;
}

// Both studio kinds share one numbered series, so Index 2 gives "photostudio_2"; the other kinds
// have one fixed icon. An empty name tells the window to leave its sprite alone.
std::string BuildWindowRules::IconOf(const BaseAreaInfo& info, AreaType type) {
    switch (type) {
        case AreaType::PhotoStudio:
        case AreaType::OutdoorPhotoStudio:
            return "photostudio_" + std::to_string(info.Index);
        case AreaType::MakeUpRoom:
            return "powderRoom";
        case AreaType::RestRoom:
            return "restRoom";
        case AreaType::DiningRoom:
            return "diningRoom";
        case AreaType::Vault:
            return "officeRoom";
        default:
            return {};
    }
}

BuildWindowRules::View BuildWindowRules::Describe() const {
    View v;
    if (!areaInfo) return v;
    const BaseAreaInfo& a = *areaInfo;
    v.icon = IconOf(a, areaType);
    v.researchPanel = !a.CanUnlockNew();
    if (v.researchPanel) {
        std::string name;
        // Title and step form one green name: a translated title "Studio" with ConditionStep 3
        // reads "Studio III". Without research data the name stays empty and the sentence ends
        // after the colon.
        if (researchInfo && researchInfo->refResearch)
            name = kGreen + Util::Translate(researchInfo->refResearch->Title2) + " " +
                   ToolMgr::IntToRoman(researchInfo->ConditionStep) + kColorEnd;
        v.researchGo = researchInfo != nullptr;
        v.researchText = {"Research needs to be completed: {0}", {name}, {}};
    }
    if (a.RefRoom) v.title = {a.RefRoom->Title, {}, {}};
    // A rest room uses the title from its own room data; the other kinds, or a rest room without
    // that data, use the translated name of the enum value.
    const std::string name = areaType == AreaType::RestRoom && a.RefRoom
                                 ? Util::Translate(a.RefRoom->Title)
                                 : Util::Translate(EnumName(areaType));
    v.desc = {"Build a new {0}", {kGreen + name + kColorEnd}, {}};
    v.cost = AreaRules::Amount(a.GetUnlockCost());
    return v;
}

BuildWindowRules::Refresh BuildWindowRules::Update() {
    Refresh r;
    // Without an area there is nothing to show, so the window is told to close.
    if (!areaInfo) {
        r.close = true;
        return r;
    }
    // Unlocked means it has a rank, whichever way the countdown ended.
    if (areaInfo->IsUnlock()) {
        // A countdown that ran out by itself ends the tutorial's step like a paid skip would.
        if (inGuide && Guided()) {
            ClearSpotlight();
            TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::UnlockFloor);
        }
        inGuide = false;
        r.close = true;
        return r;
    }
    r.buildButton = areaInfo->State == RoomState::Lock;
    r.countdown = AreaRules::CountdownOf(*areaInfo, RoomState::WaitCutDownUnlock);
    return r;
}

bool BuildWindowRules::InUnlockFloorStep() {
    // Without a tutorial manager there is no step to be in, and Instance() is not called.
    if (!TutorialMgr::HasInstance()) return false;
    const auto& t = TutorialMgr::Instance();
    return t.InBaseTutorial() && t.baseTutorialState == BaseTutorialState::UnlockFloor;
}

bool BuildWindowRules::IsGuidedFloor(const BaseAreaInfo& info) {
    // All three must match: a PhotoStudio with Index 1, or one with Index 0 under FactoryID 2, is
    // an ordinary area.
    return info.FactoryID == 1 && info.AreaType == AreaType::PhotoStudio && info.Index == 0;
}

bool BuildWindowRules::Guided() const {
    return areaInfo && IsGuidedFloor(*areaInfo) && InUnlockFloorStep();
}

// The order of the checks picks the message: with neither a free builder nor enough cash, the
// answer is NoBuilder. TryUnlock comes last because it starts the construction; if it refuses
// after all, the press counts as None.
PressResult BuildWindowRules::Build() {
    if (!areaInfo || areaInfo->State != RoomState::Lock) return PressResult::None;
    if (!AreaRules::BuilderFree()) return PressResult::NoBuilder;
    if (!areaInfo->CanUnlock()) return PressResult::NoCash;
    if (!areaInfo->TryUnlock()) return PressResult::None;
    // The guide moves on only after the construction has started, and the tutorial step itself
    // stays open until the area is unlocked.
    if (Guided()) {
        ClearSpotlight();
        Seam<IGuideWindowSeam>::Get().NextHint();
    }
    return PressResult::Done;
}

PressResult BuildWindowRules::Skip() {
    if (!areaInfo || areaInfo->State != RoomState::WaitCutDownUnlock) return PressResult::None;
    // Read before the skip, since Guided() depends on tutorial state that may have moved on by the
    // time the skip returns.
    const bool guided = Guided();
    const PressResult r = AreaRules::Skip(*areaInfo);
    // The tutorial moves on only for a skip that was paid.
    if (r == PressResult::Done && guided) {
        ClearSpotlight();
        TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::UnlockFloor);
        inGuide = false;
    }
    return r;
}

BuildWindowRules::ResearchTarget BuildWindowRules::Research() const {
    ResearchTarget t;
    if (!areaInfo) return t;
    t.group = AreaRules::ResearchGroupOf(*areaInfo);
    // Null when SetData found no blocking research; the group is looked up afresh at each press.
    t.info = researchInfo;
    return t;
}

// Sets the flag anew at each opening, so a hold from an earlier area does not carry over.
void BuildWindowRules::OnOpened() {
    // Only the floor the tutorial asks for is held; any other locked area opens as usual.
    inGuide = Guided();
}
