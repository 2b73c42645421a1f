#pragma once
// A small, exact balance built in code and a boot of the wallet, research and shops on it.
// The store outlives a Restart(), so a second start sees what the first one wrote.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boot/SeamWiring.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/EconomyEvents.h"
#include "economy/FactoryMgr.h"
#include "economy/IEconomyEventSeam.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/GameFixture.h"
#include "game/SeamDoubles.h"
#include "refdata/MissionType.h"
#include "refdata/RefDiningRoom.h"
#include "refdata/RefDress.h"
#include "refdata/RefFactory.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMakeUpRoom.h"
#include "refdata/RefReception.h"
#include "refdata/RefResearch.h"
#include "refdata/RefRestRoom.h"
#include "refdata/RefRoom.h"
#include "refdata/RefRoomLvCost.h"
#include "refdata/RefVaultRoom.h"
#include "research/ResearchMgr.h"
#include "rewards/DoubleRVMgr.h"

// A store that forwards to memory shared with the test, so it survives DestroyAll.
class SharedStore : public eng::PrefsStore {
  public:
    // Takes a share in the memory and not a copy, so destroying this wrapper leaves the keys
    // intact as long as the fixture holds its own share.
    explicit SharedStore(std::shared_ptr<eng::MemoryPrefs> m) : mem(std::move(m)) {}
    int32_t GetInt(std::string_view k, int32_t d) const override { return mem->GetInt(k, d); }
    void SetInt(std::string_view k, int32_t v) override { mem->SetInt(k, v); }
    float GetFloat(std::string_view k, float d) const override { return mem->GetFloat(k, d); }
    void SetFloat(std::string_view k, float v) override { mem->SetFloat(k, v); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return mem->GetString(k, d);
    }
    void SetString(std::string_view k, std::string_view v) override { mem->SetString(k, v); }
    eng::PrefsKind KindOf(std::string_view k) const override { return mem->KindOf(k); }
    void DeleteKey(std::string_view k) override { mem->DeleteKey(k); }
    void DeleteAll() override { mem->DeleteAll(); }
    std::shared_ptr<eng::MemoryPrefs> mem;
};

// Records the payloads of the bus messages a test asks for.
class BusLog {
  public:
    // Messages sent before this call are not recorded, so watch before Boot() to see what start-up
    // sends. The address of the type's entry in m_tags serves as the callback's tag; std::map
    // never moves its nodes, so the address stays valid and differs for each type. Restart()
    // builds a new BusLog, after which a test must watch again.
    void Watch(SendType type) {
        Send::RegisterMsg(
            type, BroadcastCallBack(this, &m_tags[type],
                                    [this, type](const Payload& p) { sent[type].push_back(p); }));
    }
    // A type with no messages gives 0. Looking it up with find keeps the method const and adds no
    // empty list, which Last() would otherwise trip over.
    int Count(SendType type) const {
        auto it = sent.find(type);
        return it == sent.end() ? 0 : static_cast<int>(it->second.size());
    }
    // Needs at least one recorded message: at() throws std::out_of_range if none came since the
    // last Reset(). The reference points into the list, so a further message of that type or a
    // Reset() can invalidate it; read it before running on.
    const Payload& Last(SendType type) const { return sent.at(type).back(); }
    // MissionValueAdd reports of one mission type, as [value, target, shop].
    std::vector<std::vector<double>> Missions(MissionType type) const {
        // Stays empty unless SendType::MissionValueAdd is watched. Payloads without exactly four
        // values are skipped, and the type in p[0] is left out of the result, so a report of value
        // 1, target 0 for shop 1 comes back as {1, 0, 1}.
        std::vector<std::vector<double>> out;
        auto it = sent.find(SendType::MissionValueAdd);
        if (it == sent.end()) return out;
        for (auto& p : it->second)
            if (p.size() == 4 && p[0].AsEnum<MissionType>() == type)
                out.push_back({p[1].AsDouble(), p[2].AsDouble(), p[3].AsDouble()});
        return out;
    }
    // Drops the records but keeps the registrations, so counting starts again from 0 without a new
    // Watch().
    void Reset() { sent.clear(); }
    std::map<SendType, std::vector<Payload>> sent;

  private:
    // Just the addresses of these chars matter; their values are never read.
    std::map<SendType, char> m_tags;
};

class EconomyFixture : public GameFixture {
  protected:
    // Room row indices of the standard tables.
    static constexpr int kReception = 100, kWedding = 101, kSuit = 102, kFloor0 = 110,
                         kMakeUp = 120, kRest = 121, kDining = 122, kVault = 123;

    // Each test starts with an empty store. Tables and Boot() are left to the test, so it can
    // write saved progress in between and have the boot load it.
    void SetUp() override {
        GameFixture::SetUp();
        store = std::make_shared<eng::MemoryPrefs>();
        LocalSave::SetStore(std::make_unique<SharedStore>(store));
    }

    // --- tables -------------------------------------------------------------------------
    static void AddShop(int index) {
        auto row = std::make_unique<RefFactory>();
        row->Index = index;
        row->FactoryName = "Shop" + std::to_string(index);
        RefFactory::cacheMap().Set(index, std::move(row));
    }
    // Entry i of both step lists belongs to the rank-up from rank i + 1: with {1000, 2000}, going
    // from rank 1 to 2 costs 1000. A test can call this again with a used index to replace a
    // standard row. The returned pointer is borrowed from the cache.
    static RefRoom* AddRoom(int index, AreaType type, double unlockCost, int unlockTime,
                            std::vector<double> stepCosts, std::vector<int> stepTimes) {
        auto row = std::make_unique<RefRoom>();
        row->Index = index;
        row->AreaType = type;
        row->UnlockCost = unlockCost;
        row->UnlockTime = unlockTime;
        row->StepUngradeCostList = std::move(stepCosts);
        row->StepTimeList = std::move(stepTimes);
        // Taken before the move, which leaves row empty.
        RefRoom* raw = row.get();
        RefRoom::cacheMap().Set(index, std::move(row));
        return raw;
    }
    // Price of level step s (0-based) at rank r in column c: (c + 1) * 10 * r * (s + 1).
    static RefRoomLvCost* AddCosts(int index, int ranks = 5, int steps = 40) {
        auto row = std::make_unique<RefRoomLvCost>();
        row->Index = index;
        // Each column is a list by rank, and each rank a list by step, so the price for rank r
        // sits at position r - 1. A smaller ranks argument leaves the higher ranks without prices.
        std::vector<std::vector<double>>* cols[] = {&row->CostIndex100List, &row->CostIndex101List,
                                                    &row->CostIndex102List, &row->CostIndex103List};
        for (int c = 0; c < 4; ++c)
            for (int r = 1; r <= ranks; ++r) {
                std::vector<double> list;
                for (int s = 0; s < steps; ++s)
                    list.push_back(Price(c, r, s));
                cols[c]->push_back(list);
            }
        RefRoomLvCost* raw = row.get();
        RefRoomLvCost::cacheMap().Set(index, std::move(row));
        return raw;
    }
    // Tests use the same formula for their expected values, so table and expectation cannot drift
    // apart. Column 1, rank 2, step 0 gives 2 * 10 * 2 * 1 = 40.
    static double Price(int column, int rank, int step) {
        return (column + 1) * 10.0 * rank * (step + 1);
    }
    // Works for any row type that has Index, DefaultLv, MaxLvStepList and a cacheMap(), plus a
    // SetType() overload below; a new kind of line needs its own overload.
    template <typename Row, typename Type>
    static Row* AddLine(int index, Type type, int defaultLv, std::vector<int> caps) {
        auto row = std::make_unique<Row>();
        row->Index = index;
        row->DefaultLv = defaultLv;
        row->MaxLvStepList = std::move(caps);
        SetType(*row, type);
        Row* raw = row.get();
        Row::cacheMap().Set(index, std::move(row));
        return raw;
    }
    static RefResearch* AddResearch(int index, AreaType area, ResearchType type, int step, int time,
                                    double cost, std::string conditions, float reward) {
        auto row = std::make_unique<RefResearch>();
        row->Index = index;
        row->Title = "R" + std::to_string(index);
        row->Title2 = "T" + std::to_string(index);
        row->AreaType = area;
        row->ResearchType = type;
        row->Step = step;
        row->Time = time;
        row->Cost = cost;
        row->Conditions = std::move(conditions);
        row->Reward = reward;
        RefResearch* raw = row.get();
        RefResearch::cacheMap().Set(index, std::move(row));
        return raw;
    }

    // Every room kind with four indoor and two outdoor floors; line caps 10, 25, 45, 70, 100.
    void StandardTables(int shops = 3) {
        for (int i = 1; i <= shops; ++i)
            AddShop(i);
        // Four entries price the rank-ups from rank 1 to rank 5, one for each cap of the lines
        // below.
        const std::vector<double> costs = {1000, 2000, 3000, 4000};
        const std::vector<int> times = {60, 120, 180, 240};
        AddRoom(kReception, AreaType::Reception, 0, 0, costs, times);
        AddRoom(kWedding, AreaType::Wedding, 300, 0, costs, times);
        AddRoom(kSuit, AreaType::BusinessSuit, 300, 0, costs, times);
        // Floor rows follow each other, 110 to 113 indoors and 114 to 115 outdoors, so floor i has
        // row kFloor0 + i.
        for (int i = 0; i < 4; ++i)
            AddRoom(kFloor0 + i, AreaType::PhotoStudio, 500, 60, costs, times);
        for (int i = 4; i < 6; ++i)
            AddRoom(kFloor0 + i, AreaType::OutdoorPhotoStudio, 5000, 300, costs, times);
        AddRoom(kMakeUp, AreaType::MakeUpRoom, 2000, 120, costs, times);
        AddRoom(kRest, AreaType::RestRoom, 1500, 120, costs, times);
        AddRoom(kDining, AreaType::DiningRoom, 2500, 120, costs, times);
        AddRoom(kVault, AreaType::Vault, 1000, 60, {100, 200, 300, 400, 500, 600, 700, 800, 900},
                {10, 20, 30, 40, 50, 60, 70, 80, 90});
        // Has to follow the AddRoom calls, because it walks the rooms already in the cache. A room
        // added later gets no prices unless the test calls AddCosts itself.
        for (const auto& [key, row] : RefRoom::cacheMap())
            AddCosts(key);
        // The area's rank picks the entry: rank 1 allows level 10, rank 2 level 25, so rank 2
        // opens 15 further levels.
        const std::vector<int> caps = {10, 25, 45, 70, 100};
        AddLine<RefReception>(1, ReceptionType::AddProfit, 0, caps);
        AddLine<RefReception>(2, ReceptionType::Speed, 0, caps);
        AddLine<RefReception>(3, ReceptionType::Advertising, 0, caps);
        AddLine<RefReception>(4, ReceptionType::Hire, 0, caps);
        AddLine<RefFloor>(1, FloorType::AddProfit, 0, caps);
        AddLine<RefFloor>(2, FloorType::Speed, 0, caps);
        AddLine<RefFloor>(3, FloorType::AddEquipment, 0, caps);
        AddLine<RefDress>(1, DressType::AddProfit, 0, caps);
        AddLine<RefDress>(2, DressType::Speed, 0, caps);
        AddLine<RefDress>(3, DressType::AddDress, 0, caps);
        AddLine<RefMakeUpRoom>(1, MakeUpRoomType::AddProfit, 0, caps);
        AddLine<RefMakeUpRoom>(2, MakeUpRoomType::Speed, 0, caps);
        AddLine<RefMakeUpRoom>(3, MakeUpRoomType::AddEquipment, 0, caps);
        AddLine<RefMakeUpRoom>(4, MakeUpRoomType::AddDressingTable, 1, caps);
        AddLine<RefRestRoom>(1, RestRoomType::Hire, 1, caps);
        AddLine<RefRestRoom>(2, RestRoomType::Speed, 0, caps);
        AddLine<RefRestRoom>(3, RestRoomType::AddEquipment, 0, caps);
        AddLine<RefDiningRoom>(1, DiningRoomType::AddProfit, 0, caps);
        AddLine<RefDiningRoom>(2, DiningRoomType::Speed, 0, caps);
        AddLine<RefDiningRoom>(3, DiningRoomType::Dessert, 0, caps);
        AddLine<RefDiningRoom>(4, DiningRoomType::AddEquipment, 0, caps);
        // One more level for each rank; ten caps fit the nine rank-ups of the vault row.
        AddLine<RefVaultRoom>(1, VaultRoomType::Capacity, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }

    // --- boot ---------------------------------------------------------------------------
    // The boot steps of the economy, in their order; tables must be filled first.
    void Boot() {
        // The real wiring, with the tutorial and the boosts held by the test.
        SeamWiring::Instance().Wire();
        tutorialSeam = std::make_unique<FlagTutorialSeam>(inTutorial);
        boostSeam = std::make_unique<ValueBoostSeam>(boostMul);
        eventSeam = std::make_unique<EventListSeam>(events);
        CurrencyMgr::Instance().Init(FactoryMgr::StoredFactoryID());
        ResearchMgr::Instance().Init();
        FactoryMgr::Instance().Init();
    }
    // A second start on the same store: a fresh world, the tables built again by tables().
    void Restart(const std::function<void()>& tables) {
        const int64_t nowMs = clock->NowMs();
        eng::SingletonRegistry::DestroyAll();
        eng::Engine::Reset();
        auto c = std::make_unique<eng::ManualClock>(nowMs, 0);
        clock = c.get();
        eng::Engine::Get().SetClock(std::move(c));
        LocalSave::SetStore(std::make_unique<SharedStore>(store));
        bus = std::make_unique<BusLog>();
        events.clear();
        tables();
        Boot();
    }

    // Frames of the per-frame steps, as Launch runs them while the game plays.
    void RunFrames(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the updates, so they see the time at the end of the frame.
            // The default 0.1 s is 100 ms, ten frames to a second; fractions of a millisecond are
            // cut off, so a dt of 0.0166 moves the clock by 16 ms.
            clock->AdvanceMs(static_cast<int64_t>(dt * 1000.0f));
            FactoryMgr::Instance().Update(dt);
            ResearchMgr::Instance().m_Update(dt);
        }
    }
    // Moves the time without running an update: a countdown that has run out stays pending until
    // RunFrames() or a skip. Negative values turn the clock back.
    void AdvanceClock(int64_t seconds) { clock->AdvanceMs(seconds * 1000); }
    // Whole seconds, the unit of the stored countdown starts.
    int64_t Now() const { return clock->NowMs() / 1000; }

    static FactoryMgr& Shops() { return FactoryMgr::Instance(); }
    // Dereferences the lookup, which gives null for an id outside the table; for such ids call
    // GetFacotryInfoFromID directly.
    static FactoryInfo& Shop(int id) { return *FactoryMgr::Instance().GetFacotryInfoFromID(id); }
    static CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }
    // Fills the purse of the current shop, so after a change of shop the new one has to be filled
    // separately.
    static void SetCash(double v) { CurrencyMgr::Instance().CurInfo()->SetGold(v); }
    // The fallback text tells a missing key apart from one that holds "0" or an empty text.
    static std::string StoredText(const std::string& key) {
        return LocalSave::GetString(key, "<absent>");
    }

    std::shared_ptr<eng::MemoryPrefs> store;
    std::unique_ptr<BusLog> bus = std::make_unique<BusLog>();
    std::vector<std::string> events;
    bool inTutorial = false;
    // Changing it does not recompute incomes already worked out; send
    // SendType::TotalBoostMulChange afterwards.
    float boostMul = 1.0f;

  private:
    // Read the fixture's fields at each call, so a test may change them at any time.
    class FlagTutorialSeam : public SeamDouble<ITutorialSeam> {
      public:
        explicit FlagTutorialSeam(const bool& flag) : m_flag(flag) {}
        bool InBaseTutorial() override { return m_flag; }
        void StartBattle() override {}

      private:
        const bool& m_flag;
    };
    class ValueBoostSeam : public SeamDouble<IBoostSeam> {
      public:
        explicit ValueBoostSeam(const float& mul) : m_mul(mul) {}
        float TotalMul() override { return m_mul; }
        // Double income stays the game's own, so a test turns it on as the player would.
        bool DoubleIncome() override {
            return DoubleRVMgr::HasInstance() && DoubleRVMgr::Instance().inUse;
        }

      private:
        const float& m_mul;
    };
    // The seam doubles are declared after the fields they refer to, so they are destroyed before
    // them.
    std::unique_ptr<FlagTutorialSeam> tutorialSeam;
    std::unique_ptr<ValueBoostSeam> boostSeam;
    class EventListSeam : public SeamDouble<IEconomyEventSeam> {
      public:
        explicit EventListSeam(std::vector<std::string>& events) : m_events(events) {}
        void TrackEvent(const std::string& name, const Payload& values) override {
            // Stored as text, for example "FactoryUnlock [1]", so tests can compare plain strings.
            m_events.push_back(EconomyEvents::Describe(name, values));
        }

      private:
        std::vector<std::string>& m_events;
    };
    std::unique_ptr<EventListSeam> eventSeam;

    // The type field has a different name in each row class, so these overloads let AddLine set it
    // through one call.
    static void SetType(RefReception& r, ReceptionType t) { r.ReceptionType = t; }
    static void SetType(RefFloor& r, FloorType t) { r.FloorType = t; }
    static void SetType(RefDress& r, DressType t) { r.DressType = t; }
    static void SetType(RefMakeUpRoom& r, MakeUpRoomType t) { r.MakeUpRoomType = t; }
    static void SetType(RefRestRoom& r, RestRoomType t) { r.RestRoomType = t; }
    static void SetType(RefDiningRoom& r, DiningRoomType t) { r.DiningRoomType = t; }
    static void SetType(RefVaultRoom& r, VaultRoomType t) { r.VaultRoomType = t; }
};
