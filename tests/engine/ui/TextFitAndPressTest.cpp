#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;
using namespace eng::ui;

// A text too long for its rect shrinks until it fits, but never below its smallest size; one
// that fits keeps its size.
TEST_F(UiFixture, BestFitShrinksATextToItsRectDownToTheMinimum) {
    GameObject* go = scene().CreateObject("label", Panel("NormalPanel"));
    go->AddComponent<RectTransform>()->sizeDelta = {300, 60};
    auto* t = go->AddComponent<Text>();
    t->fontSize = 48;
    t->wrap = false;
    t->bestFit = true;
    t->minFontSize = 20;
    auto frame = [&] {
        ui->Layout();
        ui->BuildDrawData();
    };
    t->SetText("OK");
    frame();
    EXPECT_FLOAT_EQ(t->fitScale(), 1.0f);
    t->SetText("Forschungslaboratorium");  // far wider than 300 at 48
    frame();
    EXPECT_LT(t->fitScale(), 1.0f);
    EXPECT_GE(t->fitScale() * t->fontSize, 20.0f - 1e-3f);
    EXPECT_LE(t->PreferredSize().x * t->fitScale(), 300.0f * 1.02f);
    t->SetText(std::string(200, 'W'));  // cannot fit: stops at the minimum
    frame();
    EXPECT_NEAR(t->fitScale() * t->fontSize, 20.0f, 1e-3f);
}

// A pressed button's face sinks by its offset and comes back on release.
TEST_F(UiFixture, PressedFaceSinksAndComesBack) {
    GameObject* btnGo = scene().CreateObject("btn", Panel("NormalPanel"));
    btnGo->AddComponent<RectTransform>()->sizeDelta = {300, 120};
    auto* btn = btnGo->AddComponent<Button>();
    btn->targetGraphicPath = "face";
    btn->pressedOffset = {0, -4};
    GameObject* face = scene().CreateObject("face", btnGo);
    face->AddComponent<RectTransform>()->SetStretch();
    face->AddComponent<Image>();
    Frames(1);
    input->PointerDown(0, Screen({0, 0}));
    Frames(1);
    EXPECT_TRUE(btn->isPressed());
    EXPECT_FLOAT_EQ(face->localPosition().y, -4.0f);
    input->PointerUp(0, glm::vec2(Screen({0, 0})));
    Frames(2);
    EXPECT_FLOAT_EQ(face->localPosition().y, 0.0f);
    // A disabled button does not sink.
    btn->interactable = false;
    input->PointerDown(0, Screen({0, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(face->localPosition().y, 0.0f);
    input->PointerUp(0, glm::vec2(Screen({0, 0})));
    Frames(1);
}

// A text typed out letter by letter fits once, on its whole: every prefix shows at the size the
// whole text needs.
TEST_F(UiFixture, BestFitOnTheWholeTextKeepsATypedTextAtOneSize) {
    GameObject* go = scene().CreateObject("dialog", Panel("NormalPanel"));
    go->AddComponent<RectTransform>()->sizeDelta = {300, 120};
    auto* t = go->AddComponent<Text>();
    t->fontSize = 44;
    t->bestFit = true;
    t->minFontSize = 10;
    const std::string whole = "Toll! Jetzt braucht das Paar einen Ort für die Fotos im Studio.";
    auto frame = [&] {
        ui->Layout();
        ui->BuildDrawData();
    };
    t->SetText(whole);
    frame();
    const float wholeScale = t->fitScale();
    ASSERT_LT(wholeScale, 1.0f);
    t->fitText = whole;
    for (size_t n : {size_t{1}, size_t{12}, size_t{30}, whole.size()}) {
        t->SetText(whole.substr(0, n));
        frame();
        EXPECT_FLOAT_EQ(t->fitScale(), wholeScale) << n;
    }
    t->fitText.clear();  // without it a short text keeps its own size
    t->SetText("Toll!");
    frame();
    EXPECT_FLOAT_EQ(t->fitScale(), 1.0f);
}
