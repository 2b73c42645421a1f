#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "ui/ButtonState.h"

namespace {

class ButtonStateTest : public GameFixture {};

glm::vec4 Mint() {
    return {76 / 255.0f, 195 / 255.0f, 138 / 255.0f, 1.0f};
}

TEST_F(ButtonStateTest, AnUnavailableButtonIsGreyedAndComesBackWhenAvailable) {
    eng::Scene& scene = eng::Engine::Get().GetScene();
    eng::GameObject* btn = scene.CreateObject("btnBuy");
    btn->AddComponent<eng::ui::RectTransform>();
    auto* button = btn->AddComponent<eng::ui::Button>();
    button->targetGraphicPath = "face";
    eng::GameObject* face = scene.CreateObject("face", btn);
    face->AddComponent<eng::ui::RectTransform>();
    auto* faceImg = face->AddComponent<eng::ui::Image>();
    faceImg->color = Mint();
    eng::GameObject* edge = scene.CreateObject("edge", btn);
    edge->AddComponent<eng::ui::RectTransform>();
    auto* edgeImg = edge->AddComponent<eng::ui::Image>();
    edgeImg->color = {46 / 255.0f, 148 / 255.0f, 102 / 255.0f, 1.0f};
    eng::GameObject* label = scene.CreateObject("txtCost", btn);
    label->AddComponent<eng::ui::RectTransform>();
    auto* text = label->AddComponent<eng::ui::Text>();

    ButtonState::Show(btn, false);
    button->ApplyLook();
    const glm::vec4 grey = ButtonState::Desaturate(Mint(), ButtonState::kSaturation);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(faceImg->FinalColor(1.0f)[i], grey[i], 1e-4f) << i;
    // 40 %: the face keeps a little of its green, much less than before.
    EXPECT_LT(grey.y - grey.x, 0.45f * (Mint().y - Mint().x));
    EXPECT_GT(grey.y, grey.x);
    const glm::vec4 edgeGrey = ButtonState::Desaturate(edgeImg->color, ButtonState::kSaturation);
    EXPECT_NEAR(edgeImg->FinalColor(1.0f).x, edgeGrey.x, 1e-4f);
    EXPECT_NEAR(text->FinalColor(1.0f).w, ButtonState::kTextAlpha, 1e-4f);
    EXPECT_TRUE(button->IsInteractable()) << "still pressable, so the press can say why";

    ButtonState::Show(btn, true);
    button->ApplyLook();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(faceImg->FinalColor(1.0f)[i], Mint()[i], 1e-4f);
        EXPECT_NEAR(edgeImg->FinalColor(1.0f)[i], edgeImg->color[i], 1e-4f);
    }
    EXPECT_NEAR(text->FinalColor(1.0f).w, 1.0f, 1e-4f);
}

}  // namespace
