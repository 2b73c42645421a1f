// The language table: its lookup with the English fallback, translated placeholders, the
// table's faults, the language names and what the table checker lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "game/GameFixture.h"
#include "refdata/LanguageColumns.h"
#include "refdata/LanguageMgr.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefLanguage.h"

namespace {
constexpr int kEn = 10, kDe = 15, kKo = 23, kJa = 22, kTh = 36;
}

class LanguageTableTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("bs_lang_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "refdata");
        LocalAssetMgr::Instance().SetRoot(dir.string());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        GameFixture::TearDown();
    }
    // Writes refdata/language.txt (lines joined with LF) and loads it as the boot does.
    void Load(const std::vector<std::string>& lines) {
        std::ofstream out(dir / "refdata" / "language.txt", std::ios::binary);
        out << "language table under test\n";
        for (const auto& l : lines)
            out << l << "\n";
        out.close();
        RefDataMgr::Instance().LoadLanguage();
    }
    std::filesystem::path dir;
};

TEST_F(LanguageTableTest, LookupAnswersInTheCurrentLanguageAndFallsBackToEnglish) {
    Load({"Key\ten\tde\tko\tja", "Shop\t\tShop\t상점\tショップ",
          "Collect\t\tAbholen\t\t受け取る",            // no Korean text
          "MakeUpRoom\tMakeup Room\tSchminkraum\t\t",  // a better English wording
          "Rank\t\tRang\t등급\tランク", "Two lines\t\tZwei\\nZeilen\t\t",
          "Line\\nbreak\t\tZeilen\\numbruch\t\t"});
    struct Case {
        int lang;
        const char* key;
        const char* shown;
    } cases[] = {
        {kDe, "Collect", "Abholen"},
        {kKo, "Collect", "Collect"},  // missing cell: English
        {kJa, "Collect", "受け取る"},
        {kTh, "Collect", "Collect"},                    // no Thai column at all: English
        {kDe, "Not in the table", "Not in the table"},  // missing row: the key
        {kEn, "Collect", "Collect"},
        {kEn, "MakeUpRoom", "Makeup Room"},
        {kKo, "MakeUpRoom", "Makeup Room"},  // the fallback is the English column
        {kDe, "Rank ", "Rang "},             // the table trims; the blank stays
        {kDe, "  Rank", "  Rang"},
        {kDe, "Two lines", "Zwei\nZeilen"},
        {kDe, "Line\nbreak", "Zeilen\numbruch"},  // a key with a line break
        {99, "Collect", "Collect"},               // a stored code outside the list
        {kDe, "", ""},
    };
    for (const auto& c : cases) {
        RefLanguage::SetCurLang(c.lang);
        EXPECT_EQ(RefLanguage::GetValue(c.key), c.shown) << c.lang << " " << c.key;
    }
    // A missing row is reported once however often it is shown; a missing cell at info level.
    RefLanguage::SetCurLang(kDe);
    RefLanguage::GetValue("Not in the table");
    EXPECT_EQ(log.Count("language table: no row for \"Not in the table\"; it shows as it is"), 1);
    EXPECT_TRUE(log.Has("language table: \"Collect\" has no ko text; it shows in English"));
    // The columns the table lacks are named once, at load.
    EXPECT_TRUE(log.Has("language table: no column \"th\"; Thai shows in English"));
    EXPECT_TRUE(
        log.Has("language table: no column \"zh-Hans\"; Chinese (simplified) shows in "
                "English"));
    EXPECT_FALSE(log.Contains("no column \"ko\""));
    EXPECT_TRUE(log.Has("LoadTable:<language> end !!! cnt:6"));
}

TEST_F(LanguageTableTest, TranslatedTextsKeepTheirPlaceholdersOrShowInEnglish) {
    Load({"Key\tde\tru", "Get {0} Cash!\t{0} Geld erhalten!\tПолучено {0} денег!",
          "{0} earns {1} more\t{0} verdient {1} mehr\t{1} больше: {0}",  // order may change
          "Level {0}\tStufe {1}\tУровень {0",  // a wrong index, an unclosed brace
          "Build a new {0}\tNeu bauen: <color=#00FF00>{0}\tПостроить: {0}",  // a tag the key lacks
          "<b>Bold</b> {0}\t<b>Fett</b> {0}\t{0} <b>жирный</b>"});
    RefLanguage::SetCurLang(kDe);
    EXPECT_EQ(RefLanguage::GetValueParam("Get {0} Cash!", {std::string("1.5K")}),
              "1.5K Geld erhalten!");
    EXPECT_EQ(RefLanguage::GetValueParam("{0} earns {1} more", {std::string("Reception"), 25}),
              "Reception verdient 25 mehr");
    EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", {7}), "Level 7");
    EXPECT_EQ(RefLanguage::GetValueParam("Build a new {0}", {std::string("Vault")}),
              "Build a new Vault");
    EXPECT_EQ(RefLanguage::GetValueParam("<b>Bold</b> {0}", {1}), "<b>Fett</b> 1");
    RefLanguage::SetCurLang(30);
    EXPECT_EQ(RefLanguage::GetValueParam("{0} earns {1} more", {std::string("A"), 2}),
              "2 больше: A");
    EXPECT_EQ(RefLanguage::GetValueParam("Level {0}", {7}), "Level 7");
    EXPECT_EQ(RefLanguage::GetValueParam("<b>Bold</b> {0}", {1}), "1 <b>жирный</b>");
    // Each refused cell is logged with its line, column and reason, and kept for the checker.
    EXPECT_TRUE(
        log.Has("language table line 5 column de: placeholders {1} where the key has "
                "{0}; \"Level {0}\" shows in English"));
    EXPECT_TRUE(
        log.Has("language table line 5 column ru: the text has an unclosed '{'; "
                "\"Level {0}\" shows in English"));
    EXPECT_TRUE(
        log.Has("language table line 6 column de: tags <color=#00FF00> where the key "
                "has none; \"Build a new {0}\" shows in English"));
    EXPECT_EQ(RefLanguage::Problems().size(), 3u + 12u);  // and the twelve missing columns
}

TEST_F(LanguageTableTest, AMalformedOrMissingTableLeavesEveryTextInEnglish) {
    // No key column: one line says so, nothing loads, nothing breaks.
    Load({"Word\tde", "Shop\tLaden", "Collect\tAbholen"});
    EXPECT_TRUE(
        log.Has("language table: no \"Key\" column on line 2; every text shows in English"));
    EXPECT_EQ(log.Count("language table: no \"Key\" column on line 2; every text shows in "
                        "English"),
              1);
    EXPECT_TRUE(RefLanguage::cacheMap().empty());
    RefLanguage::SetCurLang(kDe);
    EXPECT_EQ(RefLanguage::GetValue("Collect"), "Collect");
    EXPECT_EQ(RefDataMgr::Instance().Pendings(), 0);

    // Rows without a key, a repeated key and a short row: each logged, the rest loads.
    RefDataMgr::Instance().ClearAll();
    Load({"Key\tde", "\tLeer", "Shop\tLaden", "Shop\tGeschäft", "Collect"});
    EXPECT_TRUE(log.Contains("a row without a key is left out"));
    EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: Shop"));
    EXPECT_EQ(RefLanguage::GetValue("Shop"), "Laden");
    EXPECT_EQ(RefLanguage::GetValue("Collect"), "Collect");

    // No file at all: the keys are the texts.
    RefDataMgr::Instance().ClearAll();
    std::filesystem::remove(dir / "refdata" / "language.txt");
    RefDataMgr::Instance().LoadLanguage();
    EXPECT_TRUE(log.Has("Failed Load_RefData from refdata/language"));
    EXPECT_EQ(RefLanguage::GetValue("Shop"), "Shop");
    EXPECT_FALSE(log.Contains("no row for \"Shop\""));  // no table, nothing to report
}

TEST_F(LanguageTableTest, TheLanguageChoiceDrivesTheLookupAndNamesEachLanguageInItsOwnWords) {
    Load({"Key\tde\tko", "Shop\tLaden\t상점"});
    LanguageMgr::Instance().deviceLanguage = [] { return kKo; };
    LanguageMgr::Instance().Init();
    EXPECT_EQ(RefLanguage::GetValue("Shop"), "상점");
    EXPECT_EQ(LanguageMgr::Instance().GetLangDes(), "한국어");
    LanguageMgr::Instance().SwitchLanguage(kDe);
    EXPECT_EQ(RefLanguage::GetValue("Shop"), "Laden");
    EXPECT_TRUE(log.Has("Set Language :German"));
    LanguageMgr::Instance().SwitchLanguage(37);
    EXPECT_EQ(LanguageMgr::Instance().GetLangDes(), "Türkçe");
    for (const auto& [code, name] : LanguageMgr::Instance().LanguageDic()) {
        EXPECT_NE(name, "한국인");  // "a Korean person"
        EXPECT_NE(name, "Türk");    // "a Turk"
    }
    // Every language of the menu has its table column, and the start option knows it.
    for (const auto& l : LanguageColumns::kAll) {
        EXPECT_EQ(LanguageColumns::SlotOfColumn(l.column), LanguageColumns::SlotOf(l.code));
        EXPECT_EQ(LanguageColumns::CodeOf(l.column), l.code);
        EXPECT_EQ(LanguageColumns::CodeOf(l.english), l.code);
    }
    EXPECT_EQ(LanguageColumns::CodeOf("DE"), kDe);
    EXPECT_EQ(LanguageColumns::CodeOf("zh"), 40);
    EXPECT_EQ(LanguageColumns::CodeOf("Klingon"), -1);
}

TEST_F(LanguageTableTest, ShippedTableLoadsCleanlyWithEveryLanguage) {
    LocalAssetMgr::Instance().SetRoot(BS_DEFAULT_ASSET_DIR);
    RefDataMgr::Instance().LoadLanguage();
    for (const auto& l : log.lines)
        EXPECT_EQ(l.first, eng::LogLevel::Info) << l.second;
    EXPECT_TRUE(RefLanguage::Problems().empty());
    for (size_t slot = 0; slot < LanguageColumns::kCount; ++slot)
        EXPECT_TRUE(RefLanguage::HasColumn(static_cast<int>(slot))) << slot;
    EXPECT_EQ(RefLanguage::GetValueIn(kKo, "Shop"), "상점");
    EXPECT_EQ(RefLanguage::GetValueIn(kTh, "Collect"), "รับ");
    EXPECT_EQ(RefLanguage::GetValueIn(kDe, "Get {0} Cash!"), "{0} Geld erhalten!");
}
