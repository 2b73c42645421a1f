/*
 * Checks touch queries and rect placement against values worked out by hand. Each test builds a
 * small object tree under the fixture's panels, runs Layout, then compares hits or corners with
 * the expected ones. Queries answer from the last layout, so edits to the tree need another Layout
 * before they count. Points are mostly canvas units turned into pixels by Screen, which holds at
 * scale 1 only; where the scale changes, the test gives pixels directly.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

using namespace eng;
using namespace eng::ui;

namespace {
// The expected hits take pos as the box's centre in its parent, so size reaches half its length to
// each side. The Image is what a raycast can hit.
GameObject* Box(Scene& s, const char* name, GameObject* parent, glm::vec2 pos, glm::vec2 size) {
    GameObject* go = s.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    go->AddComponent<Image>();
    return go;
}
}  // namespace

TEST_F(UiFixture, OnlyTheTopmostGraphicOfEachCanvasIsReported) {
    GameObject* normal = Panel("NormalPanel");
    GameObject* back = Box(scene(), "back", normal, {0, 0}, {400, 400});
    // Spans x -100..300 while back spans -200..200, so x 150 lies in both and x -150 in back
    // alone.
    GameObject* front = Box(scene(), "front", normal, {100, 0}, {400, 400});
    GameObject* child = Box(scene(), "child", back, {0, 0}, {50, 50});  // under front

    ui->Layout();

    auto hit = ui->Raycast(Screen({150, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, front);  // the later sibling is drawn on top
    // Two graphics lie under this point, yet the canvas gives one result.
    EXPECT_EQ(ui->RaycastAll(Screen({150, 0})).size(), 1u);
    hit = ui->Raycast(Screen({-150, 0}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, back);
    // The child is drawn after its parent but before the parent's later sibling.
    hit = ui->Raycast(Screen({0, 0}));
    EXPECT_EQ(hit->gameObject, front);
    // Queries read the frame's layout: changes count from the next one.
    front->SetActive(false);
    // The inactive front is still reported because no Layout has run since it was switched off.
    EXPECT_EQ(ui->Raycast(Screen({0, 0}))->gameObject, front);
    ui->Layout();
    EXPECT_EQ(ui->Raycast(Screen({0, 0}))->gameObject, child);
    front->SetActive(true);
    ui->Layout();

    // Graphics that do not take touches are looked through.
    front->GetComponent<Image>()->raycastTarget = false;
    // No Layout comes between the change and this query: raycastTarget counts at once.
    EXPECT_EQ(ui->Raycast(Screen({150, 0}))->gameObject, back);
    front->GetComponent<Image>()->raycastTarget = true;
    auto* group = front->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    ui->Layout();
    EXPECT_EQ(ui->Raycast(Screen({150, 0}))->gameObject, back);
    // Takes effect with the Layout that follows the tip's creation, so front can be hit again
    // below.
    group->blocksRaycasts = true;

    // A higher canvas wins; each canvas still reports one hit.
    GameObject* tip = Box(scene(), "tip", Panel("TipsPanel"), {150, 0}, {20, 20});
    ui->Layout();
    auto all = ui->RaycastAll(Screen({150, 0}));
    // Results run from the highest canvas down: tip first, then front. Back is under the point too
    // but shares front's canvas.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject, tip);
    EXPECT_EQ(all[1].gameObject, front);
    EXPECT_TRUE(ui->IsPointerOverLayer(Screen({150, 0}), tip->layer()));

    // Nothing there: not over the UI.
    EXPECT_FALSE(ui->Raycast(Screen({500, 900})));
    // IsPointerOverUI takes no point; it goes by the hover position held in the input system.
    input->SetHoverPosition(Screen({500, 900}));
    EXPECT_FALSE(ui->IsPointerOverUI());
    input->SetHoverPosition(Screen({150, 0}));
    EXPECT_TRUE(ui->IsPointerOverUI());
}

TEST_F(UiFixture, MaskedAndRotatedElementsAreHitWhereTheyAreDrawn) {
    GameObject* normal = Panel("NormalPanel");
    GameObject* view = Box(scene(), "view", normal, {0, 0}, {200, 200});
    view->AddComponent<RectMask>();
    // The row spans y 50..250 and the view ends at y 100, so only 50..100 can be hit: 80 lands,
    // 200 is inside the row but clipped.
    GameObject* inside = Box(scene(), "row", view, {0, 150}, {100, 200});  // half outside
    ui->Layout();
    EXPECT_EQ(ui->Raycast(Screen({0, 80}))->gameObject, inside);
    EXPECT_FALSE(ui->Raycast(Screen({0, 200})));  // clipped away by the mask

    GameObject* bar = Box(scene(), "bar", normal, {0, -500}, {400, 20});
    // The turned bar covers x -10..10 and y -700..-300. The first point below would hit only the
    // unturned bar, the second only the turned one.
    bar->SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    ui->Layout();
    EXPECT_FALSE(ui->Raycast(Screen({150, -500})));
    EXPECT_EQ(ui->Raycast(Screen({0, -350}))->gameObject, bar);
}

TEST_F(UiFixture, LayoutPlacesRectsByAnchorsPivotAndScaler) {
    GameObject* normal = Panel("NormalPanel");
    GameObject* topRight = scene().CreateObject("tr", normal);
    auto* rt = topRight->AddComponent<RectTransform>();
    // Anchor and pivot are both top-right corners, so the offset runs from the canvas corner (540,
    // 960) and puts the pivot at (530, 940).
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->sizeDelta = {100, 50};
    rt->SetAnchoredPosition({-10, -20});
    GameObject* stretched = scene().CreateObject("st", topRight);
    auto* st = stretched->AddComponent<RectTransform>();
    // The parent spans (430, 890) to (530, 940). Insets of 5 at both sides, 10 at the bottom and 0
    // at the top leave (435, 900) to (525, 940).
    st->SetStretch(5, 5, 10, 0);
    ui->Layout();
    glm::vec2 c[4];
    rt->GetCanvasCorners(c);
    EXPECT_EQ(c[2], glm::vec2(540 - 10, 960 - 20));  // top-right corner
    EXPECT_EQ(c[0], glm::vec2(540 - 110, 960 - 70));
    st->GetCanvasCorners(c);
    EXPECT_EQ(c[0], glm::vec2(540 - 105, 960 - 60));
    EXPECT_EQ(c[2], glm::vec2(540 - 15, 960 - 20));

    glm::vec2 local;
    // Pixel (1070, 1900) is canvas point (530, 940), and local coordinates count from the pivot.
    ASSERT_TRUE(ui->ScreenPointToLocal(*rt, {1080 - 10, 1920 - 20}, local));
    EXPECT_EQ(local, glm::vec2(0, 0));  // the pivot
    EXPECT_EQ(ui->LocalToScreen(*rt, {-100, -50}), glm::vec2(1080 - 110, 1920 - 70));

    // Half the reference size: scale 0.5 when matching width; canvas stays 1080 wide.
    input->SetScreenSize({540, 960});
    ui->Layout();
    EXPECT_FLOAT_EQ(normal->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    EXPECT_EQ(ui->LocalToScreen(*rt, {0, 0}), glm::vec2(540 - 5, 960 - 10));
    // A wider screen matched on height.
    auto* scaler = normal->GetComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1.0f;
    // Height gives 960 / 1920 = 0.5; matching width would give about 1.85.
    input->SetScreenSize({2000, 960});
    ui->Layout();
    EXPECT_FLOAT_EQ(normal->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    scaler->matchWidthOrHeight = 0.5f;
    input->SetScreenSize({1080 * 4, 1920});
    EXPECT_FLOAT_EQ(scaler->ScaleFor({1080 * 4, 1920}), 2.0f);  // geometric mean of 4 and 1
}

TEST_F(UiFixture, TemplatesInstantiateAndCloneWithTheirSettings) {
    GameObject* win = LoadWindow("Win_Test.json");
    ASSERT_NE(win, nullptr);
    // The same object is found by its full scene path and from the window, so the instance hangs
    // under NormalPanel with its name kept.
    EXPECT_EQ(scene().Find("UIRoot/NormalPanel/Win_Test/Panel/btnOK/Text"),
              win->Find("Panel/btnOK/Text"));
    GameObject* copy = win->CloneUnder(Panel("ModalPanel"));
    ui->Layout();
    auto* img = copy->Find("Panel")->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FLOAT_EQ(img->cornerRadius, 24.0f);
    glm::vec2 c[4];
    copy->Find("Panel/btnOK")->GetComponent<RectTransform>()->GetCanvasCorners(c);
    // Bottom-left corner of the button, whose centre is canvas (0, -450). That is pixel (540,
    // 510), the point touched below.
    EXPECT_EQ(c[0], glm::vec2(-150, -450 - 60));
    // The copy on the higher canvas now takes the touch (its label lies on top).
    EXPECT_TRUE(ui->Raycast({540, 510})->gameObject->IsChildOf(copy->Find("Panel/btnOK")));
}
