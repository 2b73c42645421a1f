// The language marker: a language change redoes every marked text, the template's own and the
// ones the program set, with their arguments; a copied row keeps its key.
#include <gtest/gtest.h>

#include "boot/GameComponents.h"
#include "boot/SeamWiring.h"
#include "core/Util.h"
#include "engine/host/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "refdata/D2TableMgr.h"
#include "refdata/LanguageMgr.h"
#include "refdata/RefLanguage.h"
#include "ui/LangProxy.h"

class LangProxyTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        eng::RegisterEngineComponents();  // copies go through the registered types
        RegisterGameComponents();
        SeamWiring::Instance().Wire();
        const TableInfo t =
            D2TableMgr::LoadTableByText("language",
                                        "title\nKey\tde\tth\n"
                                        "Missions\tAufgaben\tภารกิจ\n"
                                        "Collect\tAbholen\tรับ\n"
                                        "Get {0} Cash!\t{0} Geld erhalten!\tได้รับเงิน {0}!\n",
                                        2, 3);
        D2TableMgr::LoadByTable<RefLanguage>(RefLanguage::cacheMap(), t);
        LanguageMgr::Instance().deviceLanguage = [] { return 10; };
        LanguageMgr::Instance().Init();
    }
    eng::ui::Text* Label(const std::string& name, const std::string& text) {
        eng::GameObject* go = eng::Engine::Get().GetScene().CreateObject(name);
        auto* t = go->AddComponent<eng::ui::Text>();
        t->SetText(text);
        return t;
    }
};

TEST_F(LangProxyTest, ALanguageChangeRedoesTemplateAndProgramTexts) {
    // A template marker: the element's own text is the key.
    eng::ui::Text* title = Label("txtTitle", "Missions");
    title->gameObject()->AddComponent<LangProxy>();
    // Texts the program set, one with an argument.
    eng::ui::Text* button = Label("txt", "");
    Util::SetText(LangProxy::Of(button), "Collect");
    eng::ui::Text* tip = Label("tip", "");
    Util::SetTextFormat(LangProxy::Of(tip), "Get {0} Cash!", {std::string("1.5K")});
    // A number set past the lookup stays.
    eng::ui::Text* amount = Label("amount", "");
    LangProxy::Of(amount)->SetRaw("12.5K");
    EXPECT_EQ(title->text(), "Missions");
    EXPECT_EQ(tip->text(), "Get 1.5K Cash!");

    LanguageMgr::Instance().SwitchLanguage(15);
    EXPECT_EQ(title->text(), "Aufgaben");
    EXPECT_EQ(button->text(), "Abholen");
    EXPECT_EQ(tip->text(), "1.5K Geld erhalten!");
    EXPECT_EQ(amount->text(), "12.5K");

    LanguageMgr::Instance().SwitchLanguage(36);
    EXPECT_EQ(title->text(), "ภารกิจ");
    EXPECT_EQ(tip->text(), "ได้รับเงิน 1.5K!");
    LanguageMgr::Instance().SwitchLanguage(10);
    EXPECT_EQ(button->text(), "Collect");
    EXPECT_EQ(tip->text(), "Get 1.5K Cash!");
    // Marking a text the program sets next does not look its stand-in text up.
    EXPECT_FALSE(log.Contains("no row for"));
}

TEST_F(LangProxyTest, ACopiedRowKeepsItsKeyNotTheTranslationItShows) {
    LanguageMgr::Instance().SwitchLanguage(15);
    eng::ui::Text* row = Label("Row0", "Collect");
    row->gameObject()->AddComponent<LangProxy>();
    ASSERT_EQ(row->text(), "Abholen");
    eng::ui::Text* set = Label("Row0b", "");
    Util::SetTextFormat(LangProxy::Of(set), "Get {0} Cash!", {std::string("9")});

    eng::GameObject* copy = row->gameObject()->CloneUnder(nullptr);
    eng::GameObject* copySet = set->gameObject()->CloneUnder(nullptr);
    ASSERT_NE(copy->GetComponent<eng::ui::Text>(), nullptr);
    ASSERT_NE(copySet->GetComponent<eng::ui::Text>(), nullptr);
    LanguageMgr::Instance().SwitchLanguage(10);
    EXPECT_EQ(copy->GetComponent<eng::ui::Text>()->text(), "Collect");
    EXPECT_EQ(copySet->GetComponent<eng::ui::Text>()->text(), "Get 9 Cash!");
    EXPECT_FALSE(log.Contains("no row for \"Abholen\""));
}
