// The language choice, the text lookup with its composite formatting, and the text seam.
#include <gtest/gtest.h>

#include "boot/SeamWiring.h"
#include "core/LocalSave.h"
#include "core/Send.h"
#include "core/Util.h"
#include "game/GameFixture.h"
#include "refdata/LanguageMgr.h"
#include "refdata/RefLanguage.h"

namespace {

// Listener that counts LangChange deliveries and ignores their payload. It is registered by
// address, so a test has to unregister it before the object leaves scope.
struct LangCounter {
    int changes = 0;
    void OnLang(const Payload&) { ++changes; }
};

// Text element that keeps its string in memory, so what Util writes can be read back without any
// UI. LangKey comes from the base class.
class FakeText : public TextElement {
  public:
    void SetText(const std::string& t) override { text = t; }
    std::string GetText() const override { return text; }
    std::string text;
};

}  // namespace

class LanguageTest : public GameFixture {
  protected:
    // Runs the start-up steps with a fixed device language and returns the language that results.
    // A choice saved beforehand wins over the device value, so save it before calling this.
    int FirstStart(int device) {
        SeamWiring::Instance().Wire();  // the shown texts go through the language seam
        LanguageMgr::Instance().deviceLanguage = [device] { return device; };
        LanguageMgr::Instance().Init();
        return LanguageMgr::Instance().CurLang();
    }
};

TEST_F(LanguageTest, FirstStartTakesTheDeviceLanguageWhenSupported) {
    // Device 6 maps to 40, 9 has no entry of its own and gives 10, and codes outside the list (-1,
    // 42) also give 10.
    struct Case {
        int device, chosen;
    } cases[] = {{6, 40}, {9, 10}, {22, 22}, {41, 41}, {10, 10}, {-1, 10}, {42, 10}};
    for (const auto& c : cases) {
        // A choice stored by one case would win over the next case's device language: with 40
        // still saved, device 9 could not give 10.
        eng::SingletonRegistry::DestroyAll();
        EXPECT_EQ(FirstStart(c.device), c.chosen) << c.device;
        // The default -5 matches no expected code, so a choice that was never stored fails here.
        EXPECT_EQ(LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, -5), c.chosen);
    }
}

TEST_F(LanguageTest, StoredChoiceIsKeptWhateverTheDeviceSays) {
    LocalSave::SetInt(LanguageMgr::CUR_LANGUAGE_KEY, 22);
    EXPECT_EQ(FirstStart(40), 22);
    EXPECT_EQ(LanguageMgr::Instance().GetLangDes(), "日本語");
    eng::SingletonRegistry::DestroyAll();
    LocalSave::SetInt(LanguageMgr::CUR_LANGUAGE_KEY, 99);  // outside the list, still kept
    EXPECT_EQ(FirstStart(10), 99);
    EXPECT_EQ(LanguageMgr::Instance().GetLangDes(), "");
}

TEST_F(LanguageTest, SettingTheLanguageStoresAndAnnouncesIt) {
    LangCounter counter;
    Send::RegisterMsg<&LangCounter::OnLang>(SendType::LangChange, &counter);
    FirstStart(15);
    // Init announces the language too, so the counter, registered before it, already stands at 1
    // before the switch.
    EXPECT_EQ(counter.changes, 1);
    LanguageMgr::Instance().SwitchLanguage(34);
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(LocalSave::GetInt(LanguageMgr::CUR_LANGUAGE_KEY, 0), 34);
    EXPECT_EQ(LanguageMgr::Instance().GetLangDes(), "Español");
    EXPECT_EQ(LanguageMgr::Instance().LanguageDic().size(), 15u);
    EXPECT_EQ(LanguageMgr::Instance().LanguageDic().front().first, 10);
    Send::UnregisterMsg<&LangCounter::OnLang>(SendType::LangChange, &counter);
}

// No table is loaded here, so each key serves as its own text and the results show the formatting
// alone.
TEST_F(LanguageTest, LookupReturnsTheKeyAndFormatsArgumentsUnderEnUs) {
    EXPECT_EQ(RefLanguage::GetValue(""), "");
    EXPECT_EQ(RefLanguage::GetValue("Rank "), "Rank ");
    struct Case {
        const char* format;
        Payload args;
        const char* out;
    } cases[] = {
        {"Get {0} Cash!", {std::string("1.5K")}, "Get 1.5K Cash!"},
        {"{0} and {1} and {0}", {1, 2.5}, "1 and 2.5 and 1"},
        {"{0:N0} / {0:N2} / {0:F1}", {1234567.891}, "1,234,568 / 1,234,567.89 / 1234567.9"},
        {"{0:#%} {1:0.#%} {2:0.#%}", {0.25f, 0.125, 0.05}, "25% 12.5% 5%"},
        {"{0:P1}", {0.1234}, "12.3%"},
        {"[{0,5}] [{0,-5}]", {42}, "[   42] [42   ]"},
        {"{{literal}} {0}", {true}, "{literal} True"},
        {"{0:D3} {1}", {7, int64_t{9000000000}}, "007 9000000000"},
        {"big {0}", {1e20}, "big 1E+20"},
        {"{0} {1} {2}",
         {1e15, 1234567890123456.0, 999999999999999.0},
         "1E+15 1.234567890123456E+15 999999999999999"},
        {"missing {1}", {1}, "missing {1}"},
    };
    // N0 rounds 1234567.891 up to 1,234,568; {0,5} pads on the left and {0,-5} on the right.
    // Doubles turn to exponent form from 1e15, while 999999999999999 stays plain.
    for (const auto& c : cases)
        EXPECT_EQ(RefLanguage::GetValueParam(c.format, c.args), c.out);
    EXPECT_TRUE(log.Has("Format: no argument for {1} in \"missing {1}\""));
}

TEST_F(LanguageTest, UtilTextGoesThroughTheLookupAndRemembersItsKey) {
    FirstStart(10);
    FakeText t;
    Util::SetTextFormat(&t, "Research needs to be completed: {0}", {std::string("Vault II")});
    EXPECT_EQ(t.text, "Research needs to be completed: Vault II");
    // The remembered key is the format with its {0}, not the finished text.
    EXPECT_EQ(t.LangKey(), "Research needs to be completed: {0}");
    Util::SetText(&t, "");
    EXPECT_EQ(t.text, "");
}
