#include "ui/ResearchWindowRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/BaseAreaInfo.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "research/ResearchGroup.h"
#include "research/ResearchMgr.h"
#include "ui/BusyJobRules.h"

namespace {
// Chain types are the ones whose name gets a Roman step; Discount and UpProfit are named by Title2
// alone.
bool IsResearchChainType(ResearchType t) {
    return t == ResearchType::UpRank || t == ResearchType::NewBuild;
}
// The dress rooms' own name for a research of one of them; the area kind's name otherwise.
std::string ResearchDressRoomName(const ResearchInfo& info) {
    const AreaType type = info.refResearch->AreaType;
    // Looked up by the research's own shop rather than the current one. A missing shop, area, room
    // row or title falls through to the enum name.
    FactoryInfo* shop = FactoryMgr::Instance().GetFacotryInfoFromID(info.FactoryID());
    BaseAreaInfo* room = shop ? shop->GetAreaInfo(type) : nullptr;
    if (room && room->RefRoom && !room->RefRoom->Title.empty()) return room->RefRoom->Title;
    return std::string(EnumName(type));
}
// Tests the group the research hangs in, not its row. A research in the dress group can have
// another AreaType in its row, which is why callers test both before using the room's name.
bool InResearchDressGroup(const ResearchInfo& info) {
    return info.area && info.area->area == AreaType::Dress;
}
// Rounds to a whole percent, halves away from zero: 0.15 gives "15%" and 0.125 gives "13%".
std::string ResearchPercent(float reward) {
    return std::to_string(std::lround(static_cast<double>(reward) * 100.0)) + "%";
}
// %g drops trailing zeros, so 2.0 gives "2" and 1.5 gives "1.5". It keeps six significant digits
// and turns to exponent form from a million up.
std::string ResearchRewardNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

std::vector<ResearchWindowRules::Entry> ResearchWindowRules::PanelGroups(bool isUnlockArea) {
    std::vector<Entry> out;
    auto& shops = FactoryMgr::Instance();
    FactoryInfo* shop = shops.GetCurrentFactory();
    ResearchGroup* tree = ResearchMgr::HasInstance()
                              ? ResearchMgr::Instance().GetGroup(shops.CurFactoryID())
                              : nullptr;
    // Without a current shop or a research tree for it the panel is simply empty.
    if (!shop || !tree) return out;
    // The map's key order is the tree's group order (Reception, Dress, PhotoStudio, ...).
    for (auto& [type, group] : tree->areaDic) {
        if (!group->GetInfoFirst()) continue;  // nothing to research there: no card
        BaseAreaInfo* area = shop->GetAreaInfo(type);
        // The dress group is taken for the built panel even when the shop has no area object of
        // that kind, so Entry::area can be null there. Any other kind the shop lacks lands in
        // neither panel.
        const bool take = isUnlockArea ? (type == AreaType::Dress || (area && area->IsUnlock()))
                                       : (area && !area->IsUnlock());
        // The entry only borrows the group, which the tree's map keeps owning; don't hold it past
        // the life of the tree.
        if (take) out.push_back({group.get(), area});
    }
    return out;
}

ResearchInfo* ResearchWindowRules::RunningOf(const ResearchAreaGroup& group) {
    ResearchInfo* found = nullptr;
    group.ForEach([&found](ResearchInfo& r) {
        // ForEach visits the whole group, so the !found test is what keeps the first match from
        // being replaced by a later one.
        if (!found && r.state == ResearchState::Researching) found = &r;
    });
    return found;
}

std::string ResearchWindowRules::ShortDesc(const ResearchInfo& info) {
    const RefResearch& row = *info.refResearch;
    // Non-chain research stops here without a numeral. A chain research at step 2 whose name
    // translates to "Studio" becomes "Studio II".
    if (!IsResearchChainType(row.ResearchType)) return Util::Translate(row.Title2);
    const std::string name = InResearchDressGroup(info) && row.AreaType != AreaType::Dress
                                 ? ResearchDressRoomName(info)
                                 : row.Title2;
    return Util::Translate(name) + " " + ToolMgr::IntToRoman(info.ConditionStep);
}

// AreaType::Dress has no case and yields an empty name, so the dress group gets its icon only
// through the kind of one of its rooms.
std::string ResearchWindowRules::RoomIcon(AreaType type) {
    switch (type) {
        case AreaType::Reception:
            return "reception";
        case AreaType::Wedding:
        case AreaType::BusinessSuit:
            return "dress";
        case AreaType::PhotoStudio:
            return "photostudio_0";
        case AreaType::MakeUpRoom:
            return "powderRoom";
        case AreaType::RestRoom:
            return "restRoom";
        case AreaType::DiningRoom:
            return "diningRoom";
        case AreaType::OutdoorPhotoStudio:
            return "outdoor";
        case AreaType::Vault:
            return "officeRoom";
        default:
            return "";
    }
}

ResearchWindowRules::TimeLine ResearchWindowRules::ResearchTime(ResearchInfo& info) {
    const BusyJobView v = BusyJobRules::ForResearch(info);
    return {v.fill, v.time, v.cost};
}

ResearchWindowRules::Card ResearchWindowRules::DescribeCard(const ResearchAreaGroup& group,
                                                            BaseAreaInfo* area, bool isUnlock) {
    Card c;
    // An empty group gives a blank card with every flag off. PanelGroups already leaves such
    // groups out, but this method doesn't depend on it.
    const ResearchInfo* first = group.GetInfoFirst();
    if (!first) return c;
    // Uses the kind in the first research's row, not the group's own kind, because RoomIcon knows
    // the dress rooms but not the dress group.
    c.icon = RoomIcon(first->refResearch->AreaType);
    c.title = first->refResearch->Title;
    c.desc = first->refResearch->MainDesc;
    if (isUnlock) {
        // Counts completed research against the whole group: 3 of 8 gives "3/8" and a fill of
        // 0.375.
        int done = 0, all = 0;
        group.ForEach([&](const ResearchInfo& r) {
            ++all;
            done += r.state == ResearchState::ResearchComplete;
        });
        c.goButton = true;
        c.progress = std::to_string(done) + "/" + std::to_string(all);
        c.progressFill = all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 0.0f;
        c.running = RunningOf(group);
        if (c.running) {
            c.line = true;
            c.lineIcon = "Research/icon_research";
            c.runningName = ShortDesc(*c.running);
            c.time = ResearchTime(*c.running);
        }
        return c;
    }
    // From here on the card is for an area not built yet; without the area only icon, title and
    // description are filled.
    if (!area) return c;
    c.building = area->State == RoomState::WaitCutDownUnlock;
    // A floor research does not allow yet: its tree shows the research it waits for.
    const bool needsResearch = area->State == RoomState::Lock && BuildNeedsResearch(*area);
    // At most one of the two buttons shows: a Lock area offers the tree while research is missing
    // and the build button otherwise. Once the build counts down the state is no longer Lock, so
    // both are off and the time line takes over.
    c.goButton = needsResearch;
    c.buildButton = area->State == RoomState::Lock && !needsResearch;
    if (c.buildButton) c.buildCost = AreaRules::Amount(area->GetUnlockCost());
    if (c.building) {
        const AreaRules::Countdown cd = AreaRules::CountdownOf(*area, RoomState::WaitCutDownUnlock);
        c.line = true;
        c.lineIcon = "Research/icon_build";
        c.time = {cd.fill, cd.time, cd.skipCost};
    }
    return c;
}

float ResearchWindowRules::CellX(int uiPos) {
    // Columns count from 0 with column 1 in the middle: 0, 1 and 2 give -270, 0 and 270.
    return (static_cast<float>(uiPos) - 1.0f) * kCellSpacing;
}

ResearchWindowRules::Cell ResearchWindowRules::DescribeCell(const ResearchInfo& info) {
    Cell c;
    const RefResearch& row = *info.refResearch;
    c.pos = {CellX(row.UIPos), 0.0f};
    c.stepLabel = row.ResearchType == ResearchType::UpRank;
    c.buildStepLabel = row.ResearchType == ResearchType::NewBuild;
    if (c.stepLabel || c.buildStepLabel) c.step = ToolMgr::IntToRoman(info.ConditionStep);
    c.complete = info.state == ResearchState::ResearchComplete;
    c.locked = info.state == ResearchState::Lock;
    c.running = info.state == ResearchState::Researching;
    c.cost = c.locked || info.state == ResearchState::CanResearch;
    if (c.cost) c.costText = AreaRules::Amount(info.GetResearchCost());
    c.time = !c.complete;
    // Whole minutes, as the table's times are; a research under a minute shows its seconds.
    if (c.time)
        c.timeText = row.Time >= 60 ? std::to_string(row.Time / 60) + "m"
                                    : std::to_string(std::max(0, row.Time)) + "s";
    c.icon = row.IconStr;
    return c;
}

ResearchWindowRules::Detail ResearchWindowRules::DescribeDetail(ResearchInfo& info) {
    Detail d;
    const RefResearch& row = *info.refResearch;
    d.title = ShortDesc(info);
    d.icon = row.IconStr;
    d.cost = AreaRules::Amount(info.GetResearchCost());
    switch (row.ResearchType) {
        case ResearchType::Discount:
        case ResearchType::UpProfit:
            d.desc = Util::TranslateFormat(row.Desc, {SendValue(Util::Translate(row.Title)),
                                                      SendValue(ResearchPercent(row.Reward))});
            break;
        case ResearchType::NewBuild:
            d.desc = Util::Translate(row.Desc);
            break;
        case ResearchType::UpRank: {
            const std::string name = InResearchDressGroup(info) && row.AreaType != AreaType::Dress
                                         ? ResearchDressRoomName(info)
                                         : row.Title;
            d.desc = Util::TranslateFormat(row.Desc, {SendValue(Util::Translate(name)),
                                                      SendValue(ResearchRewardNumber(row.Reward))});
            break;
        }
    }
    d.researchButton = info.state == ResearchState::CanResearch;
    d.running = info.state == ResearchState::Researching;
    d.finished = info.state == ResearchState::ResearchComplete;
    if (d.running) d.time = ResearchTime(info);
    return d;
}

PressResult ResearchWindowRules::Start(ResearchInfo* info) {
    if (!info || info->state != ResearchState::CanResearch) return PressResult::None;
    if (!info->IsCurWorld()) {
        eng::Log::Warning("research {}: shop {} is not the one played, not started", info->Index(),
                          info->FactoryID());
        return PressResult::None;
    }
    // A fresh count: the last one may be older than a research that started or ended since.
    auto& mgr = ResearchMgr::Instance();
    mgr.GetResearchUseCount();
    if (!mgr.CanResearch) return PressResult::NoResearcher;
    if (!info->CanUnlock() || !info->StartResearch()) return PressResult::NoCash;
    eng::Log::Info("research {} of shop {} started: {} s for {} cash", info->Index(),
                   info->FactoryID(), info->GetNeedTime(),
                   AreaRules::Amount(info->GetResearchCost()));
    return PressResult::Done;
}

PressResult ResearchWindowRules::Skip(ResearchInfo* info) {
    // A research that completed since the button was drawn is not charged again.
    if (!info || info->state != ResearchState::Researching) return PressResult::None;
    if (!info->CanSkip()) return PressResult::NoDiamond;
    const TimeLine left = ResearchTime(*info);
    if (!info->Skip()) return PressResult::NoDiamond;
    eng::Log::Info("research {} of shop {} finished now: {} left, {} diamonds", info->Index(),
                   info->FactoryID(), left.time, left.skipCost);
    return PressResult::Done;
}

// Both callers ask this only for an area in the Lock state, so the answer means "not yet
// permitted" rather than "already built".
bool ResearchWindowRules::BuildNeedsResearch(const BaseAreaInfo& area) {
    return !area.CanUnlockNew();
}

PressResult ResearchWindowRules::Build(BaseAreaInfo* area) {
    if (!area || area->State != RoomState::Lock || BuildNeedsResearch(*area))
        return PressResult::None;
    if (!AreaRules::BuilderFree()) return PressResult::NoBuilder;
    if (!area->CanUnlock()) return PressResult::NoCash;
    // TryUnlock can still refuse after the checks above; that comes back as None, without a
    // specific reason.
    return area->TryUnlock() ? PressResult::Done : PressResult::None;
}

PressResult ResearchWindowRules::SkipBuild(BaseAreaInfo* area) {
    // AreaRules::Skip isn't told which countdown is meant, and the rank upgrade uses it too. This
    // test keeps the build button from ending an upgrade countdown.
    if (!area || area->State != RoomState::WaitCutDownUnlock) return PressResult::None;
    return AreaRules::Skip(*area);
}

const char* ResearchWindowRules::LinkColor(const ResearchInfo& prerequisite) {
    return prerequisite.IsUnlock() ? kLinkDone : kLinkOpen;
}
