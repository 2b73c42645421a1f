#include "ui/RoomUpgradeRules.h"

#include <algorithm>
#include <cmath>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/DiningRoomInfo.h"
#include "economy/DressInfo.h"
#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/MakeUpRoomInfo.h"
#include "economy/RestRoomInfo.h"
#include "engine/base/Log.h"
#include "refdata/CurrencyType.h"
#include "research/ResearchInfo.h"

namespace {
// Lines of one area kind with their table rows; rowOf gives the line's row.
template <typename Map, typename RowOf>
std::map<int, RoomUpgradeRules::Line> Collect(const Map& lines, RowOf rowOf) {
    // Each Line borrows pointers to the area's data and to the strings of its table row, so it
    // must not outlive them. Null entries are skipped; a line without a row is still listed, with
    // no texts set. The map orders lines by their numeric type.
    std::map<int, RoomUpgradeRules::Line> out;
    for (const auto& [type, data] : lines) {
        if (!data) continue;
        RoomUpgradeRules::Line l;
        l.type = static_cast<int>(type);
        l.data = data.get();
        if (const auto* row = rowOf(*data)) {
            l.iconStr = &row->IconStr;
            l.title = &row->Title;
            l.desc = &row->Desc;
        }
        out.emplace(l.type, l);
    }
    return out;
}

// Checks that the object really is the class the kind calls for. On a mismatch it logs and returns
// null, and LinesOf then ends with an empty map instead of reading the wrong type.
template <typename Area>
const Area* As(BaseAreaInfo* info, AreaType type) {
    const auto* a = dynamic_cast<const Area*>(info);
    if (!a)
        eng::Log::Error("RoomUpgradeWindow: the area shown as {} is not one, no lines listed",
                        EnumName(type));
    return a;
}
}  // namespace

bool RoomUpgradeRules::SetData(BaseAreaInfo* info, AreaType type) {
    if (!info) {
        eng::Log::Error("RoomUpgradeWindow: no area to show");
        return false;
    }
    areaInfo = info;
    areaType = type;
    // Rebuilt in full, so lines of the area shown before can't be bought by type afterwards.
    dataDic = LinesOf(info, type);
    return true;
}

std::map<int, RoomUpgradeRules::Line> RoomUpgradeRules::LinesOf(BaseAreaInfo* info, AreaType type) {
    if (!info) return {};
    switch (type) {
        case AreaType::Reception:
            if (const auto* a = As<FactoryInfo>(info, type))
                return Collect(a->dataDic, [](const ReceptionData& d) { return d.refReception; });
            break;
        case AreaType::Wedding:
        case AreaType::BusinessSuit:
            if (const auto* a = As<DressInfo>(info, type)) {
                auto out = Collect(a->dataDic, [](const DressData& d) { return d.refDress; });
                // Marks the AddDress line, whose icon DescribeLine builds from the line's level
                // instead of the table.
                for (auto& [t, l] : out)
                    l.addDress = t == static_cast<int>(DressType::AddDress);
                return out;
            }
            break;
        case AreaType::PhotoStudio:
        case AreaType::OutdoorPhotoStudio:
            if (const auto* a = As<FloorInfo>(info, type))
                return Collect(a->dataDic, [](const FloorData& d) { return d.refFloor; });
            break;
        case AreaType::MakeUpRoom:
            if (const auto* a = As<MakeUpRoomInfo>(info, type))
                return Collect(a->dataDic, [](const MakeUpRoomData& d) { return d.refMakeUpRoom; });
            break;
        case AreaType::RestRoom:
            if (const auto* a = As<RestRoomInfo>(info, type))
                return Collect(a->dataDic, [](const RestRoomData& d) { return d.refRestRoom; });
            break;
        case AreaType::DiningRoom:
            if (const auto* a = As<DiningRoomInfo>(info, type))
                return Collect(a->dataDic, [](const DiningRoomData& d) { return d.refDiningRoom; });
            break;
        // Kinds without upgrade lines give an empty map and no error.
        default:
            break;
    }
    return {};
}

std::string RoomUpgradeRules::Percent(float value) {
    // Works in rounded tenths of a percent, which makes the exact comparison below valid: 0.2
    // becomes 200 and prints "20%", 0.125 becomes 125 and prints "12.5%".
    const double tenths = std::round(static_cast<double>(value) * 1000.0);
    const double whole = tenths / 10.0;
    if (std::fmod(tenths, 10.0) == 0.0) return fmt::format("{:.0f}%", whole);
    return fmt::format("{:.1f}%", whole);
}

std::string RoomUpgradeRules::FallbackIcon(const std::string& iconStr) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"profit", "icon_profit"}, {"speed", "icon_speed"},  {"equip", "icon_equipment"},
        {"hire", "icon_staff"},    {"ad", "icon_advert"},    {"table", "icon_seat"},
        {"dessert", "gemJar"},     {"add", "icon_capacity"},
    };
    // The part after the last underscore decides: "dress_speed" gives "speed" and thus icon_speed.
    // A name without an underscore is compared whole, and anything unmatched gets icon_profit.
    const size_t cut = iconStr.rfind('_');
    const std::string kind = cut == std::string::npos ? iconStr : iconStr.substr(cut + 1);
    for (const auto& [k, icon] : kinds)
        if (kind == k) return icon;
    return "icon_profit";
}

RoomUpgradeRules::LineView RoomUpgradeRules::DescribeLine(const Line& line, AreaType type) {
    LineView v;
    const BaseDataInfo* d = line.data;
    if (!d) return v;
    // Hides a line that has no levels at all, or whose current step has none.
    v.visible = !((d->IsMax() && d->maxLv == 0) || d->curStepTotalLv == 0);
    if (line.addDress) {
        // Level 0 uses the first picture, so a wedding room starts at "Dress/wedding_1".
        v.icon = std::string("Dress/") + (type == AreaType::BusinessSuit ? "suit_" : "wedding_") +
                 std::to_string(std::max(1, d->Lv()));
    } else if (line.iconStr) {
        v.icon = *line.iconStr;
    }
    if (line.title) v.title = *line.title;
    if (line.desc) v.desc = {*line.desc, {Percent(d->GetValue(-1))}, {}};
    v.level = std::to_string(d->Lv());
    // Progress inside the current step, not overall: level 35 in a step of 25 that began at 25
    // reads "10/25".
    v.range = std::to_string(d->Lv() - d->preStepStartLv) + "/" + std::to_string(d->curStepTotalLv);
    v.fill = std::clamp(d->GetProgress(), 0.0f, 1.0f);
    v.maxed = d->IsMax();
    // A maxed line has no next level, so cost and affordable keep their defaults.
    if (!v.maxed) {
        v.cost = AreaRules::Amount(d->GetUpgradeCost());
        v.affordable = d->CanUpgrade();
    }
    return v;
}

PressResult RoomUpgradeRules::BuyLine(const Line& line) {
    BaseDataInfo* d = line.data;
    if (!d || d->IsMax()) return PressResult::None;
    if (!d->CanUpgrade()) return PressResult::NoCash;
    // Success is judged by the level actually rising, so a purchase that changes nothing reports
    // None.
    const int before = d->Lv();
    d->LvUp(false);
    return d->Lv() > before ? PressResult::Done : PressResult::None;
}

PressResult RoomUpgradeRules::BuyLine(int type) {
    auto it = dataDic.find(type);
    // A type not among the collected lines is refused quietly.
    if (it == dataDic.end()) return PressResult::None;
    return BuyLine(it->second);
}

RuleText RoomUpgradeRules::Title() const {
    if (!areaInfo || !areaInfo->RefRoom) return {};
    return {areaInfo->RefRoom->Title, {}, {}};
}

std::array<RoomUpgradeRules::StepView, RoomUpgradeRules::kStepCount> RoomUpgradeRules::Steps()
    const {
    std::array<StepView, kStepCount> steps{};
    if (!areaInfo) return steps;
    const float p = areaInfo->GetRoomLvProgress();
    for (int s = 0; s < kStepCount; ++s) {
        StepView& v = steps[static_cast<size_t>(s)];
        v.reward = areaInfo->GetStepReward(s);
        v.frames = v.reward != 0.0;
        // Thresholds are evenly spaced and the last is exactly 1: with four steps they would be
        // 0.25, 0.5, 0.75 and 1. A step with a zero reward gets no frame and is never paid.
        const float t = static_cast<float>(s + 1) / static_cast<float>(kStepCount);
        v.reached = p >= t;
        // The amount disappears once the step is reached, whether or not it has been paid yet.
        v.rewardShown = v.frames && !v.reached;
        v.rewardText = AreaRules::Amount(v.reward);
    }
    return steps;
}

// The rank is part of the key, so each rank starts with no steps paid. Changing the format would
// lose track of saved bits and let reached steps pay again.
std::string RoomUpgradeRules::StepRewardKey(const BaseAreaInfo& area, int rank) {
    return STEP_REWARD_KEY + "_" + EnumName(area.AreaType) + "_" + std::to_string(area.Index) +
           "_" + std::to_string(rank) + "_" + std::to_string(area.FactoryID);
}

bool RoomUpgradeRules::StepPaid(int step) const {
    if (!areaInfo) return false;
    const int bits = LocalSave::GetInt(StepRewardKey(*areaInfo, areaInfo->Lv()), 0);
    // Bit s stands for step s: a saved value of 5 means steps 0 and 2 are paid.
    return (bits >> step) & 1;
}

// Pays each reached step that has a reward and isn't recorded yet. With saved bits 1 and progress
// past the second threshold, only step 1 pays and the bits become 3. The result is
// kDiamondStepDelay if the last step was paid in this call, otherwise 0.
float RoomUpgradeRules::PayReachedSteps(const std::array<glm::vec3, kStepCount>& rewardPos,
                                        const std::array<glm::vec3, kStepCount>& starPos) {
    float delay = 0.0f;
    if (!areaInfo || areaInfo->Lv() < 1) return delay;
    const std::string key = StepRewardKey(*areaInfo, areaInfo->Lv());
    int bits = LocalSave::GetInt(key, 0);
    // Taken once before the loop, so messages sent while paying can't change which steps this call
    // considers reached.
    const auto steps = Steps();
    for (int s = 0; s < kStepCount; ++s) {
        const StepView& v = steps[static_cast<size_t>(s)];
        if (!v.frames || !v.reached || ((bits >> s) & 1)) continue;
        // Recorded before paying, so a handler that reopens the window cannot pay it twice.
        bits |= 1 << s;
        LocalSave::SetInt(key, bits);
        const glm::vec3& from = rewardPos[static_cast<size_t>(s)];
        // Earlier steps pay cash and the last pays diamonds; every paid step also sends one star.
        if (s < kStepCount - 1) {
            Send::SendMsg(SendType::ShowFlyCoin,
                          {SendValue(CurrencyType::Cash), SendValue(from),
                           SendValue(s == 0 ? 5 : 10), SendValue(v.reward), SendValue(false)});
        } else {
            Send::SendMsg(SendType::ShowFlyCoin,
                          {SendValue(CurrencyType::Diamond), SendValue(from),
                           SendValue(static_cast<int>(v.reward)), SendValue(v.reward)});
            delay = kDiamondStepDelay;
        }
        Send::SendMsg(SendType::ShowFlyCoin,
                      {SendValue(CurrencyType::Star), SendValue(starPos[static_cast<size_t>(s)]),
                       SendValue(1), SendValue(1.0), SendValue(false)});
    }
    return delay;
}

std::string RoomUpgradeRules::ResearchAreaName() const {
    if (!areaInfo) return {};
    // Photo studios go by their kind's enum name, untranslated; so does an area without a room
    // row.
    if (areaType == AreaType::PhotoStudio || areaType == AreaType::OutdoorPhotoStudio ||
        !areaInfo->RefRoom)
        return EnumName(areaType);
    return Util::Translate(areaInfo->RefRoom->Title);
}

// Exactly one of linesPanel, rankUpPanel and researchPanel is set. A running countdown always
// takes the rank-up panel; otherwise unfilled lines or the top rank show the lines, and full lines
// show rank-up or research depending on CanUpgradeRank.
RoomUpgradeRules::RankState RoomUpgradeRules::State() const {
    RankState s;
    if (!areaInfo) return s;
    BaseAreaInfo& a = *areaInfo;
    s.progress = std::clamp(a.GetRoomLvProgress(), 0.0f, 1.0f);
    s.max = a.IsMaxRank();
    s.can = a.CanUpgradeRank();
    // Tests the unclamped progress against 1, the same condition RankUp() applies, so the button
    // and the press agree.
    s.ready = !s.max && a.GetRoomLvProgress() >= 1.0f;
    s.counting = a.State == RoomState::WaitCutDownUpgrade;
    s.linesPanel = !s.ready && !s.counting;
    s.rankUpPanel = (s.ready && s.can) || s.counting;
    // Stricter than the panel: the area must also be in the Unlock state.
    s.rankUpButton = s.ready && s.can && a.State == RoomState::Unlock;
    s.researchPanel = s.ready && !s.can && !s.counting;
    s.arrow = s.ready || s.counting;
    s.countdown = s.counting;
    if (s.rankUpButton) s.cost = AreaRules::Amount(a.GetUpgradeCost());
    if (s.researchPanel) {
        const std::string numeral = AreaRules::NextRankNumeral(a);
        // An empty numeral means there is no research to go to, so the go button stays off while
        // the text still shows.
        s.researchGo = !numeral.empty();
        s.researchText = {
            "  !  Research needs to be completed:{0} {1}", {ResearchAreaName(), numeral}, {}};
    }
    s.rankText = {"Rank ", {}, std::to_string(a.Lv())};
    s.curRank = ToolMgr::IntToRoman(a.Lv());
    s.nextRank = ToolMgr::IntToRoman(a.Lv() + 1);
    // Rest rooms show no income, and the text is left empty for them.
    s.incomePanel = areaType != AreaType::RestRoom;
    if (s.incomePanel) s.income = AreaRules::Amount(a.Gain);
    return s;
}

PressResult RoomUpgradeRules::RankUp() {
    if (!areaInfo) return PressResult::None;
    // The button is offered only once every line is full.
    if (areaInfo->GetRoomLvProgress() < 1.0f) return PressResult::None;
    return AreaRules::RankUp(*areaInfo);
}

PressResult RoomUpgradeRules::Skip() {
    // Only the upgrade countdown may be skipped from here; a build countdown on the same area is
    // refused.
    if (!areaInfo || areaInfo->State != RoomState::WaitCutDownUpgrade) return PressResult::None;
    return AreaRules::Skip(*areaInfo);
}

AreaRules::Countdown RoomUpgradeRules::Countdown() const {
    if (!areaInfo) return {};
    return AreaRules::CountdownOf(*areaInfo, RoomState::WaitCutDownUpgrade);
}

// Null when there is no area; callers must be ready for that.
ResearchInfo* RoomUpgradeRules::RankResearch() const {
    return areaInfo ? AreaRules::NextRankResearch(*areaInfo) : nullptr;
}
