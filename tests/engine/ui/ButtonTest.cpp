/*
 * Feeds scripted pointer input to a loaded test window and counts how often the button's listeners
 * run. A table of cases shares one body, which sets up the button, plays the script and compares
 * the count; each case becomes a test of its own. Separate tests cover a group that disables its
 * buttons and a listener that destroys the window it belongs to. Input and effects need frames to
 * pass, so each script is followed by a run of frames before anything is checked.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;
using namespace eng::ui;

namespace {
// The flags come last and default to false, so most cases can leave them out.
struct ClickCase {
    const char* name;
    const char* script;  // "B" stands for the button's path
    int clicks;
    bool disabled = false;
    bool coveredByModal = false;
};

// Replaces each capital B, searching from the start every time. The path must not contain a
// capital B itself, or the loop would never end; scripts can't use that letter for anything else.
std::string Expand(std::string s, const std::string& path) {
    for (size_t at; (at = s.find('B')) != std::string::npos;)
        s.replace(at, 1, "@" + path);
    return s;
}
}  // namespace

class ButtonClick : public UiFixture, public ::testing::WithParamInterface<ClickCase> {};

// The button sits at canvas (0, -450), screen (540, 510), 300 x 120.
TEST_P(ButtonClick, ClicksOnlyOnAReleaseOverItWithoutDragging) {
    const ClickCase& c = GetParam();
    GameObject* win = LoadWindow("Win_Test.json");
    ASSERT_NE(win, nullptr);
    auto* btn = win->Find("Panel/btnOK")->GetComponent<Button>();
    ASSERT_NE(btn, nullptr);
    int clicks = 0;
    btn->AddListener([&] { ++clicks; });
    if (c.disabled) btn->interactable = false;
    if (c.coveredByModal) {
        // Lies in another panel than the window and is stretched over its whole parent, so it
        // takes the tap in the button's place.
        GameObject* cover = scene().CreateObject("cover", Panel("ModalPanel"));
        cover->AddComponent<RectTransform>()->SetStretch();
        cover->AddComponent<Image>()->color = {0, 0, 0, 0};  // invisible, still catches
    }
    ASSERT_TRUE(input->LoadScript(Expand(c.script, "UIRoot/NormalPanel/Win_Test/Panel/btnOK")));
    // Must be long enough for the slowest script, whose last command comes at 0.5 s.
    Frames(90);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // Holds for the cases without a click too: a release must clear the pressed state wherever it
    // happens.
    EXPECT_FALSE(btn->isPressed());
}

// Around (540, 510) the button spans x 390 to 690 and y 450 to 570. The wobble moves 5 and 2 and
// still clicks, while the drag from 450 to 630 stays inside and does not. Going out to y = 600 and
// back also loses the click, so returning does not undo a drag.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClick,
    ::testing::Values(
        ClickCase{"tap", "0.05 tap B", 1},
        ClickCase{"hold, then release", "0.05 press B\n0.5 release", 1},
        ClickCase{"wobble below the threshold",
                  "0.05 press 540 510\n0.1 move 545 512\n0.2 release 545 512", 1},
        ClickCase{"drag away and back",
                  "0.05 press 540 510\n0.1 move 540 600\n0.2 move 540 510\n0.3 release 540 510", 0},
        ClickCase{"drag within the button", "0.05 drag 450 510 630 510 0.2", 0},
        ClickCase{"pressed elsewhere, released on it", "0.05 press 900 1800\n0.1 release B", 0},
        ClickCase{"two taps", "0.05 tap B\n0.3 tap B", 2},
        ClickCase{"not interactable", "0.05 tap B", 0, true},
        ClickCase{"covered by a modal catcher", "0.05 tap B", 0, false, true}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so "two taps" becomes two_taps.
        // Case names that differ just in punctuation would collide.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(UiFixture, FadeGroupThatIsNotInteractableDisablesButtonsAndShowsDisabledLook) {
    GameObject* win = LoadWindow("Win_Test.json");
    auto* btn = win->Find("Panel/btnOK")->GetComponent<Button>();
    auto* img = win->Find("Panel/btnOK")->GetComponent<Image>();
    // Set on the group above the button; the button's own flag is left alone, so turning the group
    // back on is enough to revive it.
    win->GetComponent<CanvasGroup>()->interactable = false;
    int clicks = 0;
    btn->AddListener([&] { ++clicks; });
    input->LoadScript("0.02 tap 540 510");
    Frames(10);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(img->tint(), btn->disabledColor);
    win->GetComponent<CanvasGroup>()->interactable = true;
    // Pressed without a release, so the button is still held when its state and tint are read.
    input->LoadScript("0.02 press 540 510");
    Frames(3);
    EXPECT_TRUE(btn->isPressed());
    EXPECT_EQ(img->tint(), btn->pressedColor);
}

TEST_F(UiFixture, ListenerThatClosesTheWindowDuringTheClickIsSafe) {
    GameObject* win = LoadWindow("Win_Test.json");
    auto* btn = win->Find("Panel/btnOK")->GetComponent<Button>();
    int clicks = 0;
    btn->AddListener([&] {
        ++clicks;
        // Destroys the button in the middle of its own click. Objects are freed later, at the
        // flush, so the click can still finish.
        scene().Destroy(win);
    });
    btn->AddListener([&] { ++clicks; });  // still runs: listeners run from a copy
    input->LoadScript("0.02 tap 540 510");
    Frames(10);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Panel("NormalPanel")->childCount(), 0u);
}
