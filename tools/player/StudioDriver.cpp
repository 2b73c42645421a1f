#include "StudioDriver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "boot/HeadlessStudio.h"
#include "core/GameRandom.h"
#include "core/GameStateMgr.h"
#include "core/LocalSave.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/MissionInfo.h"
#include "missions/MissionWindowRules.h"
#include "refdata/EnumTraits.h"
#include "refdata/RefUnits.h"
#include "research/ResearchAreaGroup.h"
#include "research/ResearchMgr.h"
#include "rewards/BoostMgr.h"
#include "rewards/OfflineMgr.h"
#include "rewards/OfflineOffer.h"
#include "rewards/ShopMgr.h"
#include "ui/AreaRules.h"
#include "ui/BuildWindowRules.h"
#include "ui/FlyRewardWindow.h"
#include "ui/MainWindow.h"
#include "ui/ResearchWindowRules.h"
#include "ui/RoomUpgradeRules.h"
#include "ui/ShopWindowRules.h"
#include "ui/TipJarWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/VaultUpgradeRules.h"
#include "ui/WindowMgr.h"
#include "ui/WorldWindowRules.h"
#include "world/WorldStats.h"

namespace {
// These strings end up in PlayerAction::result, and Spender compares them with "Done" literally.
// None and values without a case of their own come out as "None".
const char* ResultName(PressResult r) {
    switch (r) {
        case PressResult::Done:
            return "Done";
        case PressResult::NoBuilder:
            return "NoBuilder";
        case PressResult::NoCash:
            return "NoCash";
        case PressResult::NoDiamond:
            return "NoDiamond";
        case PressResult::NeedStarLevel:
            return "NeedStarLevel";
        case PressResult::NoResearcher:
            return "NoResearcher";
        default:
            return "None";
    }
}

FactoryInfo* CurrentShop() {
    return FactoryMgr::Instance().GetCurrentFactory();
}

// The shop itself (the reception) first, then its areas in the builders' order.
template <typename Fn>
void ForEachAreaOf(FactoryInfo& shop, Fn&& fn) {
    fn(static_cast<BaseAreaInfo&>(shop));
    shop.ForEachArea([&fn](BaseAreaInfo& a) { fn(a); });
}

bool EarnsWithProfitLine(const BaseAreaInfo& a, int lineType) {
    // Every line enumeration puts its profit line at 0; the lounge and the vault earn nothing.
    return lineType == 0 && a.AreaType != AreaType::RestRoom && a.AreaType != AreaType::Vault;
}

// An area of type Wedding with Index 2 gives "Wedding:2".
std::string AreaKey(const BaseAreaInfo& a) {
    return EnumName(a.AreaType) + ":" + std::to_string(a.Index);
}

// Research of an area kind helps once one area of that kind stands (the reception counts as
// built; the dress group covers both dress rooms).
bool HasBuilt(FactoryInfo& shop, AreaType kind) {
    bool built = false;
    ForEachAreaOf(shop, [&](BaseAreaInfo& a) {
        const bool same = a.AreaType == kind ||
                          (kind == AreaType::Dress && (a.AreaType == AreaType::Wedding ||
                                                       a.AreaType == AreaType::BusinessSuit));
        // The walk cannot stop early, so the answer is gathered with |=; a plain assignment would
        // let a later area overwrite an earlier hit.
        built |= same && a.IsUnlock();
    });
    return built;
}

const glm::vec3 kNowhere(0.0f);
}  // namespace

// Order matters here: leftovers of an earlier driver go first, then clock, store and seed are put
// in place, and only then is the app created and handed to the host.
StudioDriver::StudioDriver(const Setup& setup) : m_setup(setup) {
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
    auto clock = std::make_unique<eng::ManualClock>(setup.startMs, 0);
    // The raw pointer is taken before the move because the engine owns the clock afterwards. It
    // stays usable only while the engine keeps that clock.
    m_clock = clock.get();
    eng::Engine::Get().SetClock(std::move(clock));
    // An empty path gives a run that leaves no save behind; with a path the save goes to a SQLite
    // file and a later driver can continue from it.
    if (setup.savePath.empty())
        LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    else
        LocalSave::SetStore(std::make_unique<eng::SqlitePrefs>(setup.savePath));
    // Seeded before the app exists, so random draws made while booting follow the seed too.
    GameRandom::Instance().Seed(setup.seed);
    HeadlessStudio::PrepareSecondStart();
    m_app = std::make_unique<GameApp>();
    m_host = std::make_unique<eng::HeadlessHost>(setup.step);
    m_host->SetApp(m_app.get());
}

// The host goes before the app, since it was given only a raw pointer to it. Singletons and the
// engine are cleared last, once neither can use them.
StudioDriver::~StudioDriver() {
    if (m_host) m_host->Shutdown();
    m_host.reset();
    m_app.reset();
    eng::SingletonRegistry::DestroyAll();
    eng::Engine::Reset();
}

// The time is computed from the frame number instead of being summed up, so rounding to
// milliseconds cannot pile up. With step 0.25, frame 10 is 2500 ms after startMs.
void StudioDriver::SetClock() {
    m_clock->SetMs(m_setup.startMs +
                   std::llround(static_cast<double>(m_frame) * m_setup.step * 1000.0));
}

// The clock is set before the host runs, so the game sees the new frame's time during that frame.
void StudioDriver::Frame() {
    ++m_frame;
    SetClock();
    m_host->RunFrames(1);
    // Set once, at the first frame that ends in Main. Leaving Main later does not restart the play
    // time.
    if (m_playFrame < 0 && Playing()) m_playFrame = m_frame;
}

bool StudioDriver::Boot() {
    const auto limit = static_cast<int64_t>(std::ceil(30.0 / m_setup.step));
    while (!Playing() && m_frame < limit)
        Frame();
    if (!Playing()) {
        eng::Log::Error("player: the game did not reach Main in 30 s of game time");
        return false;
    }
    m_msgs.Add<&StudioDriver::OnGoldChange>(SendType::GoldChange, this);
    return true;
}

void StudioDriver::OnGoldChange(const Payload& p) {
    // {change, cash}; a credit is a rise (spending sends a fall, the vault level no change).
    if (p.size() >= 2 && p[0].AsDouble() > 0.0) m_cashCredited += p[0].AsDouble();
}

void StudioDriver::SettleFlights() {
    // Rewards credit as their icons land: a few seconds of frames at most.
    auto& payer = CurrencyMgr::Instance().FlyPayer();
    for (int i = 0; i < static_cast<int>(10.0 / m_setup.step) && payer.FlightsInAir() > 0; ++i)
        Frame();
}

double StudioDriver::PlaySeconds() const {
    if (m_playFrame < 0) return 0.0;
    return static_cast<double>(m_frame - m_playFrame) * m_setup.step + m_awaySeconds;
}

bool StudioDriver::Playing() const {
    return GameStateMgr::Instance().curState == GameState::Main;
}

// Lists areas first, then research, then the next shop. For builds, rank-ups and research, blocked
// means that no builder or research slot is free; affordable is then false whatever the cash,
// which lets a caller tell waiting for a slot from waiting for money. The pointers in the offers
// belong to the game, so use them before the state moves on.
std::vector<Offer> StudioDriver::Offers() const {
    std::vector<Offer> out;
    FactoryInfo* shop = CurrentShop();
    if (!shop) return out;
    const bool builder = BuilderFree();
    const double gold = Cash();
    const std::string shopKey = std::to_string(shop->FactoryID) + ":";
    // A return inside this lambda ends the handling of one area, not the whole listing.
    ForEachAreaOf(*shop, [&](BaseAreaInfo& a) {
        // The walk includes the shop itself, which must not be offered as a build; moving on to
        // another shop has its own offer at the end.
        if (a.State == RoomState::Lock && &a != shop) {
            if (!a.CanUnlockNew()) return;  // research opens it: that research is the offer
            Offer o;
            o.kind = "build";
            o.area = &a;
            o.cost = a.GetUnlockCost();
            o.blocked = !builder;
            o.affordable = !o.blocked && gold >= o.cost;
            o.key = shopKey + "build:" + AreaKey(a);
            out.push_back(o);
            return;
        }
        if (a.State != RoomState::Unlock) return;  // counting down
        for (const auto& [type, line] : RoomUpgradeRules::LinesOf(&a, a.AreaType)) {
            BaseDataInfo* d = line.data;
            if (!d || d->IsMax()) continue;
            Offer o;
            o.kind = "buy";
            o.area = &a;
            o.line = type;
            o.cost = d->GetUpgradeCost();
            // The line's own rule decides here. Buying a line needs no builder, so blocked is left
            // alone.
            o.affordable = d->CanUpgrade();
            if (EarnsWithProfitLine(a, type)) {
                const double v0 = d->GetValue(d->Lv()), v1 = d->GetValue(d->Lv() + 1);
                // Treats income as proportional to 1 + value. With an income of 100 and a value
                // going from 1 to 1.5, the gain is 100 * 0.5 / 2 = 25 per second.
                o.gain = a.GetPerSecondIncome() * (v1 - v0) / (1.0 + v0);
            }
            o.key = shopKey + "buy:" + AreaKey(a) + ":" + std::to_string(type) + ":" +
                    std::to_string(d->Lv());
            out.push_back(o);
        }
        // Reached after the lines were listed, so one area can offer both lines and a rank-up. The
        // rank-up needs full room progress and a rank below the maximum.
        if (a.IsMaxRank() || a.GetRoomLvProgress() < 1.0f || !a.CanUpgradeRank()) return;
        Offer o;
        o.kind = "rankup";
        o.area = &a;
        o.cost = a.GetUpgradeCost();
        o.blocked = !builder;
        o.affordable = !o.blocked && gold >= o.cost;
        o.key = shopKey + "rankup:" + AreaKey(a) + ":" + std::to_string(a.Lv());
        out.push_back(o);
    });
    if (ResearchGroup* g = ResearchMgr::Instance().GetGroup(shop->FactoryID)) {
        // Asked once before the walk; listing starts no research, so the answer holds for the
        // whole group.
        const bool slot = ResearchFree();
        for (auto& [type, group] : g->areaDic)
            group->ForEach([&](ResearchInfo& r) {
                if (r.state != ResearchState::CanResearch) return;
                Offer o;
                o.kind = "research";
                o.research = &r;
                o.cost = r.GetResearchCost();
                o.blocked = !slot;
                o.affordable = !o.blocked && r.CanUnlock();
                // Research that opens a new area is useful at once; other research has to wait for
                // a standing area of its kind. The offer is listed either way, and Spender skips
                // it while useful is false.
                o.useful = r.refResearch->ResearchType == ResearchType::NewBuild ||
                           HasBuilt(*shop, r.refResearch->AreaType);
                o.key = shopKey + "research:" + std::to_string(r.Index());
                out.push_back(o);
            });
    }
    // The next shop, once this one's stars allow it.
    const auto& shops = FactoryMgr::Instance().FactoryDic();
    // Writing the bound as i + 1 keeps the last shop from looking past the end, and an empty table
    // gives no round at all, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < shops.size(); ++i) {
        if (shops[i].get() != shop) continue;
        FactoryInfo* next = shops[i + 1].get();
        if (next && !next->IsUnlock() && next->CanUnlock()) {
            Offer o;
            o.kind = "nextshop";
            o.shop = next;
            o.affordable = true;
            o.key = "nextshop:" + std::to_string(next->FactoryID);
            out.push_back(o);
        }
    }
    return out;
}

// Replaces the offer's pointers with values that can be recorded. The field target has two
// meanings, a research index or a shop id, and kind tells which one applies.
PlayerAction StudioDriver::ActionFor(const Offer& o) const {
    PlayerAction a;
    a.kind = o.kind;
    a.cost = o.cost;
    if (o.area) {
        a.area = EnumName(o.area->AreaType);
        a.index = o.area->Index;
    }
    a.line = o.line;
    if (o.research) a.target = o.research->Index();
    if (o.shop) a.target = o.shop->FactoryID;
    return a;
}

// Returns the first match, or null when there is no current shop or no such area. The game keeps
// ownership of the result.
BaseAreaInfo* StudioDriver::FindArea(const std::string& type, int index) {
    FactoryInfo* shop = CurrentShop();
    if (!shop) return nullptr;
    BaseAreaInfo* found = nullptr;
    ForEachAreaOf(*shop, [&](BaseAreaInfo& a) {
        if (!found && EnumName(a.AreaType) == type && a.Index == index) found = &a;
    });
    return found;
}

PlayerAction StudioDriver::Perform(PlayerAction a) {
    a.frame = m_frame;
    a.t = PlaySeconds();
    a.shop = ShopId();
    a.cashBefore = Cash();
    PressResult r = PressResult::None;
    BaseAreaInfo* area = a.area.empty() ? nullptr : FindArea(a.area, a.index);
    if (!a.area.empty() && !area) {
        a.result = "NoArea";
        a.cashAfter = Cash();
        return a;
    }
    const bool vault = area && area->AreaType == AreaType::Vault;
    if (a.kind == "buy" && area) {
        RoomUpgradeRules rules;
        rules.SetData(area, area->AreaType);
        r = rules.BuyLine(a.line);
        // The window is open while the player buys: the steps reached are paid.
        std::array<glm::vec3, RoomUpgradeRules::kStepCount> at{};
        if (r == PressResult::Done) rules.PayReachedSteps(at, at);
    } else if (a.kind == "rankup" && area) {
        if (vault) {
            VaultUpgradeRules rules;
            rules.SetData(static_cast<VaultRoomInfo*>(area));
            r = rules.Upgrade();
        } else {
            RoomUpgradeRules rules;
            rules.SetData(area, area->AreaType);
            r = rules.RankUp();
        }
    } else if (a.kind == "build" && area) {
        BuildWindowRules rules;
        rules.SetData(area, area->AreaType);
        rules.OnOpened();
        r = rules.Build();
    } else if (a.kind == "skip" && area) {
        r = AreaRules::Skip(*area);
    } else if (a.kind == "research" || a.kind == "skipresearch") {
        // The research detail window's buttons.
        ResearchInfo* info = ResearchMgr::Instance().GetInfo(ShopId(), a.target);
        r = a.kind == "research" ? ResearchWindowRules::Start(info)
                                 : ResearchWindowRules::Skip(info);
    } else if (a.kind == "collect") {
        for (MissionInfo* m : MissionWindowRules::SortedList())
            if (m && m->MissionIndex == a.target) {
                r = MissionWindowRules::Collect(m, kNowhere) ? PressResult::Done
                                                             : PressResult::None;
                break;
            }
    } else if (a.kind == "groupreward") {
        r = MissionWindowRules::ClaimGroupReward(1, kNowhere) ? PressResult::Done
                                                              : PressResult::None;
    } else if (a.kind == "tap") {
        const int n = HeadlessStudio::TapWaitingFloors([&a](int i) { return i == a.target; });
        r = n > 0 ? PressResult::Done : PressResult::None;
    } else if (a.kind == "tips") {
        // A tap on the full jar opens its window; its ad button pays the diamonds once the
        // rewarded ad has played (a few seconds later).
        FactoryInfo* shop = CurrentShop();
        if (shop && shop->IsTipsFull()) {
            TipJarWindow::OpenWindow(shop);
            TipJarWindow* w = TipJarWindow::Instance();
            eng::GameObject* go = w && w->hasOpen ? w->gameObject()->Find("Root/btnAd") : nullptr;
            auto* b = go && go->activeInHierarchy() ? go->GetComponent<eng::ui::Button>() : nullptr;
            if (b && b->IsInteractable()) {
                b->Click();
                r = PressResult::Done;
            }
        }
    } else if (a.kind == "flyreward") {
        // A tap on the flying reward opens its offer; its button pays once the ad has played.
        MainWindow* main = MainWindow::Instance();
        eng::GameObject* fly = main && main->gameObject()
                                   ? main->gameObject()->Find("Root/FlyReward/Button")
                                   : nullptr;
        auto* tap =
            fly && fly->activeInHierarchy() ? fly->GetComponent<eng::ui::Button>() : nullptr;
        if (tap && tap->IsInteractable()) {
            tap->Click();
            FlyRewardWindow* w = FlyRewardWindow::Instance();
            for (const char* path : {"Root/btnCollect", "Root/btnBoost"}) {
                eng::GameObject* go = w && w->hasOpen ? w->gameObject()->Find(path) : nullptr;
                auto* b =
                    go && go->activeInHierarchy() ? go->GetComponent<eng::ui::Button>() : nullptr;
                if (b && b->IsInteractable()) {
                    b->Click();
                    r = PressResult::Done;
                    break;
                }
            }
        }
    } else if (a.kind == "away") {
        // Closes the game for `cost` seconds; the offline window is collected on return.
        m_lastAway = AwayFor(a.cost);
        r = PressResult::Done;
    } else if (a.kind == "shopitem") {
        r = BuyShopItem(a.target);
    } else if (a.kind == "nextshop") {
        FactoryInfo* next = FactoryMgr::Instance().GetFacotryInfoFromID(a.target);
        if (next) {
            r = next->IsUnlock() ? PressResult::Done : WorldWindowRules::Unlock(*next);
            if (r == PressResult::Done) r = WorldWindowRules::Go(*next);
        }
    } else {
        eng::Log::Warning("player: unknown action {}", a.kind);
    }
    a.result = ResultName(r);
    a.cashAfter = Cash();
    return a;
}

// Lists skips whether or not the diamonds cover them; the cost is there for the caller to compare.
// An area whose countdown has run out is left out.
std::vector<PlayerAction> StudioDriver::Skips() const {
    std::vector<PlayerAction> out;
    FactoryInfo* shop = CurrentShop();
    if (!shop) return out;
    ForEachAreaOf(*shop, [&](BaseAreaInfo& a) {
        if ((a.State == RoomState::WaitCutDownUnlock || a.State == RoomState::WaitCutDownUpgrade) &&
            a.UnlockTime() > 0) {
            PlayerAction p;
            p.kind = "skip";
            p.area = EnumName(a.AreaType);
            p.index = a.Index;
            p.cost = a.GetSkipUnlockTimeCost();
            out.push_back(p);
        }
    });
    if (ResearchGroup* g = ResearchMgr::Instance().GetGroup(shop->FactoryID))
        for (ResearchInfo* r : g->RunningResearches()) {
            PlayerAction p;
            p.kind = "skipresearch";
            p.target = r->Index();
            p.cost = r->GetSkipCost();
            out.push_back(p);
        }
    return out;
}

std::vector<PlayerAction> StudioDriver::Collections() const {
    std::vector<PlayerAction> out;
    for (MissionInfo* m : MissionWindowRules::SortedList())
        if (m && !m->IsComplete() && m->CanComplete()) {
            PlayerAction p;
            p.kind = "collect";
            p.target = m->MissionIndex;
            p.cost = -m->Reward;
            out.push_back(p);
        }
    // The tip jar, once full and not already being collected.
    if (FactoryInfo* shop = CurrentShop(); shop && shop->IsTipsFull()) {
        TipJarWindow* w = TipJarWindow::Instance();
        if (!w || !w->hasOpen) {
            PlayerAction p;
            p.kind = "tips";
            out.push_back(p);
        }
    }
    if (m_flyRewards && BoostMgr::Instance().IsShowFly()) {
        FlyRewardWindow* w = FlyRewardWindow::Instance();
        if (!w || !w->hasOpen) {
            PlayerAction p;
            p.kind = "flyreward";
            out.push_back(p);
        }
    }
    if (MissionWindowRules::CanClaimGroupReward()) {
        PlayerAction p;
        p.kind = "groupreward";
        out.push_back(p);
    }
    return out;
}

// Uses the tap routine as a listing: the callback notes each floor and refuses it, so no photo is
// taken.
std::vector<int> StudioDriver::WaitingFloors() const {
    std::vector<int> out;
    HeadlessStudio::TapWaitingFloors([&out](int i) {
        out.push_back(i);
        return false;
    });
    return out;
}

double StudioDriver::Cash() const {
    return CurrencyMgr::Instance().GetGold();
}

double StudioDriver::Capacity() const {
    return CurrencyMgr::Instance().GetGoldCapacity(-1);
}

double StudioDriver::Diamonds() const {
    return CurrencyMgr::Instance().Diamond();
}

double StudioDriver::IncomeFigure() const {
    return FactoryMgr::Instance().FactorysPerSecondIncome;
}

double StudioDriver::Earned() const {
    return WorldStats::Instance().cash_offered;
}

double StudioDriver::Credited() const {
    return WorldStats::Instance().cash_earned;
}

double StudioDriver::CreditedPerMinute() const {
    return CurrencyMgr::Instance().EarnedPerMinute().credited;
}

double StudioDriver::HudIncomePerMinute() const {
    TopDataWindow* w = TopDataWindow::Instance();
    eng::GameObject* go =
        w && w->gameObject() ? w->gameObject()->Find("Root/Cash/txtGrowth") : nullptr;
    const auto* text = go ? go->GetComponent<eng::ui::Text>() : nullptr;
    if (!text) return -1.0;
    // "+2.26K/m" or "2.26e3/m": the number, its unit, and what it is per.
    const std::string s = text->text();
    size_t i = 0;
    while (i < s.size() && !(std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.'))
        ++i;
    size_t end = i;
    while (end < s.size() &&
           (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' || s[end] == 'e' ||
            ((s[end] == '+' || s[end] == '-') && end > i && s[end - 1] == 'e')))
        ++end;
    if (end == i) return -1.0;
    double v = std::strtod(s.substr(i, end - i).c_str(), nullptr);
    const size_t slash = s.find('/', end);
    const std::string unit =
        s.substr(end, slash == std::string::npos ? std::string::npos : slash - end);
    double scale = 1.0;
    if (!unit.empty())
        for (const auto& [key, row] : RefUnits::cacheMap()) {
            scale *= 1000.0;
            if (row && row->Part == unit) {
                v *= scale;
                break;
            }
        }
    const std::string per = slash == std::string::npos ? "" : s.substr(slash + 1);
    return per.rfind('s', 0) == 0 ? v * 60.0 : per.rfind('h', 0) == 0 ? v / 60.0 : v;
}

double StudioDriver::OfferedPerMinute() const {
    return CurrencyMgr::Instance().EarnedPerMinute().offered;
}

int StudioDriver::ShopId() const {
    return FactoryMgr::Instance().CurFactoryID();
}

int StudioDriver::StarLv(int shop) const {
    return CurrencyMgr::Instance().GetStarLv(shop);
}

int StudioDriver::StarCount() const {
    const CurrencyInfo* c = CurrencyMgr::Instance().CurInfo();
    return c ? c->StarCount() : 0;
}

bool StudioDriver::BuilderFree() const {
    return AreaRules::BuilderFree();
}

bool StudioDriver::ResearchFree() const {
    auto& r = ResearchMgr::Instance();
    // The returned count is dropped, and CanResearch is read only after this call; keep the two in
    // this order.
    r.GetResearchUseCount();
    return r.CanResearch;
}

int StudioDriver::CountdownsRunning() const {
    int n = 0;
    FactoryInfo* shop = CurrentShop();
    if (!shop) return 0;
    ForEachAreaOf(*shop, [&n](BaseAreaInfo& a) {
        n += a.State == RoomState::WaitCutDownUnlock || a.State == RoomState::WaitCutDownUpgrade;
    });
    if (ResearchGroup* g = ResearchMgr::Instance().GetGroup(shop->FactoryID))
        n += g->RunningCount();
    return n;
}

// Any offer but the next shop, even a blocked or unaffordable one, means there is work left.
// Countdowns are checked separately because an area counting down makes no offer.
bool StudioDriver::ShopFinished() const {
    for (const Offer& o : Offers())
        if (o.kind != "nextshop") return false;
    return CountdownsRunning() == 0;
}

bool StudioDriver::LastShop() const {
    const auto& shops = FactoryMgr::Instance().FactoryDic();
    // An empty shop table counts as being at the last shop, which also keeps back() from being
    // called on it.
    return shops.empty() || shops.back().get() == CurrentShop();
}

double StudioDriver::OfflineRewardFor(double seconds) const {
    // With a cap of 7200 s, an absence of 10000 s counts as 7200; at 5 per second and a share of
    // 0.5 that pays 18000. A negative absence pays 0.
    const double counted =
        std::min(seconds, static_cast<double>(OfflineMgr::Instance().maxOffTime));
    return FactoryMgr::Instance().RewardPerSecondIncome() * OfflineMgr::Instance().awayShare *
           std::max(0.0, counted);
}

double StudioDriver::OfflineCap() const {
    return static_cast<double>(OfflineMgr::Instance().maxOffTime);
}

StudioDriver::Away StudioDriver::AwayFor(double seconds, int multiple) {
    m_host->PostFocus(false);
    Frame();
    m_setup.startMs += std::llround(seconds * 1000.0);
    m_awaySeconds += seconds;
    m_host->PostFocus(true);
    Frame();
    Frame();
    Away a;
    auto& offer = OfflineOffer::Instance();
    m_lastAway = a;
    if (!offer.IsOpen()) return a;
    a.offered = offer.reward;
    const double before = m_cashCredited;
    bool paid = false;
    if (multiple == 3 && Diamonds() >= OfflineOffer::diamondCost) {
        paid = offer.CollectWithDiamonds(kNowhere);
        a.multiple = 3;
    }
    if (!paid) {
        offer.Collect(kNowhere);
        a.multiple = 1;
    }
    a.offered *= a.multiple;
    SettleFlights();
    a.credited = m_cashCredited - before;
    WindowMgr::Instance().CloseWindow("OfflineWindow");
    m_lastAway = a;
    return a;
}

PressResult StudioDriver::BuyShopItem(int itemId) {
    ShopItemInfo* item = ShopMgr::Instance().GetItemInfo(itemId);
    if (!item) return PressResult::None;
    if (item->refShop.UnLockType == UnLockType::Diamond && Diamonds() < item->refShop.Param)
        return PressResult::NoDiamond;
    if (!ShopWindowRules::Buy(*item, kNowhere)) return PressResult::None;
    SettleFlights();
    return PressResult::Done;
}

std::vector<std::pair<int, double>> StudioDriver::ShopItemsForSale() const {
    std::vector<std::pair<int, double>> out;
    for (ItemType type : {ItemType::TimeWarp, ItemType::Boost})
        for (const ShopItemInfo* item : ShopMgr::Instance().GetTypeList(type))
            if (item && !item->SoldOutToday())
                out.emplace_back(item->refShop.ItemId, static_cast<double>(item->refShop.Param));
    return out;
}

std::vector<std::pair<float, double>> StudioDriver::ActiveBoosts() const {
    std::vector<std::pair<float, double>> out;
    for (const auto& t : BoostMgr::Instance().timerList)
        if (t->inUse) out.emplace_back(t->multiple, static_cast<double>(t->OffestTime));
    return out;
}

bool StudioDriver::IsBoostItem(int itemId) const {
    const ShopItemInfo* item = ShopMgr::Instance().GetItemInfo(itemId);
    return item && item->refShop.ItemType == ItemType::Boost;
}

void StudioDriver::GiveDiamonds(double n) {
    CurrencyMgr::Instance().SetDiamond(n);
}

double StudioDriver::BoostMul() const {
    return BoostMgr::Instance().GetTotalMul();
}

double StudioDriver::OfflineShare() const {
    return FactoryMgr::Instance().rewardIncomeShare * OfflineMgr::Instance().awayShare;
}

double StudioDriver::RewardIncome() const {
    return FactoryMgr::Instance().RewardPerSecondIncome();
}
