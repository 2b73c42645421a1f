#pragma once
// Room and floor views over small scenes built in code, bound to the real models of the
// standard tables, with couples from the journey's fake shop and a headless host for time.
#include <string>
#include <vector>

#include "../../economy/EconomyFixture.h"
#include "../JourneyFixture.h"
#include "core/GameRandom.h"
#include "core/LocalAssetMgr.h"
#include "core/Seam.h"
#include "engine/host/Host.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "rewards/DoubleRVMgr.h"
#include "world/rooms/IAreaTapSeam.h"

class TapSeam : public IAreaTapSeam {
  public:
    void ClickObj(eng::GameObject* centre, BaseAreaInfo* info, bool, bool) override {
        taps.push_back({centre, info});
    }
    std::vector<std::pair<eng::GameObject*, BaseAreaInfo*>> taps;
};

class RoomsFixture : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StandardTables();
        Boot();
        LocalAssetMgr::Instance().SetRoot(BS_TEST_DATA_DIR "/assets");
        GameRandom::Instance().Seed(11);
        Seam<IAreaTapSeam>::Set(&tapSeam);
        reception = std::make_unique<ReceptionLogic>(shop);
        shopRoot = Scene().CreateObject("Factory_1");
    }
    void TearDown() override {
        Seam<IAreaTapSeam>::Set(nullptr);
        reception.reset();
        EconomyFixture::TearDown();
    }
    static eng::Scene& Scene() { return eng::Engine::Get().GetScene(); }
    // Creates every object along path below parent (existing ones are kept).
    static eng::GameObject* Make(eng::GameObject* parent, const std::string& path,
                                 glm::vec3 pos = glm::vec3(0.0f)) {
        eng::GameObject* at = parent;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            eng::GameObject* next = at->Find(name);
            if (!next) next = Scene().CreateObject(name, at);
            at = next;
            start = end + 1;
        }
        at->SetPosition(pos);
        return at;
    }
    // The children every area has.
    static void AreaBase(eng::GameObject* area) {
        for (const char* p : {"Root/Center", "Root/WaitPlace", "FX_up2", "LockUI/BuildUI"})
            Make(area, p);
    }
    // A couple whose figures stand at the fake shop's bodies.
    Couple& NewCouple() {
        couples.push_back(std::make_unique<Couple>(*reception));
        Couple& g = *couples.back();
        g.Spawn(false);
        return g;
    }
    void Frames(int n) { host.RunFrames(static_cast<uint64_t>(n)); }
    void Seconds(double s) { host.RunSeconds(s); }
    double Gold() const { return CurrencyMgr::Instance().CurInfo()->Gold(); }

    eng::HeadlessHost host{0.02};
    TapSeam tapSeam;
    FakeShop shop;
    std::unique_ptr<ReceptionLogic> reception;
    std::vector<std::unique_ptr<Couple>> couples;
    eng::GameObject* shopRoot = nullptr;
};
