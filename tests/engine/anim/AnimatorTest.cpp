/*
 * Animators are driven by hand here, without a host: a test builds a rig from JSON or a named
 * controller, sets parameters, and calls Run, which moves a local clock and steps the
 * AnimatorSystem by a fixed time. Events travel from the clip through the rig's AnimEventRelay to
 * handlers that stamp them with that clock, while warnings and errors gather in a log that tests
 * read or expect to be empty. State, pose and events are checked between runs, so the step size
 * decides when a change can first be seen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimEventRelay.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/EngineComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// A shot: the trigger starts it, events at set clip times, back to Ready at its end.
const char* kCamera = R"({
  "parameters": [{"name": "photo", "type": "trigger"}, {"name": "busy", "type": "bool"}],
  "clips": [
    {"name": "ready", "length": 1.0, "loop": true},
    {"name": "shoot", "length": 2.0, "events": [{"time": 0.0, "value": 7}, {"time": 0.5},
                                                {"time": 2.0, "value": 2}]},
    {"name": "spin", "length": 1.0, "loop": true, "events": [{"time": 0.25, "value": 1}]}],
  "states": [{"name": "Ready", "clip": "ready"}, {"name": "Shoot", "clip": "shoot"},
             {"name": "Spin", "clip": "spin"}],
  "entry": "Ready",
  "transitions": [
    {"from": "Ready", "to": "Shoot", "conditions": [{"param": "photo"}]},
    {"from": "Shoot", "to": "Ready", "exitTime": 1.0},
    {"from": "Any", "to": "Spin", "conditions": [{"param": "busy", "is": true}]}]
})";

// One delivery as a relay handler saw it; value is 0 and has no meaning when hasValue is false.
struct Fired {
    float at;  // animator time when delivered
    bool hasValue;
    int value;
};

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes before the first Sys() call, because Sys() looks the system up in the
        // current engine and the asset root has to land in the one the test will use.
        Engine::Reset();
        RegisterEngineComponents();
        // tests/data may not exist on disk: go up by name, not through the file system.
        Sys().SetAssetRoot(
            (std::filesystem::path(BS_TEST_DATA_DIR).parent_path().parent_path() / "assets")
                .string());
        // Info lines are dropped, so an empty log means that no warning or error was given.
        m_logId = Log::AddListener([this](LogLevel l, std::string_view t) {
            if (l != LogLevel::Info) log.emplace_back(t);
        });
    }
    void TearDown() override {
        // The listener captures this, so it has to go before the fixture is destroyed.
        Log::RemoveListener(m_logId);
        Engine::Reset();
    }
    AnimatorSystem& Sys() { return Engine::Get().System<AnimatorSystem>(); }

    // An animator with a relay that records what reaches it.
    Animator* Make(const char* json) {
        GameObject* o = Engine::Get().GetScene().CreateObject("Rig");
        auto* a = o->AddComponent<Animator>();
        a->SetController(AnimatorController::FromJson(nlohmann::json::parse(json), "test"));
        auto* relay = o->AddComponent<AnimEventRelay>();
        // Plain events and events with a value arrive through separate handlers. Both append to
        // the same list, which therefore keeps the order of delivery across the two kinds.
        relay->AddEventHandler([this] { fired.push_back({clock, false, 0}); });
        relay->AddValueHandler([this](int v) { fired.push_back({clock, true, v}); });
        return a;
    }
    // Takes whole steps until the time is used up, so a length that is not a multiple of dt runs
    // over: 1.0 at 0.3 makes four steps, 1.2 s. The 1e-4 margin stops rounding error in the summed
    // t from adding one step too many.
    void Run(float seconds, float dt = 0.25f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            // The clock moves before the step, so an event is stamped with the end of the step
            // that delivers it: one met between 0 and 0.25 s reads 0.25.
            clock += dt;
            Sys().Step(dt, dt);
        }
    }
    bool Logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<Fired> fired;
    std::vector<std::string> log;
    float clock = 0.0f;

  private:
    int m_logId = 0;
};

}  // namespace

TEST_F(AnimatorTest, TriggerStartsTheClipOnceAndIsUsedUp) {
    Animator* a = Make(kCamera);
    Run(1.0f);
    EXPECT_TRUE(a->IsInState("Ready"));
    a->SetTrigger("photo");
    Run(0.25f);
    EXPECT_TRUE(a->IsInState("Shoot"));
    Run(2.25f);  // the clip's 2 s plus the step that reads the exit time
    EXPECT_TRUE(a->IsInState("Ready"));
    Run(3.0f);
    EXPECT_TRUE(a->IsInState("Ready"));  // no second shot: the trigger was used

    // Set while shooting, it waits and starts the next shot when Ready comes back.
    a->SetTrigger("photo");
    // One step is enough to enter Shoot and use up the first trigger, so the next SetTrigger is a
    // second request made during the shot.
    Run(0.25f);
    a->SetTrigger("photo");
    Run(2.5f);
    // 2.75 s have passed since the first shot began and its clip lasts 2 s, so being in Shoot now
    // proves that the waiting trigger started another.
    EXPECT_TRUE(a->IsInState("Shoot"));
}

TEST_F(AnimatorTest, TimedEventsFireOncePerPlayAtTheirTimesAndAtTheSpeed) {
    struct Case {
        float speed;
        // At speed 2 a 0.25 s step covers 0.5 s of the clip. The events at 0 and 0.5 then both
        // fall in the first step, and the one at 2.0 is reached after four steps, at 1.0 s. At
        // speed 1 it takes eight steps.
        float expect[3];  // delivery times of the events at 0, 0.5 and 2.0 clip seconds
    };
    // The shot starts with the first step (0 to 0.25); clip time runs from there.
    for (const Case c : {Case{1.0f, {0.25f, 0.5f, 2.0f}}, Case{2.0f, {0.25f, 0.25f, 1.0f}}}) {
        SCOPED_TRACE(c.speed);
        fired.clear();
        // Each case makes a new rig, so the clock restarts with it and the expected times count
        // from the rig's first step.
        clock = 0;
        Animator* a = Make(kCamera);
        a->SetSpeed(c.speed);
        a->SetTrigger("photo");
        // Six seconds is well beyond the shot at either speed; exactly three events shows that
        // nothing repeats once Ready is back.
        Run(6.0f);
        ASSERT_EQ(fired.size(), 3u);
        EXPECT_TRUE(fired[0].hasValue);
        EXPECT_EQ(fired[0].value, 7);
        EXPECT_FALSE(fired[1].hasValue);
        EXPECT_EQ(fired[2].value, 2);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(fired[i].at, c.expect[i]) << i;
        // Without this, the rig of the first case would still be stepped during the second.
        Engine::Get().GetScene().Destroy(a->gameObject());
    }
}

TEST_F(AnimatorTest, LoopingClipFiresEachCycleEvenOnLongFrames) {
    Animator* a = Make(kCamera);
    a->SetBool("busy", true);
    Run(0.25f);  // enters Spin and passes its event at 0.25
    ASSERT_EQ(fired.size(), 1u);
    fired.clear();
    // Clip time goes from 0.25 to 4.25 and passes the event at 1.25, 2.25, 3.25 and 4.25. A step
    // includes the moment it ends on but not the one it starts from, or the event at 0.25 would be
    // counted twice.
    Run(4.0f);
    EXPECT_EQ(fired.size(), 4u);
    fired.clear();
    Run(3.0f, 3.0f);  // one long frame spans three cycles
    EXPECT_EQ(fired.size(), 3u);
    // The clip is 1 s long, so 0.25 + 4 + 3 seconds gives 7.25: the whole part counts finished
    // cycles and is not wrapped. It also shows that the transition from Any, whose condition still
    // holds, does not restart Spin.
    EXPECT_NEAR(a->normalizedTime(), 7.25f, 1e-4f);
}

TEST_F(AnimatorTest, BoolAndIntParametersPickTheCharacterStates) {
    struct Case {
        bool idle, sit, eat, sex;
        int pose;
        const char* state;
    };
    // The rows run in order on one animator, so each also tests leaving the state of the row
    // before. Where several conditions hold, Eat wins over Sit and Sit wins over pose 6. For pose
    // 3, Sex picks the F or the M variant.
    const Case cases[] = {
        {true, false, false, true, 0, "Idle"},   {false, false, false, true, 0, "Walk"},
        {false, true, false, true, 0, "Sit"},    {true, true, true, false, 0, "Eat"},
        {true, false, false, true, 3, "PoseF3"}, {true, false, false, false, 3, "PoseM3"},
        {true, false, false, true, 6, "Admire"}, {true, true, false, true, 6, "Sit"},
    };
    GameObject* o = Engine::Get().GetScene().CreateObject("Char");
    auto* a = o->AddComponent<Animator>();
    a->SetController(Sys().LoadController("character"));
    ASSERT_NE(a->controller(), nullptr);
    for (const Case& c : cases) {
        a->SetBool("Idle", c.idle);
        a->SetBool("Sit", c.sit);
        a->SetBool("Eatting", c.eat);
        a->SetBool("Sex", c.sex);
        a->SetInteger("pose", c.pose);
        Run(0.5f);
        EXPECT_EQ(a->currentStateName(), c.state) << c.idle << c.sit << c.eat << c.sex << c.pose;
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(AnimatorTest, AdmiringRaisesOnePlainEventAtItsEndAndPhotoPosesNone) {
    GameObject* o = Engine::Get().GetScene().CreateObject("Char");
    auto* a = o->AddComponent<Animator>();
    a->SetController(Sys().LoadController("character"));
    int events = 0;
    o->AddComponent<AnimEventRelay>()->AddEventHandler([&] { ++events; });
    // Each photo pose is held for 3 s, longer than pose 6 needs below to raise its event, so a
    // count of zero is not just a matter of stopping early.
    for (int pose = 1; pose <= 5; ++pose) {
        a->SetInteger("pose", pose);
        Run(3.0f);
    }
    EXPECT_EQ(events, 0);
    a->SetInteger("pose", 6);
    // The two checks bracket the end of the admiring clip: no event by 1.75 s and one by 2.75 s.
    Run(1.75f);
    EXPECT_EQ(events, 0);
    Run(1.0f);
    EXPECT_EQ(events, 1);
    Run(3.0f);  // held, not repeated
    EXPECT_EQ(events, 1);
}

TEST_F(AnimatorTest, ClipsPoseTheNamedPartsAndRebindRestoresThem) {
    const char* tpl = R"({"name": "Char", "components": [{"type": "Animator",
        "controller": "character"}], "children": [
        {"name": "Body", "position": [0, 1, 0], "children": [
          {"name": "ArmL", "position": [-0.3, 0.4, 0]}, {"name": "LegR", "position": [0.1, -0.5, 0]}]},
        {"name": "Hat", "position": [0, 2, 0]}]})";
    GameObject* o = Template::FromJson(nlohmann::json::parse(tpl))
                        ->Instantiate(Engine::Get().GetScene(), nullptr);
    auto* a = o->GetComponent<Animator>();
    GameObject* body = o->Find("Body");
    GameObject* leg = o->Find("Body/LegR");
    const glm::quat legRest = leg->localRotation();

    a->SetBool("Sit", true);
    Run(1.0f, 0.1f);
    // The clip's offset is added to the rest position from the template: Body rests at 1 and
    // sitting lowers it by 0.45, to 0.55.
    EXPECT_NEAR(body->localPosition().y, 1.0f - 0.45f, 0.02f);       // seated
    // Euler angles read back as positive here, so a turn of -90 degrees shows as 270.
    EXPECT_NEAR(leg->localEulerAngles().x, 270.0f, 1.0f);            // thigh forward (-90)
    EXPECT_EQ(o->Find("Hat")->localPosition(), glm::vec3(0, 2, 0));  // not a part: untouched

    a->SetBool("Sit", false);
    a->SetBool("Idle", false);
    float lowest = 10, highest = -10;
    for (int i = 0; i < 30; ++i) {
        Run(0.05f, 0.05f);
        lowest = std::min(lowest, body->localPosition().y);
        highest = std::max(highest, body->localPosition().y);
    }
    EXPECT_TRUE(a->IsInState("Walk"));
    EXPECT_GT(highest - lowest, 0.02f);  // the walk bobs

    // Nothing is stepped between Rebind and the checks, so pose, state and parameters must all be
    // restored by the call itself. Idle was set to false above and reads true again because that
    // is the controller's default.
    a->Rebind();
    EXPECT_EQ(body->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(leg->localRotation(), legRest);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_TRUE(a->GetBool("Idle"));  // defaults back
}

// A figure stands in a room whose Root has an animator of its own (the unlock clip, which poses
// nothing). The room's rebind at a rank change must leave the figure as its own animator posed
// it: before, the room's rig took the figure's parts and snapped them to rest for a frame.
TEST_F(AnimatorTest, ARoomsAnimatorLeavesTheFiguresInItAlone) {
    // Two parts are called Body: one directly under the room's Root, the other inside the figure,
    // which is itself below Root and has its own animator. A search by name that did not stop at
    // the nested animator would find the figure's parts as well.
    const char* tpl = R"({"name": "Room", "children": [{"name": "Root", "components": [
        {"type": "Animator", "controller": "room"}], "children": [
        {"name": "Body", "position": [0, 0.5, 0]},
        {"name": "Seat", "children": [{"name": "Char", "components": [{"type": "Animator",
          "controller": "character"}], "children": [
          {"name": "Body", "position": [0, 1, 0], "children": [
            {"name": "LegR", "position": [0.1, -0.5, 0]}]}]}]}]}]})";
    GameObject* room = Template::FromJson(nlohmann::json::parse(tpl))
                           ->Instantiate(Engine::Get().GetScene(), nullptr);
    auto* roomAnim = room->Find("Root")->GetComponent<Animator>();
    GameObject* figure = room->Find("Root/Seat/Char");
    auto* figureAnim = figure->GetComponent<Animator>();
    GameObject* body = figure->Find("Body");
    GameObject* prop = room->Find("Root/Body");  // a room part named like a body part

    figureAnim->SetBool("Sit", true);
    Run(1.0f, 0.1f);
    const glm::vec3 seated = body->localPosition();
    const glm::quat leg = figure->Find("Body/LegR")->localRotation();
    ASSERT_NEAR(seated.y, 1.0f - 0.45f, 0.02f);
    // The template puts this part at 0.5. If the room's animator counted it among the parts it
    // poses, the rebind would bring it back there from 0.8.
    prop->SetLocalPosition({0, 0.8f, 0});  // moved by its view

    roomAnim->Rebind();  // the room ranks up
    // Checked before any step, since the figure's own animator would pose it again on the next one
    // and hide a snap to rest.
    EXPECT_EQ(body->localPosition(), seated);
    EXPECT_EQ(figure->Find("Body/LegR")->localRotation(), leg);
    EXPECT_EQ(prop->localPosition(), glm::vec3(0, 0.8f, 0));  // the unlock clip poses nothing
    Run(0.1f, 0.1f);
    EXPECT_NEAR(body->localPosition().y, seated.y, 0.02f);
    EXPECT_TRUE(roomAnim->IsInState("Unlock"));
}

TEST_F(AnimatorTest, DisabledOrHiddenAnimatorsHoldStill) {
    Animator* a = Make(kCamera);
    a->SetBool("busy", true);
    Run(0.5f);
    // The animator has run for 0.5 s in Spin. It is then held in three ways, by disabling it,
    // hiding its object and setting speed 0, and each hold is lifted before or without a step in
    // between, so t must stay the same throughout.
    const float t = a->normalizedTime();
    a->SetEnabled(false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), t);
    a->SetEnabled(true);
    a->gameObject()->SetActive(false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), t);
    a->gameObject()->SetActive(true);
    a->SetSpeed(0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), t);
    // Spin's event at 0.25 was passed once before the first hold; a second one would mean that
    // time moved on during a hold.
    EXPECT_TRUE(fired.size() <= 1u);
}

TEST_F(AnimatorTest, CrossFadeBlendsThePose) {
    const char* json = R"({"parameters": [{"name": "Sit", "type": "bool"}],
      "clips": [{"name": "stand", "motion": "none"}, {"name": "sit", "loop": true, "motion": "sit"}],
      "states": [{"name": "Stand", "clip": "stand"}, {"name": "Sit", "clip": "sit"}],
      "transitions": [{"from": "Any", "to": "Sit", "conditions": [{"param": "Sit"}],
                       "duration": 1.0}]})";
    Animator* a = Make(json);
    a->SetBool("Sit", true);
    // Half of the 1 s fade has passed, so the leg is midway between 0 in Stand and -90 in Sit, at
    // -45.
    Run(0.5f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_NEAR(a->pose()[BodyPart::LegL].euler.x, -45.0f, 1.0f);  // halfway down
    Run(1.0f);
    // Sit stays true during the fade, so the transition from Any must not start over, or the blend
    // would never finish.
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_NEAR(a->pose()[BodyPart::LegL].euler.x, -90.0f, 1e-3f);
}

TEST_F(AnimatorTest, EventHandlerMayDestroyTheObject) {
    Animator* a = Make(kCamera);
    GameObject* o = a->gameObject();
    auto* relay = o->GetComponent<AnimEventRelay>();
    // Added after the recording handler from Make, on the same relay. The event at clip time 0
    // carries a value, so this runs in the first step while the system is still going through its
    // animators.
    relay->AddValueHandler([o](int) { o->scene()->Destroy(o); });
    a->SetTrigger("photo");
    Run(1.0f);  // the first value event destroys the rig mid-delivery
    // Run steps the animator system alone, so the end of the frame has to be called by hand before
    // counting what is left.
    Engine::Get().EndFrame();
    EXPECT_EQ(Sys().animatorCount(), 0u);
}

TEST_F(AnimatorTest, BadControllersAndNamesAreReportedNotFatal) {
    struct Case {
        const char* json;
        bool usable;
        const char* logged;
    };
    // Two grades of error: a controller that is no object, has no states or holds a value of the
    // wrong type is refused as a whole, giving null. A transition to an unknown state or a
    // parameter of an unsupported type is reported and the rest stays usable.
    const Case cases[] = {
        {"[1, 2]", false, "not a JSON object"},
        {R"({"states": []})", false, "no states"},
        {R"({"clips": [{"name": "c", "length": "long"}], "states": [{"name": "S"}]})", false,
         "type"},
        {R"({"states": [{"name": "S", "clip": "missing"}],
             "transitions": [{"from": "S", "to": "Nowhere", "exitTime": 1}]})",
         true, "unknown state"},
        {R"({"parameters": [{"name": "x", "type": "float"}], "states": [{"name": "S"}]})", true,
         "dropped"},
    };
    for (const Case& c : cases) {
        log.clear();
        auto ctl = AnimatorController::FromJson(nlohmann::json::parse(c.json), "bad");
        EXPECT_EQ(ctl != nullptr, c.usable) << c.json;
        EXPECT_TRUE(Logged(c.logged)) << c.json;
    }

    log.clear();
    // The name's form is checked separately from the file's existence: a name with path parts gets
    // its own message, and a well-formed name without a file gets "not found".
    EXPECT_EQ(Sys().LoadController("../../etc/passwd"), nullptr);
    EXPECT_TRUE(Logged("not a plain asset name"));
    EXPECT_EQ(Sys().LoadController("nosuch"), nullptr);
    EXPECT_TRUE(Logged("not found"));

    // Unknown parameters and wrong types: one warning each, then quiet.
    Animator* a = Make(kCamera);
    log.clear();
    for (int i = 0; i < 3; ++i) {
        a->SetBool("nosuch", true);
        a->SetInteger("photo", 1);
    }
    // Six bad calls leave two lines, one for the unknown name and one for the integer set on a
    // trigger.
    EXPECT_EQ(log.size(), 2u);
    Run(1.0f);
    // SetInteger on the trigger must not set it off, so the shot has not started.
    EXPECT_TRUE(a->IsInState("Ready"));
}

TEST_F(AnimatorTest, ShippedControllersLoadCleanlyAndKeepTheirEventContracts) {
    for (const char* name :
         {"character", "waiter", "cameraman", "photo_camera", "dresser", "eyes"}) {
        EXPECT_NE(Sys().LoadController(name), nullptr) << name;
    }
    EXPECT_TRUE(log.empty()) << log.front();

    // The floor takes the photo at value 2 and then has no couple: 2 must be the last value.
    auto cam = Sys().LoadController("photo_camera");
    // A state holds the index of its clip, so the events are reached from the state's name through
    // its index to the clip list.
    const auto& shoot = cam->clips()[cam->states()[cam->FindState("Shoot")].clip];
    int lastValue = -1;
    // Takes the last valued event in list order and skips plain ones; -1 would remain if the clip
    // had none with a value.
    for (auto& e : shoot.events)
        if (e.hasValue) lastValue = e.value;
    EXPECT_EQ(lastValue, 2);
    // The make-up artist's clip raises one event, when the make-up is done.
    auto dresser = Sys().LoadController("dresser");
    EXPECT_EQ(dresser->clips()[dresser->states()[dresser->FindState("Makeup")].clip].events.size(),
              1u);
}
