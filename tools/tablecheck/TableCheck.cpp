#include "TableCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "economy/BaseAreaInfo.h"
#include "economy/Countdown.h"
#include "economy/CurrencyInfo.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/VaultRoomInfo.h"
#include "refdata/RefBoost.h"
#include "refdata/RefDiningRoom.h"
#include "refdata/RefDress.h"
#include "refdata/RefFactory.h"
#include "refdata/RefFloor.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMakeUpRoom.h"
#include "refdata/RefMission.h"
#include "refdata/RefReception.h"
#include "refdata/RefResearch.h"
#include "refdata/RefRestRoom.h"
#include "refdata/RefRoom.h"
#include "refdata/RefRoomLvCost.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "refdata/RefUnits.h"
#include "refdata/RefVaultRoom.h"

namespace {

// The game's own figures, read from its headers so a balance change cannot leave them behind.
constexpr const auto& kCapacity = CurrencyInfo::maxMoneyCapacity;
constexpr int kMaxVaultRank = VaultRoomInfo::kMaxRank;
constexpr int kMaxRank = BaseAreaInfo::kDefaultMaxRank;
constexpr int kRankCapWithoutResearch = BaseAreaInfo::kRankCapWithoutResearch;
constexpr int kMaxFloors = FactoryMgr::MAX_FLOOR_COUNT;
constexpr int kIndoorFloors = FloorInfo::kIndoorCount;
constexpr int kOutdoorBuildOffset = FloorInfo::kOutdoorBuildOffset;
constexpr double kStartCash = CurrencyInfo::kStartGold;
constexpr double kStartDiamonds = CurrencyMgr::kStartDiamond;
// The capacity array is indexed directly by vault rank, and index 0 stands for a vault that is not
// built yet. That is why it needs one entry more than there are ranks; capacity() in
// CheckProgression relies on this.
static_assert(kCapacity.size() == kMaxVaultRank + 1, "one capacity per vault rank");
// Balance rules of this check alone: the shortest and longest countdown a table may ask for.
constexpr int kMinCountdown = 30;
// 14400 seconds. Both bounds are inclusive: the checks report values below the minimum or above
// the maximum, so exactly 30 and exactly 14400 pass.
constexpr int kMaxCountdown = 4 * 3600;

// One row of an upgrade line table in a shape shared by all of those tables. The numeric type
// doubles as the column number passed to RefRoomLvCost::CostList, and caps[i] is the highest level
// reachable at rank i + 1, counted from level 0 rather than from the previous rank. The table,
// column and index fields serve to name the row in messages.
struct LineInfo {
    int type = 0;
    std::string typeName;
    std::vector<int> caps;
    int defaultLv = 0;
    int index = 0;
    std::string table;
    std::string column;  // the type column's name
};

// Works for a table class whose rows offer Type(), MaxLvStepList, DefaultLv and Index and which
// has a static cacheMap() and AssetName(). The caps are copied, so the result can be kept or
// changed without touching the table. The column name is passed in because it differs from table
// to table.
template <typename T>
std::vector<LineInfo> Lines(const std::string& column) {
    std::vector<LineInfo> out;
    for (const auto& [key, row] : T::cacheMap())
        out.push_back({static_cast<int>(row->Type()), EnumName(row->Type()), row->MaxLvStepList,
                       row->DefaultLv, row->Index, T::AssetName(), column});
    return out;
}

// Several areas share a table: both dress rooms read RefDress and both kinds of photo floor read
// RefFloor, so an edit there changes the lines of both. An area without a case, such as the group
// value Dress, gets an empty list, which callers treat as having no lines.
std::vector<LineInfo> LinesOf(AreaType t) {
    switch (t) {
        case AreaType::Reception:
            return Lines<RefReception>("ReceptionType");
        case AreaType::Wedding:
        case AreaType::BusinessSuit:
            return Lines<RefDress>("DressType");
        case AreaType::PhotoStudio:
        case AreaType::OutdoorPhotoStudio:
            return Lines<RefFloor>("FloorType");
        case AreaType::MakeUpRoom:
            return Lines<RefMakeUpRoom>("MakeUpRoomType");
        case AreaType::RestRoom:
            return Lines<RefRestRoom>("RestRoomType");
        case AreaType::DiningRoom:
            return Lines<RefDiningRoom>("DiningRoomType");
        case AreaType::Vault:
            return Lines<RefVaultRoom>("VaultRoomType");
        default:
            return {};
    }
}

// Ranks count from 1, and a rank past the end of the list keeps the last cap. With caps {2, 4, 5},
// rank 0 gives 0, rank 2 gives 4 and rank 9 gives 5. Callers subtract neighbouring ranks to get
// the levels gained, so rank 1 counts from 0 and ranks beyond the list gain nothing. The empty
// test must come first, or the index would be -1.
int CapAt(const std::vector<int>& caps, int rank) {
    if (rank <= 0 || caps.empty()) return 0;
    return caps[static_cast<size_t>(std::min<int>(rank, static_cast<int>(caps.size())) - 1)];
}

// The result also sets the expected list lengths in the room and price tables, so changing a rank
// count in the game's headers asks for more or fewer entries there.
int MaxRankOf(AreaType t) {
    return t == AreaType::Vault ? kMaxVaultRank : kMaxRank;
}

// Research is grouped with both dress rooms in one group, so steps, columns and prerequisites are
// compared through this function. Rank limits are compared by the plain AreaType instead, since
// each dress room has its own.
AreaType GroupOf(AreaType t) {
    return t == AreaType::Wedding || t == AreaType::BusinessSuit ? AreaType::Dress : t;
}

// For messages only, as it rounds to three significant digits: 1250000 becomes 1.25M and 1234
// becomes 1.23K. Comparisons must use the raw value.
std::string Money(double v) {
    if (v >= 1e6) return fmt::format("{:.3g}M", v / 1e6);
    if (v >= 1e3) return fmt::format("{:.3g}K", v / 1e3);
    return fmt::format("{}", v);
}

// Research in the order the game walks it at start-up: groups in their fixed order, steps in
// order of first appearance, table order within a step.
std::vector<const RefResearch*> ResearchWalk() {
    // The order is significant, because callers take the last or the first matching research in
    // it. An area whose group is missing from this list would drop out of the walk and so out of
    // the rank, floor and progression checks. The returned pointers belong to the table and are
    // good only while it stays loaded.
    const AreaType order[] = {AreaType::Reception,          AreaType::Dress,
                              AreaType::PhotoStudio,        AreaType::MakeUpRoom,
                              AreaType::RestRoom,           AreaType::DiningRoom,
                              AreaType::OutdoorPhotoStudio, AreaType::Vault};
    std::vector<const RefResearch*> out;
    for (AreaType g : order) {
        // Steps are not sorted. If a group's rows carry steps 2, 1, 2 in table order, the walk
        // gives both rows of step 2 first and then the row of step 1.
        std::vector<int> steps;
        for (const auto& [k, r] : RefResearch::cacheMap())
            if (GroupOf(r->AreaType) == g &&
                std::find(steps.begin(), steps.end(), r->Step) == steps.end())
                steps.push_back(r->Step);
        for (int s : steps)
            for (const auto& [k, r] : RefResearch::cacheMap())
                if (GroupOf(r->AreaType) == g && r->Step == s) out.push_back(r.get());
    }
    return out;
}

// Splits the comma-separated prerequisite list. A 0 means no prerequisite and is left out, so
// "12,0,15" gives 12 and 15. A piece that is no integer clears ok but does not end the loop, so
// the caller can still check the remaining entries. The ok pointer is written without a test and
// must not be null.
std::vector<int> Conditions(const RefResearch& r, bool* ok) {
    std::vector<int> out;
    *ok = true;
    std::string text = r.Conditions;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(',', start);
        // When no further comma is found, the length is npos and substr takes the rest of the
        // text. The loop ends only after that last piece has been parsed.
        const std::string piece = text.substr(start, end == std::string::npos ? end : end - start);
        int v = 0;
        if (!RefBase::TryParseInt(piece, v))
            *ok = false;
        else if (v != 0)
            out.push_back(v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// One area of a shop during the progression walk.
struct AreaState {
    // Points into the room table, as prices points into the price table; neither is owned here, so
    // the tables must outlive the walk.
    const RefRoom* row = nullptr;
    AreaType type = AreaType::Reception;
    // Position among the photo floors, counted from 0 across both floor types in table order. It
    // stays -1 for other areas, which canBuild takes as needing no build research.
    int floorIndex = -1;
    // 0 means not built yet; a built area starts at rank 1.
    int rank = 0;
    std::vector<LineInfo> lines;
    // Null when the price table has no row for this area. DearestLine then returns -1 as soon as a
    // line gains a level, which holds the area at its rank.
    const RefRoomLvCost* prices = nullptr;
};

// The dearest line level bought at this rank, or -1 when the price list is broken.
double DearestLine(const AreaState& a, int rank) {
    // Looks for the highest single price, not the sum, because levels are bought one at a time and
    // the vault only has to hold one price at once. With caps {2, 4}, rank 2 gains two levels, so
    // the first two entries of the second price group are compared; {100, 250} gives 250.
    double dearest = 0;
    for (const auto& l : a.lines) {
        const int growth = CapAt(l.caps, rank) - CapAt(l.caps, rank - 1);
        // A line that gains no level at this rank needs no price group, so this test has to come
        // before the size tests below, which would otherwise call its short list broken.
        if (growth <= 0) continue;
        const auto* list = a.prices ? a.prices->CostList(l.type) : nullptr;
        if (!list || static_cast<int>(list->size()) < rank) return -1;
        const auto& g = (*list)[static_cast<size_t>(rank - 1)];
        if (static_cast<int>(g.size()) < growth) return -1;
        for (int i = 0; i < growth; ++i)
            dearest = std::max(dearest, g[static_cast<size_t>(i)]);
    }
    return dearest;
}

}  // namespace

// Only appends and returns, so one run can gather many problems; a caller must itself skip code
// that depends on the value it has just reported. A "-" stands for the row or column when the
// problem concerns the table as a whole.
void TableCheck::Fail(const std::string& table, const std::string& row, const std::string& column,
                      const std::string& message) {
    m_violations.push_back({table, row, column, message});
}

// Puts loading problems into the same list as the rule violations, under a table name of its own,
// so that a caller has a single list to look at.
void TableCheck::AddLoadError(const std::string& text) {
    Fail("(loader)", "-", "-", text);
}

void TableCheck::Run() {
    CheckRooms();
    CheckLineTables();
    CheckCosts();
    CheckResearch();
    CheckProgression(true);
    CheckProgression(false);
    CheckMissions();
    CheckOthers();
    CheckLanguage();
}

void TableCheck::CheckRooms() {
    const auto& rooms = RefRoom::cacheMap();
    // The code below asks for the first row, so an empty table has to leave here. This also gives
    // one message in place of one for each missing area.
    if (rooms.empty()) {
        Fail("room", "-", "-", "the table has no rows");
        return;
    }
    const RefRoom* first = rooms.At(0);
    if (first->Index != 100 || first->AreaType != AreaType::Reception)
        Fail("room", std::to_string(first->Index), "Index",
             "the first row must be the reception with key 100");
    std::map<AreaType, int> count;
    int floors = 0;
    for (const auto& [key, r] : rooms) {
        const std::string k = std::to_string(key);
        ++count[r->AreaType];
        if (r->AreaType == AreaType::Dress)
            Fail("room", k, "AreaType", "Dress is not an area; use Wedding or BusinessSuit");
        // A floor's type follows from its position among the floor rows: the first kIndoorFloors
        // must be PhotoStudio and later ones OutdoorPhotoStudio. Comparing two booleans catches a
        // mismatch in either direction. Moving a floor row up or down the table therefore changes
        // which type it must have.
        if (r->AreaType == AreaType::PhotoStudio || r->AreaType == AreaType::OutdoorPhotoStudio) {
            const bool indoor = floors < kIndoorFloors;
            if (indoor != (r->AreaType == AreaType::PhotoStudio))
                Fail("room", k, "AreaType",
                     fmt::format("floor index {} is {} by its index but the row says {}", floors,
                                 indoor ? "PhotoStudio" : "OutdoorPhotoStudio",
                                 EnumName(r->AreaType)));
            ++floors;
        }
        const int maxRank = MaxRankOf(r->AreaType);
        // Dress has been reported above and has no sensible rank count or prices, so the length
        // checks would only add follow-up messages.
        if (r->AreaType == AreaType::Dress) continue;
        // Entry i is the price of going from rank i + 1 to rank i + 2, so the top rank has none
        // and the list is one shorter than the number of ranks. StepReward below has an entry for
        // rank 1 as well and is as long as the number of ranks.
        if (static_cast<int>(r->StepUngradeCostList.size()) != maxRank - 1)
            Fail("room", k, "StepUngradeCost",
                 fmt::format("{} rank-up prices, expected {} (ranks 1 to {})",
                             r->StepUngradeCostList.size(), maxRank - 1, maxRank - 1));
        if (static_cast<int>(r->StepTimeList.size()) != maxRank - 1)
            Fail("room", k, "StepTime",
                 fmt::format("{} rank-up times, expected {}", r->StepTimeList.size(), maxRank - 1));
        for (size_t i = 0; i < r->StepUngradeCostList.size(); ++i) {
            if (r->StepUngradeCostList[i] <= 0)
                Fail("room", k, "StepUngradeCost", fmt::format("entry {} is not positive", i + 1));
            // Equal neighbours pass; only a fall is reported. With prices 100, 300, 200, the third
            // entry is named as rank 3 costing less than rank 2.
            if (i > 0 && r->StepUngradeCostList[i] < r->StepUngradeCostList[i - 1])
                Fail("room", k, "StepUngradeCost",
                     fmt::format("rank {} costs less than rank {}", i + 1, i));
        }
        for (size_t i = 0; i < r->StepTimeList.size(); ++i)
            if (r->StepTimeList[i] < kMinCountdown || r->StepTimeList[i] > kMaxCountdown)
                Fail("room", k, "StepTime",
                     fmt::format("entry {} is {} s, outside {} s to {} s", i + 1,
                                 r->StepTimeList[i], kMinCountdown, kMaxCountdown));
        if (static_cast<int>(r->StepRewardList.size()) != maxRank)
            Fail("room", k, "StepReward",
                 fmt::format("{} reward groups, expected one per rank ({})",
                             r->StepRewardList.size(), maxRank));
        for (size_t i = 0; i < r->StepRewardList.size(); ++i) {
            const auto& g = r->StepRewardList[i];
            // The size is tested first, so a group that is too short is reported without its
            // missing entries being read.
            if (g.size() != 3 || g[0] <= 0 || g[1] <= 0 || g[2] < 1)
                Fail("room", k, "StepReward",
                     fmt::format("rank {}: expected three positive rewards (cash, cash, diamonds)",
                                 i + 1));
        }
        // These three areas stand at rank 1 from the start in CheckProgression, so their unlock
        // time and cost are not checked. Floor 0 does count as built by the player, because the
        // tutorial pays for it and skips its countdown.
        const bool builtByPlayer = r->AreaType != AreaType::Reception &&
                                   r->AreaType != AreaType::Wedding &&
                                   r->AreaType != AreaType::BusinessSuit;
        if (builtByPlayer && (r->UnlockTime < kMinCountdown || r->UnlockTime > kMaxCountdown))
            Fail("room", k, "UnlockTime",
                 fmt::format("{} s, outside {} s to {} s", r->UnlockTime, kMinCountdown,
                             kMaxCountdown));
        if (builtByPlayer && r->UnlockCost <= 0)
            Fail("room", k, "UnlockCost", "an area the player builds must cost something");
    }
    // Reading count with [] creates a 0 for a type that never occurred, so a missing area is
    // reported as 0 rows. Photo floors are left out here because a shop may have several; their
    // total is checked further down.
    for (AreaType t : {AreaType::Wedding, AreaType::BusinessSuit, AreaType::MakeUpRoom,
                       AreaType::RestRoom, AreaType::DiningRoom, AreaType::Vault})
        if (count[t] != 1)
            Fail("room", "-", "AreaType",
                 fmt::format("{} rows of {}, the shop needs exactly one", count[t], EnumName(t)));
    if (count[AreaType::Reception] != 1)
        Fail("room", "-", "AreaType", "exactly one reception row is needed");
    if (floors < 1 || floors > kMaxFloors)
        Fail("room", "-", "AreaType",
             fmt::format("{} photo floors; the shop scenes hold 1 to {}", floors, kMaxFloors));
}

void TableCheck::CheckLineTables() {
    // Scene capacities: how far a line's value may grow before the scene runs out of places.
    struct Limit {
        const char* table;
        const char* type;
        // This is the highest level, not the number of objects in the scene; the reason text gives
        // the conversion. For the dining room, level 4 gives 2 x 4 + 2 = 10 tables, which fills
        // the 5 groups of 2. For reception Hire, level 3 gives 4 receptionists.
        int maxLevel;
        const char* why;
    };
    // An entry applies when both the table's asset name and the type's enum name match as text.
    // Renaming either one means changing it here too, as an entry that matches nothing gives no
    // message.
    const Limit limits[] = {
        {"reception", "Hire", 3, "4 receptionist spots (value is level + 1)"},
        {"dress", "AddDress", 9, "9 dress stands per dress room"},
        {"floor", "AddEquipment", 5, "5 equipment pieces per photo floor"},
        {"makeuproom", "AddEquipment", 5, "5 furniture pieces in the make-up room"},
        {"makeuproom", "AddDressingTable", 4, "4 dressing tables"},
        {"restroom", "Hire", 4, "4 lounge chairs"},
        {"diningroom", "AddEquipment", 4, "5 table groups of 2 tables (value is 2 x level + 2)"},
    };
    // Each line table is visited through one area only. BusinessSuit and OutdoorPhotoStudio are
    // left out because they read the same tables as Wedding and PhotoStudio, and their rows would
    // be reported twice.
    for (AreaType t :
         {AreaType::Reception, AreaType::Wedding, AreaType::PhotoStudio, AreaType::MakeUpRoom,
          AreaType::RestRoom, AreaType::DiningRoom, AreaType::Vault}) {
        const auto lines = LinesOf(t);
        if (lines.empty())
            Fail(t == AreaType::Wedding ? "dress" : "?", "-", "-", "the table has no rows");
        std::set<int> seen;
        for (const auto& l : lines) {
            const std::string k = std::to_string(l.index);
            // The insert fails when the type was already there. CheckCosts takes the first row it
            // finds for a type, so a second row would never have its caps compared with the
            // prices.
            if (!seen.insert(l.type).second)
                Fail(l.table, k, l.column,
                     fmt::format("a second row of {}; each area holds one line per type",
                                 l.typeName));
            if (l.caps.empty() && t != AreaType::Vault) Fail(l.table, k, "MaxLv", "no level caps");
            if (static_cast<int>(l.caps.size()) > MaxRankOf(t))
                Fail(l.table, k, "MaxLv",
                     fmt::format("{} caps for an area with {} ranks", l.caps.size(), MaxRankOf(t)));
            // The difference between neighbouring caps is the number of levels gained. A fall
            // would make it negative, and then no number of prices could match it in CheckCosts.
            for (size_t i = 1; i < l.caps.size(); ++i)
                if (l.caps[i] < l.caps[i - 1])
                    Fail(l.table, k, "MaxLv", "the caps must not fall from rank to rank");
            // For a row without caps CapAt gives 0, so 0 is then the only starting level that
            // passes.
            if (l.defaultLv < 0 || l.defaultLv > CapAt(l.caps, 1))
                Fail(l.table, k, "DefaultLv",
                     fmt::format("{} lies outside 0 to the rank-1 cap {}", l.defaultLv,
                                 CapAt(l.caps, 1)));
            for (const Limit& lim : limits) {
                if (l.table != lim.table || l.typeName != lim.type) continue;
                // Takes the highest cap anywhere in the list rather than the last one, so the
                // scene limit is still tested properly when the caps fall and the peak lies
                // earlier.
                const int top =
                    l.caps.empty() ? 0 : *std::max_element(l.caps.begin(), l.caps.end());
                if (top > lim.maxLevel)
                    Fail(l.table, k, "MaxLv",
                         fmt::format("{} reaches level {}, the scene allows {} ({})", l.typeName,
                                     top, lim.maxLevel, lim.why));
            }
        }
    }
}

void TableCheck::CheckCosts() {
    for (const auto& [key, r] : RefRoom::cacheMap()) {
        if (r->AreaType == AreaType::Dress) continue;
        const std::string k = std::to_string(key);
        // Price rows share their key with the room row they belong to, not with the area type. Two
        // photo floors thus have separate prices although their lines come from one table.
        const RefRoomLvCost* c = RefRoomLvCost::cacheMap().Find(key);
        if (!c) {
            Fail("roomlvcost", k, "Index", "no price row for this room row");
            continue;
        }
        const auto lines = LinesOf(r->AreaType);
        const int maxRank = MaxRankOf(r->AreaType);
        std::set<int> types;
        for (const auto& l : lines)
            types.insert(l.type);
        // The column number is the line type's numeric value: Cost100 holds the prices of type 0
        // and Cost103 those of type 3. Reordering a type enum would therefore assign the prices to
        // other lines.
        for (int col = 0; col < 4; ++col) {
            const auto& list = *c->CostList(col);
            const std::string column = fmt::format("Cost10{}", col);
            // A list without groups and a list with one empty group both count as having no
            // prices.
            const bool empty = list.empty() || (list.size() == 1 && list[0].empty());
            if (!types.count(col)) {
                if (!empty)
                    Fail("roomlvcost", k, column, "prices for a line type this area does not have");
                continue;
            }
            // The result can be dereferenced without a test because types was filled from these
            // same lines and is known to contain col here.
            const LineInfo& l = *std::find_if(lines.begin(), lines.end(),
                                              [&](const LineInfo& x) { return x.type == col; });
            if (static_cast<int>(list.size()) > maxRank)
                Fail("roomlvcost", k, column,
                     fmt::format("{} price groups for {} ranks", list.size(), maxRank));
            for (int rank = 1; rank <= maxRank; ++rank) {
                // Each rank needs exactly as many prices as the line gains levels there. With caps
                // {3, 5, 5}, rank 1 needs 3 prices, rank 2 needs 2, and rank 3 and later ranks
                // need none.
                const int growth = CapAt(l.caps, rank) - CapAt(l.caps, rank - 1);
                // A missing group counts as 0 prices, so a price list may end early as long as the
                // line gains nothing at the ranks left out.
                const size_t have = static_cast<size_t>(rank) <= list.size()
                                        ? list[static_cast<size_t>(rank - 1)].size()
                                        : 0;
                if (static_cast<int>(have) != growth)
                    Fail("roomlvcost", k, column,
                         fmt::format("rank {}: {} prices for the {} levels {} gains ({} line)",
                                     rank, have, growth, l.typeName, l.table));
                // Stands after the count check on purpose: a missing group is first reported there
                // if levels need it, and only then skipped so that it is not indexed.
                if (static_cast<size_t>(rank) > list.size()) continue;
                const auto& g = list[static_cast<size_t>(rank - 1)];
                for (size_t i = 0; i < g.size(); ++i) {
                    // Only the first dress of a dress room may be free ("Free" in its window).
                    const bool freeOk =
                        l.table == "dress" && l.typeName == "AddDress" && rank == 1 && i == 0;
                    if (g[i] < 0 || (g[i] == 0 && !freeOk))
                        Fail("roomlvcost", k, column,
                             fmt::format("rank {} level {}: price {} is not positive", rank, i + 1,
                                         g[i]));
                    // Compares within one group only, so the first price of a rank may be lower
                    // than the last price of the rank before it.
                    if (i > 0 && g[i] < g[i - 1])
                        Fail("roomlvcost", k, column,
                             fmt::format("rank {}: prices must not fall within a rank", rank));
                }
            }
        }
    }
}

void TableCheck::CheckResearch() {
    const auto& map = RefResearch::cacheMap();
    std::map<int, std::vector<int>> prereq;
    std::map<std::pair<int, int>, std::map<int, int>> pos;  // (group, step) -> UIPos -> Index
    for (const auto& [key, r] : map) {
        const std::string k = std::to_string(key);
        bool ok = true;
        const auto conds = Conditions(*r, &ok);
        if (!ok) Fail("research", k, "Conditions", "must be Index values separated by ',' or 0");
        // An unknown prerequisite is reported and skipped here but stays in conds. That is why the
        // later passes ask Contains before they follow a number.
        for (int c : conds) {
            const RefResearch* p = map.Find(c);
            if (!p) {
                Fail("research", k, "Conditions", fmt::format("prerequisite {} does not exist", c));
                continue;
            }
            if (GroupOf(p->AreaType) != GroupOf(r->AreaType))
                Fail("research", k, "Conditions",
                     fmt::format("prerequisite {} is in another group; its completion would not "
                                 "unlock this one until the next start",
                                 c));
            // A prerequisite must sit on a lower step number; the same step is refused too. A row
            // that names itself is caught here as well as by the cycle search.
            if (p->Step >= r->Step)
                Fail("research", k, "Conditions",
                     fmt::format("prerequisite {} is on step {}, not above step {}", c, p->Step,
                                 r->Step));
        }
        prereq[key] = conds;
        if (r->UIPos < 0 || r->UIPos > 3)
            Fail("research", k, "UIPos",
                 fmt::format("{} is outside the row's columns 0 to 3", r->UIPos));
        // The slot is keyed by group, so a Wedding and a BusinessSuit research on the same step
        // compete for the same columns.
        auto& slot = pos[{static_cast<int>(GroupOf(r->AreaType)), r->Step}];
        if (slot.count(r->UIPos))
            Fail("research", k, "UIPos",
                 fmt::format("shares column {} of step {} with research {}", r->UIPos, r->Step,
                             slot[r->UIPos]));
        // The later row replaces the earlier one, so if three rows share a column, the third is
        // reported against the second.
        slot[r->UIPos] = key;
        if (r->Step < 1) Fail("research", k, "Step", "steps count from 1");
        if (r->Cost <= 0) Fail("research", k, "Cost", "must be positive");
        if (r->Time < kMinCountdown || r->Time > kMaxCountdown)
            Fail("research", k, "Time",
                 fmt::format("{} s, outside {} s to {} s", r->Time, kMinCountdown, kMaxCountdown));
        const AreaType g = GroupOf(r->AreaType);
        switch (r->ResearchType) {
            case ResearchType::UpRank:
                if (r->AreaType == AreaType::Dress)
                    Fail("research", k, "AreaType",
                         "rank research must name Wedding or BusinessSuit");
                // Reward is a fraction-capable number shared by all research types, so wholeness
                // has to be tested: 3.5 is cut to 3, differs from 3.5 and is reported. The lower
                // bound of 3 fits the starting limit of 2 used in the rank-limit pass below, since
                // a smaller reward would open nothing new.
                if (r->Reward != static_cast<int>(r->Reward) || r->Reward < 3 ||
                    r->Reward > MaxRankOf(r->AreaType))
                    Fail("research", k, "Reward",
                         fmt::format("rank limit {} is not a whole rank from 3 to {}", r->Reward,
                                     MaxRankOf(r->AreaType)));
                break;
            case ResearchType::NewBuild:
                if (r->AreaType != AreaType::PhotoStudio &&
                    r->AreaType != AreaType::OutdoorPhotoStudio)
                    Fail("research", k, "AreaType", "only photo floors are built by research");
                if (r->Reward != static_cast<int>(r->Reward) || r->Reward < 1)
                    Fail("research", k, "Reward", "the floor index must be a whole number from 1");
                break;
            case ResearchType::Discount:
                // The value is a fraction and both ends are excluded: 0.2 passes, while 20, 0 and
                // 1 are reported.
                if (r->Reward <= 0 || r->Reward >= 1)
                    Fail("research", k, "Reward", "a discount lies between 0 and 1");
                if (g == AreaType::Vault)
                    Fail("research", k, "ResearchType", "no vault line is ever bought");
                break;
            case ResearchType::UpProfit:
                if (r->Reward <= 0) Fail("research", k, "Reward", "must be positive");
                if (g == AreaType::OutdoorPhotoStudio || g == AreaType::RestRoom ||
                    g == AreaType::Vault)
                    Fail("research", k, "AreaType",
                         "this group's profit research is never read (outdoor floors read the "
                         "PhotoStudio group; the lounge and the vault earn nothing)");
                break;
        }
    }
    // Cycles.
    std::map<int, int> mark;
    // Depth-first search with three marks: 0 not seen, 1 on the current path, 2 finished without a
    // cycle. Meeting a 1 closes a cycle. Nodes on a found cycle keep mark 1 and are not started
    // again, so for 1 -> 2 -> 1 only row 1 is reported; a later row that leads into the cycle is
    // reported as well. It is a std::function because the lambda calls itself.
    std::function<bool(int)> visit = [&](int n) {
        if (mark[n] == 1) return true;
        if (mark[n] == 2) return false;
        mark[n] = 1;
        for (int c : prereq[n])
            if (map.Contains(c) && visit(c)) return true;
        mark[n] = 2;
        return false;
    };
    for (const auto& [key, r] : map)
        if (mark[key] == 0 && visit(key))
            Fail("research", std::to_string(key), "Conditions", "prerequisites form a cycle");

    // Rank limits: the last rank research in walk order must open the top rank, and the
    // limits must rise along the walk (the game reads the last completed one).
    const auto walk = ResearchWalk();
    for (AreaType t : {AreaType::Reception, AreaType::Wedding, AreaType::BusinessSuit,
                       AreaType::PhotoStudio, AreaType::OutdoorPhotoStudio, AreaType::MakeUpRoom,
                       AreaType::RestRoom, AreaType::DiningRoom, AreaType::Vault}) {
        // 2 is the limit assumed before any rank research. The value follows the walk even when it
        // falls: rewards 3, 5, 4 report the 4 and end at 4, so the test after the loop looks at
        // the last limit, not the highest. An area without rank research ends at 2 with no key to
        // name.
        float last = 2;
        int lastKey = 0;
        for (const RefResearch* r : walk) {
            if (r->AreaType != t || r->ResearchType != ResearchType::UpRank) continue;
            if (r->Reward < last)
                Fail("research", std::to_string(r->Index), "Reward",
                     fmt::format("rank limit {} follows a higher one ({}) in the tree", r->Reward,
                                 last));
            last = r->Reward;
            lastKey = r->Index;
        }
        if (static_cast<int>(last) < MaxRankOf(t))
            Fail("research", lastKey ? std::to_string(lastKey) : "-", "Reward",
                 fmt::format("{} can never rise above rank {}: no rank research opens rank {}",
                             EnumName(t), static_cast<int>(last), MaxRankOf(t)));
    }
    // Floors that research must open, and the research the build window names for each.
    std::map<int, int> chainStep;  // Index -> ConditionStep as the game numbers it
    // Research without a prerequisite of its own type keeps number 1. The next loop gives the
    // others one more than their prerequisite, so three build researches in a chain get 1, 2 and
    // 3. It goes through the walk once, so a prerequisite must come earlier in it for its number
    // to be final; with several of the same type, the last one listed decides.
    for (const RefResearch* r : walk)
        chainStep[r->Index] = 1;
    for (const RefResearch* r : walk) {
        bool ok = true;
        for (int c : Conditions(*r, &ok)) {
            const RefResearch* p = map.Find(c);
            if (p && p->ResearchType == r->ResearchType) chainStep[r->Index] = chainStep[c] + 1;
        }
    }
    int floors = 0;
    for (const auto& [key, r] : RefRoom::cacheMap())
        if (r->AreaType == AreaType::PhotoStudio || r->AreaType == AreaType::OutdoorPhotoStudio)
            ++floors;
    for (int f = 0; f < floors; ++f) {
        const bool indoor = f < kIndoorFloors;
        // Indoor floor 3 needs a build reward of 3, and outdoor floor 7 needs 7 - 5 = 2. Floors
        // for which this gives 0 or less need no research and are skipped.
        const int need = indoor ? f : f - 5;  // research reward the floor needs
        if (need <= 0) continue;
        const AreaType t = indoor ? AreaType::PhotoStudio : AreaType::OutdoorPhotoStudio;
        // Chain number of the research shown for the floor: 1 for indoor floor 1 and for outdoor
        // floors up to 7, otherwise 2. Floor 7 needs reward 2 but is given number 1, so the first
        // outdoor build research must already carry a reward of at least 2 to pass.
        const int conditionStep = indoor ? (f <= 1 ? 1 : 2) : (f <= 7 ? 1 : 2);
        const RefResearch* named = nullptr;
        float best = 0;
        for (const RefResearch* r : walk) {
            if (r->AreaType != t || r->ResearchType != ResearchType::NewBuild) continue;
            best = std::max(best, r->Reward);
            if (!named && chainStep[r->Index] == conditionStep) named = r;
        }
        // Two separate failures, with at most one message per floor: either no build research
        // reaches the floor at all, or one does but the research named to the player is missing or
        // too small.
        if (best < need)
            Fail("research", "-", "Reward",
                 fmt::format("no {} build research opens floor {}", EnumName(t), f));
        else if (!named || named->Reward < need)
            Fail("research", named ? std::to_string(named->Index) : "-", "Reward",
                 fmt::format("the build window names build research {} for floor {}, which does "
                             "not open it",
                             conditionStep, f));
    }
}

void TableCheck::CheckProgression(bool firstShop) {
    // Walks the shop's growth as far as it can go: everything is bought as soon as research
    // allows it and the vault can hold its price. Whatever is left out can never be bought.
    const std::string shop = firstShop ? "shop 1" : "later shops";
    std::vector<AreaState> areas;
    int floors = 0;
    AreaState* vault = nullptr;
    for (const auto& [key, r] : RefRoom::cacheMap()) {
        if (r->AreaType == AreaType::Dress) continue;
        AreaState a;
        a.row = r.get();
        a.type = r->AreaType;
        a.lines = LinesOf(r->AreaType);
        a.prices = RefRoomLvCost::cacheMap().Find(key);
        if (a.type == AreaType::PhotoStudio || a.type == AreaType::OutdoorPhotoStudio)
            a.floorIndex = floors++;
        // Both receptions of customers and dresses stand from the start, as does floor 0. The
        // vault stands only in the first shop, so for later shops its own price must fit the
        // capacity at rank 0.
        a.rank = (a.type == AreaType::Reception || a.type == AreaType::Wedding ||
                  a.type == AreaType::BusinessSuit || a.floorIndex == 0 ||
                  (a.type == AreaType::Vault && firstShop))
                     ? 1
                     : 0;
        areas.push_back(a);
    }
    // The pointer is taken only once the vector is complete, because push_back may move the
    // elements and leave an earlier pointer dangling. For the same reason nothing may be added to
    // areas after this.
    for (auto& a : areas)
        if (a.type == AreaType::Vault) vault = &a;
    // CheckRooms already reports a missing vault, and without one there is no capacity to measure
    // prices against.
    if (!vault) return;

    const auto walk = ResearchWalk();
    std::set<int> done;
    // Tells whether a group's research can be started at all. Photo research waits for floor 0 and
    // outdoor research for floor 4, while other groups wait for their own area to be built. No
    // area carries the type Dress, so that group falls through to the last line and counts as
    // open.
    auto groupOpen = [&](AreaType g) {
        for (const auto& a : areas) {
            if (g == AreaType::PhotoStudio && a.floorIndex == 0) return a.rank > 0;
            if (g == AreaType::OutdoorPhotoStudio && a.floorIndex == 4) return a.rank > 0;
            if (g == a.type && g != AreaType::PhotoStudio && g != AreaType::OutdoorPhotoStudio)
                return a.rank > 0;
        }
        return g == AreaType::Reception || g == AreaType::Dress;
    };
    // Returns the reward of the last completed research in walk order, not the highest one, and
    // cuts it to a whole number. The area type is compared without GroupOf, so the two dress rooms
    // keep separate rank limits. If nothing is completed, the caller's fallback is returned.
    auto lastReward = [&](AreaType t, ResearchType rt, int none) {
        int v = none;
        for (const RefResearch* r : walk)
            if (r->AreaType == t && r->ResearchType == rt && done.count(r->Index))
                v = static_cast<int>(r->Reward);
        return v;
    };
    // A build reward opens all floors up to an index. Indoors, a reward of 2 permits floors 0 to
    // 2, and without research only floor 0 passes. Outdoors the offset is added to the reward
    // before the comparison.
    auto canBuild = [&](const AreaState& a) {
        if (a.floorIndex < 0) return true;
        const bool indoor = a.floorIndex < kIndoorFloors;
        const int r = lastReward(indoor ? AreaType::PhotoStudio : AreaType::OutdoorPhotoStudio,
                                 ResearchType::NewBuild, 0);
        return a.floorIndex <= (indoor ? r : r + kOutdoorBuildOffset);
    };
    // Reads the vault's rank at each call, so a vault upgrade raises the limit for the purchases
    // tested after it in the same pass.
    auto capacity = [&] {
        return kCapacity[static_cast<size_t>(std::clamp(vault->rank, 0, kMaxVaultRank))];
    };

    // Repeats until a full pass adds nothing. This must end, because research is only ever added
    // to done and ranks only rise up to a maximum. Income and waiting time play no part; the walk
    // asks only whether each single price fits the vault.
    bool changed = true;
    while (changed) {
        changed = false;
        for (const RefResearch* r : walk) {
            if (done.count(r->Index) || !groupOpen(GroupOf(r->AreaType)) || r->Cost > capacity())
                continue;
            bool ok = true;
            bool ready = true;
            // A prerequisite that is not in the table counts as met. CheckResearch has already
            // reported it, and blocking here would add a misleading message for each research that
            // follows.
            for (int c : Conditions(*r, &ok))
                if (RefResearch::cacheMap().Contains(c) && !done.count(c)) ready = false;
            if (ready) {
                done.insert(r->Index);
                changed = true;
            }
        }
        for (auto& a : areas) {
            const int maxRank = MaxRankOf(a.type);
            if (a.rank == 0) {
                if (canBuild(a) && a.row->UnlockCost <= capacity()) {
                    a.rank = 1;
                    changed = true;
                }
                continue;
            }
            if (a.rank >= maxRank ||
                a.rank >= lastReward(a.type, ResearchType::UpRank, kRankCapWithoutResearch))
                continue;
            // A rank-up is taken only if the dearest line level of the current rank is affordable
            // too, so the walk assumes the lines are filled before the area moves on.
            const double lines = DearestLine(a, a.rank);
            const size_t i = static_cast<size_t>(a.rank - 1);
            // A broken price list gives -1 and a short StepUngradeCost has no entry i. Either one
            // holds the area at its rank, and the table faults behind it are reported by
            // CheckCosts and CheckRooms.
            if (lines < 0 || i >= a.row->StepUngradeCostList.size()) continue;
            if (lines <= capacity() && a.row->StepUngradeCostList[i] <= capacity()) {
                ++a.rank;
                changed = true;
            }
        }
    }
    for (const auto& a : areas) {
        const std::string k = std::to_string(a.row->Index);
        const int maxRank = MaxRankOf(a.type);
        if (a.rank == 0) {
            // Permission is tested first, so an area that research never opens is not reported as
            // too expensive.
            if (!canBuild(a))
                Fail("room", k, "AreaType",
                     fmt::format("{}: {} is never permitted by research", shop, a.row->Title));
            else
                Fail("room", k, "UnlockCost",
                     fmt::format("{}: building {} costs {}, more than the vault can hold ({})",
                                 shop, a.row->Title, Money(a.row->UnlockCost), Money(capacity())));
            continue;
        }
        // A broken list gives -1, which never exceeds the capacity, so it causes no message here.
        // The lines are checked at the top rank too, since levels are still bought there; only the
        // rank-up checks are skipped for it.
        const double last = DearestLine(a, a.rank);
        if (last > capacity())
            Fail("roomlvcost", k, "Cost100",
                 fmt::format("{}: a rank-{} line of {} costs {}, more than the vault can hold ({})",
                             shop, a.rank, a.row->Title, Money(last), Money(capacity())));
        if (a.rank >= maxRank) continue;
        const size_t i = static_cast<size_t>(a.rank - 1);
        if (a.rank >= lastReward(a.type, ResearchType::UpRank, kRankCapWithoutResearch))
            Fail("research", "-", "Reward",
                 fmt::format("{}: {} stops at rank {}: the rank research it needs is never done",
                             shop, a.row->Title, a.rank));
        else if (i < a.row->StepUngradeCostList.size())
            Fail("room", k, "StepUngradeCost",
                 fmt::format("{}: {} rank {} -> {} costs {}, more than the vault can hold ({})",
                             shop, a.row->Title, a.rank, a.rank + 1,
                             Money(a.row->StepUngradeCostList[i]), Money(capacity())));
    }
    for (const RefResearch* r : walk)
        if (!done.count(r->Index))
            Fail("research", std::to_string(r->Index), "Cost",
                 fmt::format("{}: can never be researched (cost {}, vault holds {}, or its area "
                             "or prerequisites never come)",
                             shop, Money(r->Cost), Money(capacity())));
    if (firstShop) {
        // The first-run tutorial builds floor 0 from the starting cash and skips its countdown
        // with the starting diamonds; the first dress of each dress room is bought there too.
        for (const auto& a : areas) {
            // The tutorial concerns floor 0 alone, so the body runs for the first photo floor row
            // and for no other area.
            if (a.floorIndex != 0) continue;
            double firstDresses = 0;
            for (const auto& d : Lines<RefDress>("DressType"))
                if (d.typeName == "AddDress" && a.prices) {
                    for (const auto& [key, r] : RefRoom::cacheMap()) {
                        if (r->AreaType != AreaType::Wedding &&
                            r->AreaType != AreaType::BusinessSuit)
                            continue;
                        const auto* c = RefRoomLvCost::cacheMap().Find(key);
                        const auto* list = c ? c->CostList(d.type) : nullptr;
                        // The outer list and its first group may both be empty, so each is tested
                        // before the first price is read. The sum takes one price for each dress
                        // room: a floor of 200 with first dresses at 0 and 50 needs 250 in
                        // starting cash.
                        if (list && !list->empty() && !(*list)[0].empty())
                            firstDresses += (*list)[0][0];
                    }
                }
            if (a.row->UnlockCost + firstDresses > kStartCash)
                Fail("room", std::to_string(a.row->Index), "UnlockCost",
                     fmt::format("the tutorial needs floor 0 and the two first dresses ({}) to fit "
                                 "the starting cash {}",
                                 Money(a.row->UnlockCost + firstDresses), kStartCash));
            // Skipped right after the build starts, with the rooms' price of one a minute.
            const double skip = Countdown::SkipPrice(0, a.row->UnlockTime, 0, 1);
            if (skip > kStartDiamonds)
                Fail("room", std::to_string(a.row->Index), "UnlockTime",
                     fmt::format("skipping it costs {} diamonds, the tutorial has {}", skip,
                                 kStartDiamonds));
        }
    }
    // Stands apart from the checks per area so that a vault that stops early always gives a
    // message, whatever held it back.
    if (vault->rank < kMaxVaultRank)
        Fail("room", std::to_string(vault->row->Index), "StepUngradeCost",
             fmt::format("{}: the vault stops at rank {}", shop, vault->rank));
}

void TableCheck::CheckMissions() {
    const auto& map = RefMission::cacheMap();
    // The map sorts the groups by number, which the gap check below depends on. Within a group the
    // rows keep table order, and a list is never empty because it is created by its first row, so
    // list[0] can be read.
    std::map<int, std::vector<const RefMission*>> groups;
    for (const auto& [key, m] : map)
        groups[m->Group].push_back(m.get());
    if (groups.size() < 15)
        Fail("mission", "-", "Group", fmt::format("{} groups, at least 15 wanted", groups.size()));
    int expect = 1;
    for (const auto& [g, list] : groups) {
        if (g != expect)
            Fail("mission", std::to_string(list[0]->MissionId), "Group",
                 fmt::format("group {} follows group {}; groups run from 1 without gaps", g,
                             expect - 1));
        // Continues from the number found, not from the one expected, so one gap gives one
        // message: groups 1, 2, 4, 5 report only that 4 follows 2.
        expect = g + 1;
        if (list.size() < 3 || list.size() > 6)
            Fail("mission", std::to_string(list[0]->MissionId), "Group",
                 fmt::format("group {} has {} missions, 3 to 6 wanted", g, list.size()));
        // Rows are compared with the first row of their group, so if the first one is the odd one
        // out, the others are the ones reported.
        for (const RefMission* m : list)
            if (m->GroupReward != list[0]->GroupReward || m->GroupReward <= 0)
                Fail("mission", std::to_string(m->MissionId), "GroupReward",
                     fmt::format("group {}: every row holds the same positive diamond reward", g));
    }
    // How far each goal can go.
    auto capOf = [](auto lines, const char* type) {
        // Returns the highest level that a line can reach at any rank. An absent line or one
        // without caps gives 0, and then any positive goal is reported as out of reach.
        for (const auto& l : lines)
            if (l.typeName == type && !l.caps.empty())
                return *std::max_element(l.caps.begin(), l.caps.end());
        return 0;
    };
    int floors = 0;
    for (const auto& [key, r] : RefRoom::cacheMap())
        if (r->AreaType == AreaType::PhotoStudio || r->AreaType == AreaType::OutdoorPhotoStudio)
            ++floors;
    const auto rec = Lines<RefReception>("ReceptionType");
    const auto dress = Lines<RefDress>("DressType");
    const auto floor = Lines<RefFloor>("FloorType");
    const auto mk = Lines<RefMakeUpRoom>("MakeUpRoomType");
    const auto dine = Lines<RefDiningRoom>("DiningRoomType");
    for (const auto& [key, m] : map) {
        const std::string k = std::to_string(key);
        if (m->MissionMethod != MissionMethod::Global)
            Fail("mission", k, "MissionMethod", "only Global progress is ever recorded");
        if (m->Condition <= 0) Fail("mission", k, "Condition", "a goal of 0 is never reached");
        if (m->Desc.find("{0}") == std::string::npos)
            Fail("mission", k, "Desc", "the text needs {0} for the goal");
        if (m->RewardType == RewardType::Item || m->RewardValue <= 0)
            Fail("mission", k, "RewardValue", "needs a positive cash or diamond reward");
        // The last capacity belongs to the top vault rank, so a reward above it could not be held
        // even by a finished vault.
        if (m->RewardType == RewardType::Coin && m->RewardValue > kCapacity.back())
            Fail("mission", k, "RewardValue", "more cash than any vault holds");
        // Starts as unreachable and is raised only by the cases below. A new mission type is
        // therefore reported until someone adds a case with its limit.
        int limit = -1;  // -1: not a goal a player can reach
        bool floorTarget = false;
        switch (m->MissionType) {
            case MissionType::ReceptionAddProfit:
                limit = capOf(rec, "AddProfit");
                break;
            case MissionType::ReceptionSpeed:
                limit = capOf(rec, "Speed");
                break;
            case MissionType::ReceptionAdvertising:
                limit = capOf(rec, "Advertising");
                break;
            case MissionType::WeddingAddProfit:
            case MissionType::BusinessSuitAddProfit:
                limit = capOf(dress, "AddProfit");
                break;
            case MissionType::WeddingSpeed:
            case MissionType::BusinessSuitSpeed:
                limit = capOf(dress, "Speed");
                break;
            case MissionType::WeddingAddDress:
            case MissionType::BusinessSuitAddDress:
                limit = capOf(dress, "AddDress");
                break;
            case MissionType::FloorAddProfit:
                limit = capOf(floor, "AddProfit");
                floorTarget = true;
                break;
            case MissionType::FloorSpeed:
                limit = capOf(floor, "Speed");
                floorTarget = true;
                break;
            case MissionType::FloorCustomer:
                // Customer counts have no level cap, so the limit is set far above any sensible
                // goal. It is 1073741824 and still fits an int.
                limit = 1 << 30;
                floorTarget = true;
                break;
            case MissionType::FloorRank:
                limit = kMaxRank;
                floorTarget = true;
                break;
            case MissionType::ReceptionRank:
            case MissionType::WeddingRank:
            case MissionType::BusinessSuitRank:
            case MissionType::RestRank:
            case MissionType::MakeupRank:
            case MissionType::DiningRank:
                limit = kMaxRank;
                break;
            case MissionType::VaultRank:
                limit = kMaxVaultRank;
                break;
            case MissionType::MakeupAddProfit:
                limit = capOf(mk, "AddProfit");
                break;
            case MissionType::MakeupSpeed:
                limit = capOf(mk, "Speed");
                break;
            case MissionType::DiningAddProfit:
                limit = capOf(dine, "AddProfit");
                break;
            case MissionType::DiningSpeed:
                limit = capOf(dine, "Speed");
                break;
            case MissionType::DiningDessert:
                limit = capOf(dine, "Dessert");
                break;
            case MissionType::MakeupCustomer:
            case MissionType::DiningCustomer:
                limit = 1 << 30;
                break;
            default:
                break;  // never reported, or recorded in a way no goal can use
        }
        // Without a limit the target and goal checks mean nothing, so the row is left after this
        // one message.
        if (limit < 0) {
            Fail("mission", k, "MissionType",
                 fmt::format("{} is never recorded as a reachable goal", EnumName(m->MissionType)));
            continue;
        }
        // Floor missions name a floor by its index, from 0 to one less than the number of floor
        // rows. For the other types the target has to be 0.
        if (floorTarget ? (m->TargetId < 0 || m->TargetId >= floors) : m->TargetId != 0)
            Fail("mission", k, "TargetId",
                 floorTarget ? fmt::format("floor {} does not exist", m->TargetId)
                             : std::string("this type always reports target 0"));
        if (m->Condition > limit)
            Fail("mission", k, "Condition",
                 fmt::format("goal {} lies beyond the highest reachable value {}", m->Condition,
                             limit));
    }
}

void TableCheck::CheckOthers() {
    // Boosts: one row per kind.
    std::set<int> kinds;
    for (const auto& [key, b] : RefBoost::cacheMap()) {
        const std::string k = std::to_string(key);
        // The insert fails for a kind that is already known. The same set is used after the loop
        // to find kinds without a row, so a new BoostType value asks for a row here by itself.
        if (!kinds.insert(static_cast<int>(b->BoostType)).second)
            Fail("boost", k, "BoostType", "a second row of this kind is never used");
        if (b->Multiple <= 0) Fail("boost", k, "Multiple", "must be positive");
        if (b->Time <= 0) Fail("boost", k, "Time", "must be positive");
    }
    for (BoostType t : EnumValues<BoostType>())
        if (!kinds.count(static_cast<int>(t)))
            Fail("boost", "-", "BoostType", fmt::format("no row for {}", EnumName(t)));
    // Spin: eight segments of cash or diamonds.
    const auto& spin = RefSpin::cacheMap();
    if (spin.size() != 8)
        Fail("spin", "-", "Index", fmt::format("{} segments, the wheel has 8", spin.size()));
    for (const auto& [key, s] : spin) {
        const std::string k = std::to_string(key);
        if (s->RewardType == RewardType::Item)
            Fail("spin", k, "RewardType", "an Item segment pays 1 cash");
        if (s->Value <= 0) Fail("spin", k, "Value", "must be positive");
        if (s->Probability <= 0) Fail("spin", k, "Probability", "a segment of weight 0 never wins");
    }
    // Shop: time warps of 1, 4, 12 and 24 hours for diamonds.
    std::set<int> warps;
    for (const auto& [key, s] : RefShop::cacheMap()) {
        const std::string k = std::to_string(key);
        if (s->ItemType == ItemType::TimeWarp) {
            // Time warp values are in seconds, so the loop after this one looks for 3600, 14400,
            // 43200 and 86400. Other lengths are allowed as extra rows.
            warps.insert(s->Value);
            if (s->UnLockType != UnLockType::Diamond || s->Param <= 0)
                Fail("shop", k, "Param", "a time warp is bought for a positive number of diamonds");
        } else if (s->ItemType == ItemType::Boost && !RefBoost::cacheMap().Contains(s->Value)) {
            Fail("shop", k, "Value", fmt::format("boost row {} does not exist", s->Value));
        }
        if (s->UnLockType == UnLockType::AD || s->UnLockType == UnLockType::Task)
            Fail("shop", k, "UnLockType", "this kind can never be bought");
    }
    for (int h : {1, 4, 12, 24})
        if (!warps.count(h * 3600))
            Fail("shop", "-", "Value", fmt::format("no time warp of {} hours", h));
    // Units: keys from 0, K M B T first, and enough of them for any amount the game holds:
    // 1e33 covers a vault full many times over plus a day of top income.
    const auto& units = RefUnits::cacheMap();
    const char* firsts[] = {"K", "M", "B", "T"};
    std::set<std::string> parts;
    int expectKey = 0;
    for (const auto& [key, u] : units) {
        const std::string k = std::to_string(key);
        if (key != expectKey)
            Fail("units", k, "UnitsID", fmt::format("expected key {}", expectKey));
        // Any key may stand in the table: negative ones and INT_MAX must not index or overflow.
        expectKey = key < std::numeric_limits<int>::max() ? key + 1 : key;
        // The range is tested before the key is used as an index, because the key comes straight
        // from the table. Only keys 0 to 3 have a prescribed text.
        if (key >= 0 && key < 4 && u->Part != firsts[static_cast<size_t>(key)])
            Fail("units", k, "Part", fmt::format("expected {}", firsts[static_cast<size_t>(key)]));
        // The empty test comes first, so an empty text is reported for being empty and does not
        // enter the set.
        if (u->Part.empty() || !parts.insert(u->Part).second)
            Fail("units", k, "Part", "unit texts must be present and distinct");
    }
    // Counting in thousands from K at key 0, T at key 3 is 1e12 and 1e33 falls on key 10. As the
    // last row is not shown, key 11 must exist too, which makes 12 rows.
    if (units.size() < 12)
        Fail("units", "-", "UnitsID",
             fmt::format("{} rows; amounts up to 1e33 need 12 (the last row never shows)",
                         units.size()));
    // Shops: ids 1, 2, 3, ... in table order with names and art.
    int id = 1;
    for (const auto& [key, f] : RefFactory::cacheMap()) {
        const std::string k = std::to_string(key);
        if (key != id) Fail("factory", k, "Index", fmt::format("expected shop id {}", id));
        // Goes on from the id found, so ids 1, 2, 4, 5 give one message, at 4. The largest int is
        // kept as it is, because adding 1 would overflow.
        id = key < std::numeric_limits<int>::max() ? key + 1 : key;
        if (f->PrefabName.empty()) Fail("factory", k, "PrefabName", "missing");
        if (f->FactoryName.empty()) Fail("factory", k, "FactoryName", "missing");
        if (f->Icon.empty()) Fail("factory", k, "IconStr", "missing");
    }
    // The loop above does nothing for an empty table, so that case needs its own message.
    if (RefFactory::cacheMap().empty()) Fail("factory", "-", "Index", "no shops");
}

namespace {

// A key written as code ("PhotoStudio", "UnLock", "shop_title") is no English a player can
// read: with its English cell empty the game would show it as it stands.
bool IsIdentifierKey(const std::string& key) {
    if (key.empty() || key.find(' ') != std::string::npos) return false;
    if (key.find('_') != std::string::npos) return true;
    for (size_t i = 1; i < key.size(); ++i)
        if (key[i - 1] >= 'a' && key[i - 1] <= 'z' && key[i] >= 'A' && key[i] <= 'Z') return true;
    return false;
}

}  // namespace

void TableCheck::CheckLanguage() {
    for (const auto& [key, row] : RefLanguage::cacheMap())
        if (row->Values[0].empty() && IsIdentifierKey(row->Key))
            Fail("language", row->Key, "en",
                 "the key is an identifier: the English cell must hold the shown wording");
}
