#pragma once
// The reception's decisions: the spawn clock, the couples in the shop, the queue of at most
// five, the receptionists and the sofas, the hand-over of a freed floor to the couple that
// sat down first. The scene's ReceptionArea feeds it its layout and the reception lines.
#include <memory>
#include <vector>

#include "world/journey/Couple.h"
#include "world/journey/ReceptionSofa.h"
#include "world/journey/ShopPort.h"
#include "world/journey/SpawnClock.h"
#include "world/journey/Spot.h"
#include "world/journey/WaiterLogic.h"

struct ReceptionLayout {
    Spot queueOrigin;
    std::vector<Spot> receptionSpots;
    std::vector<Spot> customerSpawns;
    std::vector<Spot> sofas;
};

// The reception lines as they stand now.
struct ReceptionLines {
    int advertisingLv = 0;
    float advertisingValue = 0.0f;
    bool hasHire = true;
    float hireValue = 1.0f;
    int speedLv = 0;
    float speedValue = 0.0f;
};

class ReceptionLogic {
  public:
    static constexpr int kMaxQueueCount = 5;
    static constexpr float kQueueSpacing = 1.2f;

    explicit ReceptionLogic(ShopPort& shop);
    ~ReceptionLogic();

    void SetLayout(ReceptionLayout layout);
    // Advertising and hiring from the lines (at binding and on every reception upgrade).
    void Refresh(const ReceptionLines& lines);
    void OnUpdate(float dt);
    // Every couple and receptionist back to the pool, every list emptied.
    void ClearData();

    Couple* GetCouple(bool isVip);
    int AddClientQueue(Couple& group);
    void RemoveClientQueue(Couple& group);
    void RefreshQueue();
    WaiterLogic* GetCanUseWaiter();
    ReceptionSofa* GetCanUseSofa();
    void AddWaitPhotoCustomer(Couple& group);
    void AddWaitUseCustomer(Couple& group);
    // A floor is free: the couple waiting longest on a sofa gets it.
    void CheckSofaCustomer(int floorIndex);

    WaiterLogic* Waiter(int index);
    ReceptionSofa* Sofa(int index);
    glm::vec3 QueuePlace(int position) const;
    const ReceptionLayout& layout() const { return m_layout; }
    ShopPort& shop() { return m_shop; }
    // Holding back for the tutorial (before it waits for the first couple).
    bool TutorialHoldsBack();
    // The queue and the couples walking up to it fill every place: the next couple waits to
    // come instead of arriving only to be turned away.
    bool QueueFullOnArrival() const;
    int aiCount() const { return m_aiCount; }
    bool CustomerInShop(const Couple& group) const;
    // Couples made so far (reused after they leave, so bounded by the busiest moment).
    size_t groupCount() const { return m_groups.size(); }

    SpawnClock clock;
    std::vector<Couple*> inQueueList;
    std::vector<Couple*> waitUseCustomerList;
    std::vector<Couple*> inTaskCustomerList;
    std::vector<Couple*> waitPhotoCustomerList;
    std::vector<std::unique_ptr<WaiterLogic>> aiList;
    std::vector<ReceptionSofa> sofaList;
    int MaxQueueCount = kMaxQueueCount;
    int adLv = 0;

  private:
    WaiterLogic* GetAI(int index);
    static void RemoveFrom(std::vector<Couple*>& list, const Couple* g);
    static bool Contains(const std::vector<Couple*>& list, const Couple* g);

    ShopPort& m_shop;
    ReceptionLayout m_layout;
    std::vector<std::unique_ptr<Couple>> m_groups;  // every couple made so far
    std::vector<Couple*> m_walk;                    // the couples ticked this frame
    std::vector<std::unique_ptr<Couple>> m_graveyard;
    int m_ticking = 0;
    int m_aiCount = 0;
    int m_refreshDepth = 0;
    bool m_refreshAgain = false;
    ReceptionLines m_lines;
    bool m_warnedSpots = false;
};
