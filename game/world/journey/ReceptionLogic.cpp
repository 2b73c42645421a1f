#include "world/journey/ReceptionLogic.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "world/WorldStats.h"

ReceptionLogic::ReceptionLogic(ShopPort& shop) : m_shop(shop) {}

// Dropped with its view, which may be going down with the whole scene: the bodies are not
// handed back to the pool then (ClearData does that while the shop is shown).
ReceptionLogic::~ReceptionLogic() = default;

void ReceptionLogic::SetLayout(ReceptionLayout layout) {
    m_layout = std::move(layout);
    if (m_layout.customerSpawns.empty())
        eng::Log::Warning("the reception has no spawn points; couples enter beside the queue");
    if (m_layout.receptionSpots.empty())
        eng::Log::Warning("the reception has no receptionist spots; nobody can be hired");
    if (m_layout.sofas.empty())
        eng::Log::Warning("the reception has no sofas; receptionists cannot serve anyone");
    // The sofas are built anew, so pointers from GetCanUseSofa or Sofa do not outlive this call.
    // The index given here must match the position in the list, since Sofa looks it up that way.
    sofaList.clear();
    for (size_t i = 0; i < m_layout.sofas.size(); ++i)
        sofaList.emplace_back(m_layout.sofas[i], static_cast<int>(i));
    m_warnedSpots = false;
}

void ReceptionLogic::Refresh(const ReceptionLines& lines) {
    m_lines = lines;
    // The level decides whether the value is read: a new value under an unchanged level has no
    // effect. A value of 0.5 gives speed 1.5, so the 10 second period passes in about 6.7 seconds.
    if (lines.advertisingLv != adLv) {
        adLv = lines.advertisingLv;
        clock.SetSpawnSpeed(1.0f + lines.advertisingValue);
    }
    // The cast drops the fraction, so 2.9 hires two. Without a hire line the previous count stays.
    if (lines.hasHire) m_aiCount = static_cast<int>(lines.hireValue);
    const int spots = static_cast<int>(m_layout.receptionSpots.size());
    if (m_aiCount > spots) {
        if (!m_warnedSpots)
            eng::Log::Warning(
                "the reception has {} receptionist spots for {} receptionists; {} hired", spots,
                m_aiCount, spots);
        m_warnedSpots = true;
        m_aiCount = spots;
    }
    if (m_aiCount < 0) m_aiCount = 0;
    const size_t before = aiList.size();
    for (int i = 0; i < m_aiCount; ++i)
        if (WaiterLogic* w = GetAI(i)) w->RefreshData(lines.speedLv, lines.speedValue);
    // A newly hired receptionist takes the front couple at once.
    if (aiList.size() > before) RefreshQueue();
}

WaiterLogic* ReceptionLogic::GetAI(int index) {
    // A new receptionist goes to the end of the list, so index may be at most aiList.size(); the
    // loop in Refresh counts up from 0 and keeps to that.
    if (index < static_cast<int>(aiList.size())) return aiList[static_cast<size_t>(index)].get();
    const Spot& spot = m_layout.receptionSpots[static_cast<size_t>(index)];
    aiList.push_back(
        std::make_unique<WaiterLogic>(*this, index, spot, m_shop.CreateWaiter(index, spot)));
    return aiList.back().get();
}

bool ReceptionLogic::TutorialHoldsBack() {
    if (!m_shop.InBaseTutorial()) return false;
    const BaseTutorialState s = m_shop.TutorialStep();
    return s == BaseTutorialState::None || s == BaseTutorialState::Welcome;
}

void ReceptionLogic::OnUpdate(float dt) {
    m_graveyard.clear();
    const SpawnClock::Result r = clock.Tick(dt, m_shop.SpeedBoost(), TutorialHoldsBack());
    if (r == SpawnClock::Result::HeldBack) return;
    if (r == SpawnClock::Result::Spawn) {
        if (QueueFullOnArrival())
            clock.curTime = clock.spawnTime;  // due again the moment a place frees
        else
            GetCouple(false);
    }

    // A snapshot: couples leave the list (and may be spawned again) while it is walked.
    m_walk = inTaskCustomerList;
    ++m_ticking;
    for (size_t i = m_walk.size(); i-- > 0;)
        if (i < m_walk.size() && Contains(inTaskCustomerList, m_walk[i])) m_walk[i]->OnUpdate(dt);
    for (size_t i = aiList.size(); i-- > 0;)
        if (i < aiList.size()) aiList[i]->OnUpdate(dt);
    --m_ticking;

    WorldStats& stats = WorldStats::Instance();
    stats.NoteQueue(static_cast<int>(inQueueList.size()));
    stats.NoteAgents(static_cast<int>(inTaskCustomerList.size()) * 2);
}

bool ReceptionLogic::QueueFullOnArrival() const {
    int coming = static_cast<int>(inQueueList.size());
    for (const Couple* g : inTaskCustomerList)
        if ((g->state() == CustomerState::ToGate || g->state() == CustomerState::ToQueue) &&
            !Contains(inQueueList, g))
            ++coming;
    return coming >= MaxQueueCount;
}

Couple* ReceptionLogic::GetCouple(bool isVip) {
    Couple* g = nullptr;
    if (!waitUseCustomerList.empty()) {
        g = waitUseCustomerList.front();
        waitUseCustomerList.erase(waitUseCustomerList.begin());
    } else {
        m_groups.push_back(std::make_unique<Couple>(*this));
        g = m_groups.back().get();
    }
    g->Spawn(isVip);
    inTaskCustomerList.push_back(g);
    return g;
}

bool ReceptionLogic::Contains(const std::vector<Couple*>& list, const Couple* g) {
    return std::find(list.begin(), list.end(), g) != list.end();
}

void ReceptionLogic::RemoveFrom(std::vector<Couple*>& list, const Couple* g) {
    list.erase(std::remove(list.begin(), list.end(), g), list.end());
}

bool ReceptionLogic::CustomerInShop(const Couple& group) const {
    return Contains(inTaskCustomerList, &group);
}

int ReceptionLogic::AddClientQueue(Couple& group) {
    auto it = std::find(inQueueList.begin(), inQueueList.end(), &group);
    if (it != inQueueList.end()) return static_cast<int>(it - inQueueList.begin());
    if (static_cast<int>(inQueueList.size()) >= MaxQueueCount) return -1;
    inQueueList.push_back(&group);
    return static_cast<int>(inQueueList.size()) - 1;
}

void ReceptionLogic::RemoveClientQueue(Couple& group) {
    if (!Contains(inQueueList, &group)) return;
    RemoveFrom(inQueueList, &group);
    RefreshQueue();
}

void ReceptionLogic::RefreshQueue() {
    // A front couple sent to a receptionist refreshes the queue again from inside; that
    // refresh is folded into this one so the list is never changed while it is walked.
    if (m_refreshDepth > 0) {
        m_refreshAgain = true;
        return;
    }
    ++m_refreshDepth;
    std::vector<Couple*> queued;
    do {
        m_refreshAgain = false;
        if (!inQueueList.empty()) inQueueList.front()->AddClientQueue();
        if (m_refreshAgain) continue;
        queued = inQueueList;
        for (Couple* g : queued)
            if (Contains(inQueueList, g)) g->ChangeState(CustomerState::ToQueue, true);
    } while (m_refreshAgain);
    --m_refreshDepth;
}

WaiterLogic* ReceptionLogic::GetCanUseWaiter() {
    for (auto& w : aiList)
        if (!w->inUse) return w.get();
    return nullptr;
}

ReceptionSofa* ReceptionLogic::GetCanUseSofa() {
    for (auto& s : sofaList)
        if (!s.InUse) return &s;
    return nullptr;
}

void ReceptionLogic::AddWaitPhotoCustomer(Couple& group) {
    if (!Contains(waitPhotoCustomerList, &group)) waitPhotoCustomerList.push_back(&group);
}

void ReceptionLogic::AddWaitUseCustomer(Couple& group) {
    if (!Contains(inTaskCustomerList, &group)) return;
    RemoveFrom(inTaskCustomerList, &group);
    RemoveFrom(inQueueList, &group);
    RemoveFrom(waitPhotoCustomerList, &group);
    if (!Contains(waitUseCustomerList, &group)) waitUseCustomerList.push_back(&group);
}

void ReceptionLogic::CheckSofaCustomer(int floorIndex) {
    while (!waitPhotoCustomerList.empty()) {
        Couple* g = waitPhotoCustomerList.front();
        waitPhotoCustomerList.erase(waitPhotoCustomerList.begin());
        // Only a couple still waiting for its floor takes it.
        if (g->state() != CustomerState::ToSofa || g->targetFloor >= 0) continue;
        g->SetFloor(floorIndex);
        return;
    }
}

WaiterLogic* ReceptionLogic::Waiter(int index) {
    if (index < 0 || index >= static_cast<int>(aiList.size())) return nullptr;
    return aiList[static_cast<size_t>(index)].get();
}

ReceptionSofa* ReceptionLogic::Sofa(int index) {
    if (index < 0 || index >= static_cast<int>(sofaList.size())) return nullptr;
    return &sofaList[static_cast<size_t>(index)];
}

glm::vec3 ReceptionLogic::QueuePlace(int position) const {
    // Place 0 is the origin itself and place 3 lies 3.6 units from it towards negative x, whatever
    // the rotation of the origin.
    return m_layout.queueOrigin.position + glm::vec3(-kQueueSpacing * position, 0, 0);
}

void ReceptionLogic::ClearData() {
    for (Couple* g : waitUseCustomerList)
        g->Recycle();
    for (Couple* g : inTaskCustomerList)
        g->Recycle();
    waitUseCustomerList.clear();
    inTaskCustomerList.clear();
    inQueueList.clear();
    for (auto& w : aiList)
        w->Recycle();
    aiList.clear();
    for (auto& s : sofaList)
        s.Recycle();
    waitPhotoCustomerList.clear();
    m_walk.clear();
    // A couple may be clearing the shop from inside its own step: it is freed next frame.
    if (m_ticking > 0)
        for (auto& g : m_groups)
            m_graveyard.push_back(std::move(g));
    m_groups.clear();
}
