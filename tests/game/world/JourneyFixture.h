#pragma once
// The journey without a scene: bodies that walk in straight lines and a small shop whose
// floors, make-up places and tables finish their services on timers.
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameRandom.h"
#include "game/GameFixture.h"
#include "world/WorldStats.h"
#include "world/journey/Couple.h"
#include "world/journey/FigureBody.h"
#include "world/journey/ReceptionLogic.h"
#include "world/journey/ShopPort.h"
#include "world/journey/WaiterBody.h"

// Records what the figure code asks for in plain public fields, which tests read and, as with
// blocked, also set. Only Step and Warp move it.
class FakeBody : public FigureBody {
  public:
    // The flag is shared and outlives the body, so whoever holds a copy can still learn that the
    // body is gone.
    ~FakeBody() override { *alive = false; }
    void SetFigure(CustomerFigure* f) override { figure = f; }
    CustomerFigure* figure = nullptr;
    bool Alive() const override { return *alive; }
    glm::vec3 Position() const override { return pos; }
    glm::vec3 Velocity() const override { return vel; }
    glm::vec3 ReachablePoint(const glm::vec3& t) const override { return t; }
    float RemainingDistance() const override { return -1.0f; }
    // With the agent off the request is refused and the old goal and path stay as they were.
    bool SetDestination(const glm::vec3& t) override {
        if (!agent) return false;
        dest = t;
        hasPath = true;
        return true;
    }
    bool AgentActive() const override { return agent; }
    void EnableAgent(bool e) override { agent = e; }
    // Only the path is dropped; dest keeps its last value, so hasPath decides whether the body
    // walks.
    void Stop() override {
        hasPath = false;
        vel = {};
    }
    void Warp(const glm::vec3& p) override {
        pos = p;
        hasPath = false;
        vel = {};
    }
    void SetRotation(const glm::quat&) override {}
    void SetCrowdMode(bool w) override { walking = w; }
    void SetSpeedMul(float m) override { speedMul = m; }
    void SetBool(std::string_view n, bool v) override { bools[std::string(n)] = v; }
    bool GetBool(std::string_view n) const override {
        auto it = bools.find(std::string(n));
        return it != bools.end() && it->second;
    }
    void SetInt(std::string_view n, int v) override { ints[std::string(n)] = v; }
    float AdmireSeconds() const override { return 2.0f; }
    void ShowBar(bool s) override { bar = s; }
    void SetBar(float f) override { fill = f; }
    void Spawned(bool) override { visible = true; }
    void WearWedding(int i) override { wedding = i; }
    void ShowVoile(bool s) override { veil = s; }
    void ShowFace(FaceType) override { ++faces; }
    void SetVisible(bool v) override { visible = v; }
    // Marks the body dead but frees nothing; its owner still holds the object.
    void Recycle() override { *alive = false; }

    // One step of straight walking; a blocked body never moves.
    void Step(float dt) {
        if (!agent || !hasPath || blocked) {
            vel = {};
            return;
        }
        glm::vec3 d = dest - pos;
        const float len = glm::length(d);
        // At the default speed one frame of 1/30 s covers 3.5 * 1 / 30, about 0.117 units; a
        // multiplier of 3 makes it 0.35.
        const float step = baseSpeed * speedMul * dt;
        // The last step lands exactly on the goal instead of passing it. It also catches a goal
        // equal to the position, so the divisions by len below never see zero.
        if (len <= step) {
            pos = dest;
            hasPath = false;
            vel = {};
        } else {
            vel = d / len * baseSpeed * speedMul;
            pos += d / len * step;
        }
    }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    glm::vec3 pos{0.0f}, dest{0.0f}, vel{0.0f};
    bool agent = false, hasPath = false, walking = false, blocked = false;
    bool bar = false, veil = false, visible = false;
    float fill = 0.0f, speedMul = 1.0f, baseSpeed = 3.5f;
    int wedding = -1, faces = 0;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
};

// A receptionist that stays where it was created. Its flag falls on Recycle alone, not on
// destruction.
class FakeWaiterBody : public WaiterBody {
  public:
    explicit FakeWaiterBody(glm::vec3 p) : pos(p) {}
    bool Alive() const override { return *alive; }
    glm::vec3 Position() const override { return pos; }
    void SetIdle(bool) override {}
    void ShowBar(bool s) override { bar = s; }
    void SetBar(float f) override { fill = f; }
    void Recycle() override { *alive = false; }
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    glm::vec3 pos;
    bool bar = false;
    float fill = 0.0f;
};

class FakeShop;

// A place of the fake shop: its service ends on the shop's timers (FakeShop::Step).
class FakePlace : public ServicePlace {
  public:
    FakePlace() = default;
    FakePlace(bool unlocked, bool inUse, Spot spot)
        : unlocked(unlocked), inUse(inUse), spot(spot) {}
    explicit FakePlace(Spot spot) : spot(spot) {}

    int PlaceIndex() const override { return index; }
    void Reserve() override { inUse = true; }
    void Release() override { inUse = false; }
    Spot StandSpot() const override { return spot; }
    void Begin(Couple& g) override;
    Payment Done(const glm::vec3& at) override;
    float Pace() const override;

    bool unlocked = true;
    bool inUse = false;
    Spot spot;
    CoupleRef cur;
    float left = -1.0f;  // seconds until the service ends
    // Set each time the shop hands the place out.
    FakeShop* shop = nullptr;
    PlaceKind kind = PlaceKind::Floor;
    int index = 0;
};

class FakeShop : public ShopPort {
  public:
    using Service = FakePlace;

    FakeShop() {
        for (int i = 0; i < 2; ++i)
            floors.emplace_back(Spot::At({-10.0f - 6.0f * i, 0, 10}));
        makeups.emplace_back(Spot::At({10, 0, 20}));
        tables.emplace_back(Spot::At({20, 0, 0}));
        for (int r = 0; r < 2; ++r) {
            stands[r] = {FakePlace(Spot::At({-5.0f + 10.0f * r, 0, 20})),
                         FakePlace(Spot::At({-3.0f + 10.0f * r, 0, 20}))};
            waits[r] = {FakePlace(Spot::At({-5.0f + 10.0f * r, 0, 16}))};
        }
        desk.spot = Spot::At({0, 0, 0});
        jar.spot = Spot::At({25, 0, -10});
    }

    ServicePlace* FreePlace(PlaceKind kind) override {
        std::vector<FakePlace>* list = List(kind);
        if (!list) return Place(kind, 0);
        switch (kind) {
            case PlaceKind::Floor:
                for (int i = static_cast<int>(list->size()); i-- > 0;)
                    if ((*list)[i].unlocked && !(*list)[i].inUse) return Place(kind, i);
                return nullptr;
            case PlaceKind::BrideStand:
            case PlaceKind::GroomStand:
                return Place(kind, 0);
            case PlaceKind::BrideWait:
            case PlaceKind::GroomWait:
                // All held: the first is shared.
                for (size_t i = 0; i < list->size(); ++i)
                    if (!(*list)[i].inUse) return Place(kind, static_cast<int>(i));
                return Place(kind, 0);
            default:
                for (size_t i = 0; i < list->size(); ++i)
                    if ((*list)[i].unlocked && !(*list)[i].inUse)
                        return Place(kind, static_cast<int>(i));
                return nullptr;
        }
    }
    ServicePlace* Place(PlaceKind kind, int index) override {
        FakePlace* p = nullptr;
        if (std::vector<FakePlace>* list = List(kind)) {
            if (index < 0 || index >= static_cast<int>(list->size())) return nullptr;
            p = &(*list)[static_cast<size_t>(index)];
        } else {
            p = kind == PlaceKind::Reception ? &desk : &jar;
        }
        p->shop = this;
        p->kind = kind;
        p->index = index;
        return p;
    }
    bool InBaseTutorial() override { return tutorial; }
    BaseTutorialState TutorialStep() override { return step; }
    void NextBaseTutorial(BaseTutorialState s) override {
        if (s == step) step = static_cast<BaseTutorialState>(static_cast<int>(step) + 1);
    }
    void LookAtTarget(CustomerFigure&, float, bool) override { ++looks; }
    float SpeedBoost() override { return boost; }
    void DelayCallBack(std::function<void()> fn, float s) override {
        delays.push_back({s, std::move(fn)});
    }
    std::unique_ptr<FigureBody> CreateFigure(bool) override {
        auto b = std::make_unique<FakeBody>();
        b->baseSpeed = figureSpeed;
        bodies.push_back(b.get());
        bodyAlive.push_back(b->alive);
        return b;
    }
    std::unique_ptr<WaiterBody> CreateWaiter(int, const Spot& s) override {
        auto b = std::make_unique<FakeWaiterBody>(s.position);
        waiters.push_back(b.get());
        return b;
    }

    // Services that end on their timers, the floors shot on a tap.
    void Step(float dt, ReceptionLogic& reception) {
        // The floor is marked free before the reception hears of it, so a couple on a sofa can be
        // given it within the same step.
        for (size_t i = 0; i < floors.size(); ++i)
            if (Tick(floors[i], dt)) {
                paid.push_back("PhotoStudio");
                ++photos;
                floors[i].inUse = false;
                reception.CheckSofaCustomer(static_cast<int>(i));
            }
        for (auto& m : makeups)
            if (Tick(m, dt)) paid.push_back("MakeUpRoom");
        // A finished meal is noted as two payments, where the other services note one.
        for (auto& t : tables)
            if (Tick(t, dt)) {
                paid.push_back("DiningRoom");
                paid.push_back("DiningRoom");
            }
        // A callback runs on the step that brings its time to zero or below. The entry stays in
        // the list, and its spent time keeps it from running again.
        for (auto& d : delays)
            if (d.first > 0 && (d.first -= dt) <= 0) d.second();
    }
    // Zero counts as running but due, so the shot ends on the next Step, not inside this call. The
    // index must be a valid floor.
    void Tap(int floor) { floors[floor].left = 0.0f; }

    std::vector<FakePlace> floors, makeups, tables;
    std::vector<FakePlace> stands[2], waits[2];  // [0] the bride's room, [1] the groom's
    FakePlace desk, jar;
    std::vector<FakeBody*> bodies;  // owned by the figures; read only while alive
    std::vector<std::shared_ptr<bool>> bodyAlive;
    std::vector<FakeWaiterBody*> waiters;
    std::vector<std::string> paid;
    std::vector<std::pair<float, std::function<void()>>> delays;
    int tipGems = 0, photos = 0, looks = 0;
    bool autoTap = true, tutorial = false;
    BaseTutorialState step = BaseTutorialState::None;
    float boost = 1.0f, dressSpeed = 1.0f, shotSeconds = 2.0f, figureSpeed = 3.5f;

  private:
    std::vector<FakePlace>* List(PlaceKind kind) {
        switch (kind) {
            case PlaceKind::Floor:
                return &floors;
            case PlaceKind::MakeUp:
                return &makeups;
            case PlaceKind::Table:
                return &tables;
            case PlaceKind::BrideStand:
                return &stands[0];
            case PlaceKind::GroomStand:
                return &stands[1];
            case PlaceKind::BrideWait:
                return &waits[0];
            case PlaceKind::GroomWait:
                return &waits[1];
            default:
                return nullptr;
        }
    }
    // true when the service ends now: the couple moves on and the place is free.
    static bool Tick(FakePlace& s, float dt) {
        if (s.left < 0.0f) return false;
        s.left -= dt;
        if (s.left > 0.0f) return false;
        s.left = -1.0f;
        s.inUse = false;
        Couple* g = s.cur.Get();
        s.cur.Reset();
        if (!g) return false;
        g->AddArrived(true);
        return true;
    }
};

inline void FakePlace::Begin(Couple& g) {
    cur = g.Ref();
    switch (kind) {
        case PlaceKind::Floor:
            if (shop->autoTap) left = shop->shotSeconds;
            break;
        case PlaceKind::MakeUp:
            left = 3.0f;
            break;
        case PlaceKind::Table:
            left = 5.4f;
            g.ChangeState(CustomerState::Dining, false);
            break;
        default:
            break;
    }
}

inline Payment FakePlace::Done(const glm::vec3&) {
    switch (kind) {
        case PlaceKind::BrideStand:
            shop->paid.push_back("Wedding");
            break;
        case PlaceKind::GroomStand:
            shop->paid.push_back("BusinessSuit");
            break;
        case PlaceKind::Reception:
            shop->paid.push_back("Reception");
            break;
        case PlaceKind::TipJar:
            ++shop->tipGems;
            break;
        default:
            break;
    }
    return {};
}

inline float FakePlace::Pace() const {
    return shop ? shop->dressSpeed : 1.0f;
}

class JourneyFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameRandom::Instance().Seed(7);
        Build();
    }
    // A fresh reception over the shop as it is set up now.
    void Build(int receptionists = 1, int spots = 4, int sofas = 3) {
        reception.reset();
        reception = std::make_unique<ReceptionLogic>(shop);
        ReceptionLayout l;
        l.queueOrigin = Spot::At({0, 0, 0});
        for (int i = 0; i < spots; ++i)
            l.receptionSpots.push_back(Spot::At({-2.0f * i, 0, -4}));
        l.customerSpawns = {Spot::At({30, 0, 0}), Spot::At({30, 0, 5}), Spot::At({30, 0, -5})};
        for (int i = 0; i < sofas; ++i)
            l.sofas.push_back(Spot::At({-4.0f * i, 0, 6}));
        reception->SetLayout(l);
        lines.hireValue = static_cast<float>(receptionists);
        reception->Refresh(lines);
    }
    void TearDown() override {
        reception.reset();
        GameFixture::TearDown();
    }
    void Frames(int n, float dt = 1.0f / 30.0f) {
        for (int i = 0; i < n; ++i) {
            for (size_t k = 0; k < shop.bodies.size(); ++k)
                if (*shop.bodyAlive[k]) shop.bodies[k]->Step(dt);
            shop.Step(dt, *reception);
            reception->OnUpdate(dt);
            CheckReservations();
        }
    }
    void Seconds(float s, float dt = 1.0f / 30.0f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }
    // No floor, sofa or place is held by two couples at once.
    void CheckReservations() {
        std::map<int, int> floors, sofas;
        for (Couple* g : reception->inTaskCustomerList) {
            if (g->targetFloor >= 0) {
                ASSERT_EQ(++floors[g->targetFloor], 1) << "floor held twice";
                ASSERT_TRUE(shop.floors[g->targetFloor].inUse ||
                            g->state() == CustomerState::Photo);
            }
            if (g->targetSofa >= 0) {
                ASSERT_EQ(++sofas[g->targetSofa], 1) << "sofa held twice";
            }
        }
    }
    FakeShop shop;
    std::unique_ptr<ReceptionLogic> reception;
    ReceptionLines lines;
};
