#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/BoundChildCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// Null outside a fixture test, which is why the hooks check it before writing.
std::vector<std::string>* g_trace = nullptr;

// Stands for a window class: binds its child controls in its creation hook.
struct PanelWin : Component {
    std::string title;
    GameObject* btnClose = nullptr;
    std::string closeLabel;
    void Configure(const nlohmann::json& j) override { title = j.value("title", ""); }
    // Returning true puts the component's JSON under the key check, so a key that Configure reads
    // but this list lacks would be reported as unknown.
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.push_back("title");
        return true;
    }
    void Awake() override;
};
struct Label : Component {
    std::string text;
    void Configure(const nlohmann::json& j) override { text = j.value("text", ""); }
    bool ConfigKeys(std::vector<std::string_view>& out) const override {
        out.push_back("text");
        return true;
    }
    void Awake() override {
        if (g_trace) g_trace->push_back("Label " + gameObject()->name() + " " + text);
    }
};
// Defined after Label because reading l->text needs the complete type. If the button or its Label
// is absent, closeLabel just stays empty.
void PanelWin::Awake() {
    // The path starts below this object, and Frame is inactive in the test window, so the lookup
    // has to reach inactive children.
    btnClose = gameObject()->Find("Frame/btnClose");
    if (btnClose)
        if (auto* l = btnClose->GetComponent<Label>()) closeLabel = l->text;
    if (g_trace) g_trace->push_back("PanelWin " + title);
}
struct Loose : Component {};  // declares no keys: not checked

class TemplateLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs again for each test of the fixture, so registering a name twice has to be harmless.
        ComponentRegistry::Register<PanelWin>("PanelWin");
        ComponentRegistry::Register<Label>("Label");
        ComponentRegistry::Register<Loose>("Loose");
        g_trace = &trace;
        id = Log::AddListener([this](LogLevel, std::string_view t) { log.emplace_back(t); });
    }
    void TearDown() override {
        g_trace = nullptr;
        // The listener captured this; if left registered, the next log line would write into a
        // destroyed fixture.
        Log::RemoveListener(id);
    }
    // Matches a part of a line, so callers need not repeat the prefix that logging adds.
    bool Logged(const std::string& part) const {
        for (auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> trace, log;
    int id = 0;
};

// Frame is inactive on purpose: the labels below it must still be configured and have their hooks
// run.
constexpr const char* kWindow = R"({
    "name": "Win_Panel", "components": [{"type": "PanelWin", "title": "Shop"}],
    "children": [{"name": "Frame", "active": false, "children": [
        {"name": "btnClose", "components": [{"type": "Label", "text": "X"}]},
        {"name": "txtTitle", "components": [{"type": "Label", "text": "T"}]}]}]
})";

}  // namespace

TEST_F(TemplateLoad, CreationHookSeesConfiguredChildrenAndRunsChildrenFirst) {
    Scene s;
    GameObject* win = Template::FromJson(nlohmann::json::parse(kWindow), "ui/Win_Panel.json")
                          ->Instantiate(s, nullptr);
    auto* panel = win->GetComponent<PanelWin>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->btnClose, s.Find("Win_Panel/Frame/btnClose"));
    EXPECT_EQ(panel->closeLabel, "X");  // the child was configured before the hook
    // Hooks run depth first, siblings in the order of the JSON, and the window last, so it can
    // rely on its children being ready.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"Label btnClose X", "Label txtTitle T", "PanelWin Shop"}));
    // Copies run the hooks the same way, after their settings are copied.
    trace.clear();
    win->CloneUnder(nullptr);
    EXPECT_EQ(trace.size(), 3u);
    // The trailing space is the separator in front of an empty title.
    EXPECT_EQ(trace.back(), "PanelWin ");  // PanelWin copies no settings
    EXPECT_TRUE(log.empty());
}

TEST_F(TemplateLoad, UnknownKeysAreReportedWithFileAndPath) {
    Scene s;
    // Holds misspelled keys at the top, deep in the tree and in a component, plus an unknown type
    // and a missing one. The extra key in Loose must not be reported.
    auto tpl = Template::FromJson(nlohmann::json::parse(R"({
        "name": "Sofa", "postion": [1, 0, 0],
        "components": [{"type": "Label", "txt": "a"}, {"type": "Loose", "anything": 1},
                       {"type": "NoSuchType"}, {"label": "no type"}],
        "children": [{"name": "Seat", "children": [{"name": "Point", "activ": false}]}]
    })"),
                                  "Prefab/Sofa.json");
    const auto issues = tpl->Check();
    std::vector<std::string> got;
    for (auto& i : issues)
        got.push_back(i.path + ": " + i.message);
    // Findings on objects and component types come first for the whole tree, and component keys
    // follow. That is why the Label entry is last although it is the first component in the JSON.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Sofa.postion: unknown key",
                       "Sofa.components[2]: unknown component type NoSuchType",
                       "Sofa.components[3]: component without a type",
                       "Sofa/Seat/Point.activ: unknown key",
                       "Sofa.components[0](Label).txt: unknown key",
                   }));
    // Drops whatever was logged so far, so the lines checked next must come from Instantiate.
    log.clear();
    tpl->Instantiate(s, nullptr);
    EXPECT_TRUE(Logged("template Prefab/Sofa.json: Sofa.postion: unknown key"));
    EXPECT_TRUE(Logged("template Prefab/Sofa.json: Sofa/Seat/Point.activ: unknown key"));
    EXPECT_TRUE(Logged("Sofa.components[0](Label).txt: unknown key"));
    // Once per template, not per copy (pools instantiate often).
    log.clear();
    tpl->Instantiate(s, nullptr);
    EXPECT_FALSE(Logged("unknown key"));
}

TEST_F(TemplateLoad, KeysOfTheWrongTypeAreLoggedWithFileAndKeyAndTheRestStillBuilds) {
    Scene s;
    auto tpl = Template::FromJson(nlohmann::json::parse(R"({
        "name": 7, "position": "left", "active": "yes", "layer": [1],
        "components": [{"type": "Label", "text": "shown"}],
        "children": [{"name": ["Seat"], "scale": [1, "a", 1]}, {"name": "Back", "children": 3}]
    })"),
                                  "ui/Win_Broken.json");
    EXPECT_EQ(tpl->name(), "Object");
    GameObject* obj = tpl->Instantiate(s, nullptr);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->activeSelf());
    ASSERT_NE(obj->GetComponent<Label>(), nullptr);
    EXPECT_EQ(obj->GetComponent<Label>()->text, "shown");
    EXPECT_NE(obj->Find("Back"), nullptr);
    for (const char* key :
         {"\"name\"", "\"position\"", "\"active\"", "\"layer\"", "\"scale\"", "\"children\""})
        EXPECT_TRUE(Logged(std::string("template ui/Win_Broken.json: ") + key)) << key;
}

namespace {
// How a window class declares the children it binds: one table, returned by BoundChildren.
struct PanelDeclared : Component {
    // Each row is a path below the component's object and the component expected there; an empty
    // name asks only that the child exists. The rows cover a full match, a child without a type
    // demand, a missing child and a child lacking its component.
    static constexpr BoundChild kChildren[] = {{"Frame/btnClose", "Label"},
                                               {"Frame/txtTitle", ""},
                                               {"Frame/txtPrice", "Label"},
                                               {"Frame", "Label"}};
    // The span does not own its rows; pointing it at a static table keeps it valid beyond this
    // instance.
    std::span<const BoundChild> BoundChildren() const override { return kChildren; }
};
}  // namespace

TEST_F(TemplateLoad, BoundChildrenDeclaredByAClassAreHeldAgainstTheTemplate) {
    ComponentRegistry::Register<PanelDeclared>("PanelDeclared");
    auto json = nlohmann::json::parse(kWindow);
    // Added to the parsed copy, so the shared window text stays as the other test needs it.
    json["components"].push_back({{"type", "PanelDeclared"}});
    Scene s;
    GameObject* win = Template::FromJson(json)->Instantiate(s, nullptr);
    std::vector<std::string> got;
    for (auto& p : BoundChildCheck::Tree(*win))
        got.push_back(p.path + ": " + p.message);
    // The first two rows hold and yield nothing; a missing child and a missing component get
    // different messages.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Win_Panel/Frame/txtPrice: child bound by PanelDeclared is missing",
                       "Win_Panel/Frame: child bound by PanelDeclared has no Label component"}));
}
