/*
 * Pins one piece of window layout and one of touch input. SafeAdapt takes the API level from the
 * system string and the device class from the aspect, and shifts its element when the two combine
 * in a certain way; the raycaster picks the graphic that answers for a point on its canvas. The
 * window tests build small scene objects by hand for this.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/OVGraphicRaycaster.h"
#include "ui/SafeAdapt.h"

TEST(SafeAdapt, TallOldPhonesMoveTheElementOthersStayAsLaidOut) {
    // The number after "API-" counts, not the Android release before it; a string without one
    // gives -1.
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("Android OS 8.1.0 / API-27 (OPM1)"), 27);
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("Android OS 10 / API-29 (QP1A)"), 29);
    EXPECT_EQ(SafeAdapt::ParseSdkVersion("iOS 16"), -1);
    // The aspect is width over height: 0.75 is an Ipad, 0.5625 a Phone and about 0.46 a PhoneX.
    EXPECT_EQ(SafeAdapt::DeviceFor(1536.0f / 2048), SafeAdapt::Device::Ipad);
    EXPECT_EQ(SafeAdapt::DeviceFor(1080.0f / 1920), SafeAdapt::Device::Phone);
    EXPECT_EQ(SafeAdapt::DeviceFor(1080.0f / 2340), SafeAdapt::Device::PhoneX);
}

TEST_F(WindowFixture, SafeAdaptMovesByAdaptMoveYOnlyWhereItShould) {
    struct Case {
        const char* os;
        float aspect;
        float y;
    };
    // The first case is both narrow and on API 27, and moves. Raising the API level to 29 or
    // widening the aspect to 0.5625 is each enough to keep y at 0.
    for (const Case& c : {Case{"Android OS 8.1.0 / API-27 (x)", 1080.0f / 2340, -88.0f},
                          Case{"Android OS 10 / API-29 (x)", 1080.0f / 2340, 0.0f},
                          Case{"Android OS 8.1.0 / API-27 (x)", 1080.0f / 1920, 0.0f}}) {
        eng::GameObject* go = eng::Engine::Get().GetScene().CreateObject("bar");
        go->AddComponent<eng::ui::RectTransform>();
        auto* s = go->AddComponent<SafeAdapt>();
        go->GetComponent<eng::ui::RectTransform>()->SetAnchoredPosition({0, 0});
        // -1 is also what ParseSdkVersion gives when it finds nothing, so Adapt starts each case
        // without a known version.
        s->_sdkVersion = -1;
        s->Adapt(c.os, c.aspect);
        EXPECT_FLOAT_EQ(go->GetComponent<eng::ui::RectTransform>()->anchoredPosition().y, c.y)
            << c.os << " " << c.aspect;
    }
    eng::GameObject* bare = eng::Engine::Get().GetScene().CreateObject("bare");
    // With no RectTransform there is nothing to move, and the call must end in a log line rather
    // than a crash.
    bare->AddComponent<SafeAdapt>()->Adapt("Android OS 8 / API-26 (x)", 0.4f);
    EXPECT_TRUE(log.Has("RectTransfrom is null!"));
}

// On one canvas only the topmost graphic under the point answers; a mirrored one (showing its
// back) and one that takes no touches are looked through.
TEST_F(WindowFixture, RaycasterReportsOnlyTheTopmostFacingGraphic) {
    UIRootTwoD& root = UIRootTwoD::Instance();
    auto box = [&](const char* name, glm::vec2 size) {
        eng::GameObject* go = eng::Engine::Get().GetScene().CreateObject(name, root.normalCanvas);
        go->AddComponent<eng::ui::RectTransform>()->sizeDelta = size;
        go->AddComponent<eng::ui::Image>();
        return go;
    };
    eng::GameObject* under = box("under", {400, 400});
    eng::GameObject* over = box("over", {200, 200});
    auto* ray = root.normalCanvas->GetComponent<OVGraphicRaycaster>();
    ASSERT_TRUE(ray);
    ui->Layout();
    // Both boxes cover this point, so the answer depends on which one lies on top and may be hit.
    const glm::vec2 centre{540, 960};
    EXPECT_EQ(ray->Raycast(centre)->gameObject, over);
    EXPECT_EQ(ray->TargetCamera, root.UICamera);
    over->SetLocalScale({-1, 1, 1});
    ui->Layout();
    EXPECT_EQ(ray->Raycast(centre)->gameObject, under);
    over->SetLocalScale({1, 1, 1});
    over->GetComponent<eng::ui::Image>()->raycastTarget = false;
    EXPECT_EQ(ray->Raycast(centre)->gameObject, under);
    // Another canvas answers for itself.
    EXPECT_FALSE(root.tipCanvas->GetComponent<OVGraphicRaycaster>()->Raycast(centre));
}
