#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "UiTestAssets.h"
#include "WindowQuery.h"
#include "boot/SeamWiring.h"
#include "core/GameStateMgr.h"
#include "core/IUnitSeam.h"
#include "core/LocalSave.h"
#include "core/SettingsMgr.h"
#include "core/SoundMgr.h"
#include "core/ToolMgr.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/SeamDoubles.h"
#include "game/economy/EconomyFixture.h"
#include "refdata/LanguageMgr.h"
#include "ui/MainWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/SettingSaveFiles.h"
#include "ui/SettingWindow.h"
#include "ui/TopDataWindow.h"

namespace fs = std::filesystem;

namespace {

using window_query::Child;
using window_query::Shown;
using window_query::TextAt;

// A tap on a shown button, as the player's finger delivers it.
void Tap(BaseWindow* w, const std::string& path) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // without the click.
    ASSERT_TRUE(Shown(w, path)) << path;
    window_query::Click(w, path);
}

// The game's first units.
class Units : public SeamDouble<IUnitSeam> {
  public:
    int UnitCount() override { return 5; }
    std::string UnitPart(int key) override {
        static const char* rows[] = {"K", "M", "B", "T", "aa"};
        // Key 0 is K, for thousands, and a key past the table gives an empty unit instead of
        // reading outside the array.
        return key >= 0 && key < 5 ? rows[key] : "";
    }
};

// The economy on a real file store in a folder of its own (the data folder), the shipped
// templates, the HUD wired; SecondStart runs the boot again on the same file.
class SettingWindowTest : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The process id and the test name keep tests that run side by side out of each other's
        // folders; the folder is emptied first in case an earlier run left one behind under the
        // same name.
        dir = fs::temp_directory_path() /
              ("bs-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        saveFile = dir / "save.db";
        assets = std::make_unique<UiTestAssets>();
        // Start needs both saveFile and assets, so it comes last.
        Start();
    }
    void TearDown() override {
        EconomyFixture::TearDown();
        assets.reset();
        fs::remove_all(dir);
    }
    void Start() {
        // The store has to be in place before Boot and the two Init calls, since the wallet, the
        // language and the switches are read back from it on a second start.
        LocalSave::SetStore(std::make_unique<eng::SqlitePrefs>(saveFile));
        StandardTables();
        Boot();
        LanguageMgr::Instance().Init();
        SettingsMgr::Instance().Init();
        assets->Use();
        SeamWiring::Instance().Wire();
        units = std::make_unique<Units>();
        GameStateMgr::Instance().curState = GameState::Main;
    }
    void SecondStart() {
        // The time is read before the reset because the engine owns the clock that this pointer
        // refers to. The new clock starts at the same moment, so no time passes between the two
        // runs.
        const int64_t nowMs = clock->NowMs();
        eng::SingletonRegistry::DestroyAll();  // closes the file store
        eng::Engine::Reset();
        auto c = std::make_unique<eng::ManualClock>(nowMs, 0);
        // The raw pointer is taken before the move hands the clock to the engine; afterwards c is
        // empty.
        clock = c.get();
        eng::Engine::Get().SetClock(std::move(c));
        bus = std::make_unique<BusLog>();
        Start();
    }
    SettingWindow* Open() {
        WindowMgr::Instance().OpenWindow<SettingWindow>();
        SettingWindow* w = SettingWindow::Instance();
        EXPECT_TRUE(w && w->hasOpen);
        return w;
    }
    static glm::vec4 FaceOf(BaseWindow* w, const std::string& path) {
        eng::GameObject* go = Child(w, path);
        auto* img = go ? go->GetComponent<eng::ui::Image>() : nullptr;
        // -1 is no real colour component, so a missing face differs from a drawn one. Two missing
        // faces compare equal, which the EXPECT_NE checks on the same paths would catch.
        return img ? img->color : glm::vec4(-1);
    }
    static std::string Tip() { return TextAt(OVMsgTipWindow::Instance(), "Root/Text"); }

    fs::path dir, saveFile;
    std::unique_ptr<UiTestAssets> assets;
    std::unique_ptr<Units> units;
};

}  // namespace

TEST_F(SettingWindowTest, GearOnTheHudOpensTheSettings) {
    WindowMgr::Instance().OpenWindow<MainWindow>();
    Tap(MainWindow::Instance(), "Root/btnSetting");
    SettingWindow* w = SettingWindow::Instance();
    ASSERT_TRUE(w && w->hasOpen);
    // One button per language of the list, each in its own name.
    for (const auto& [code, name] : LanguageMgr::Instance().LanguageDic())
        EXPECT_EQ(TextAt(w, "Root/Language/grid/lang_" + std::to_string(code) + "/face/txt"), name);
    // The grid also holds an entry named item, which must stay hidden beside the real language
    // buttons.
    EXPECT_FALSE(Shown(w, "Root/Language/grid/item"));
    EXPECT_EQ(TextAt(w, "Root/Save/txtFolder"), "Save folder: " + dir.string());
}

// The switch rewrites the amounts already on screen, not only the next ones.
TEST_F(SettingWindowTest, NotationSwitchRewritesEveryAmountShown) {
    // 1990 earned over the last minute, then the purse set.
    SetCash(0);
    ASSERT_EQ(Wallet().Pay(1990.0).credited, 1990.0);
    SetCash(1234567);
    Wallet().SetDiamond(12345);
    WindowMgr::Instance().OpenWindow<TopDataWindow>();
    TopDataWindow* top = TopDataWindow::Instance();
    SettingWindow* w = Open();
    struct Shown {
        const char* path;
        const char* letters;
        const char* scientific;
    } shown[] = {{"Root/Cash/txtCash", "1.23M", "1.23e6"},
                 {"Root/Diamond/txtDiamond", "12.34K", "1.23e4"},
                 {"Root/Cash/txtGrowth", "1.99K/m", "1.99e3/m"}};
    for (const Shown& s : shown)
        EXPECT_EQ(TextAt(top, s.path), s.letters) << s.path;
    EXPECT_EQ(TextAt(w, "Root/Notation/btnLetters/face/txt"), "1.23K");
    EXPECT_EQ(TextAt(w, "Root/Notation/btnScientific/face/txt"), "1.23e3");

    Tap(w, "Root/Notation/btnScientific");
    for (const Shown& s : shown)
        EXPECT_EQ(TextAt(top, s.path), s.scientific) << s.path;
    EXPECT_EQ(LocalSave::GetInt(SettingsMgr::NOTATION_KEY, -1), 1);
    EXPECT_NE(FaceOf(w, "Root/Notation/btnScientific/face"),
              FaceOf(w, "Root/Notation/btnLetters/face"));
    // New amounts come in the chosen notation too.
    SetCash(2.5e9);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(TextAt(top, "Root/Cash/txtCash"), "2.5e9");

    Tap(w, "Root/Notation/btnLetters");
    EXPECT_EQ(TextAt(top, "Root/Cash/txtCash"), "2.5B");
    EXPECT_EQ(TextAt(top, "Root/Diamond/txtDiamond"), "12.34K");
}

TEST_F(SettingWindowTest, SettingsAreStoredAndComeBackOnASecondStart) {
    SettingWindow* w = Open();
    // The colour is taken while music is still on, as the reference for the later comparisons.
    const glm::vec4 onFace = FaceOf(w, "Root/Music/btnToggle/face");
    Tap(w, "Root/Music/btnToggle");
    Tap(w, "Root/Vibrate/btnToggle");
    Tap(w, "Root/Notation/btnScientific");
    Tap(w, "Root/Language/grid/lang_15");  // Deutsch, applied at once
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 15);
    EXPECT_NE(FaceOf(w, "Root/Music/btnToggle/face"), onFace);
    // The default passed here is true, so a false can come only from a stored value.
    EXPECT_FALSE(LocalSave::GetBool(SettingsMgr::MUSIC_KEY, true));
    EXPECT_FALSE(LocalSave::GetBool(SettingsMgr::VIRATE_KEY, true));

    SecondStart();
    EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(SettingsMgr::Instance().OpenVirate());
    EXPECT_EQ(SettingsMgr::Instance().Notation(), NumberNotation::Scientific);
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 15);
    // Number formatting follows the stored notation right after the start, before the settings
    // window has been opened.
    EXPECT_EQ(ToolMgr::ACNum(1234.5), "1.23e3");
    // The earlier pointer belongs to the first run, whose singletons are gone, so the window has
    // to be opened and fetched again.
    w = Open();
    EXPECT_NE(FaceOf(w, "Root/Music/btnToggle/face"), onFace);
    EXPECT_NE(FaceOf(w, "Root/Language/grid/lang_15/face"),
              FaceOf(w, "Root/Language/grid/lang_10/face"));
    // Switched back on, the music player plays again.
    Tap(w, "Root/Music/btnToggle");
    EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
    EXPECT_EQ(FaceOf(w, "Root/Music/btnToggle/face"), onFace);
}

TEST_F(SettingWindowTest, MusicSwitchDrivesTheMusicPlayer) {
    SoundMgr& sound = SoundMgr::Instance();
    SettingWindow* w = Open();
    Tap(w, "Root/Music/btnToggle");
    // Off is done by volume: the background source goes to 0 and comes back to 1.
    EXPECT_EQ(sound.bgSource().volume, 0.0f);
    Tap(w, "Root/Music/btnToggle");
    EXPECT_EQ(sound.bgSource().volume, 1.0f);
}

TEST_F(SettingWindowTest, NamesThatLeaveTheDataFolderAreRefused) {
    // The list holds an empty name, both kinds of slash, names that start with a dot, a double dot
    // inside a name, a drive prefix, an absolute path and a line break. All of them give the same
    // message.
    for (const char* bad : {"", "../save.json", "a/b.json", "a\\b.json", "..", ".", ".hidden.json",
                            "x..json", "C:save.json", "/etc/passwd", "line\nbreak.json"}) {
        std::string why;
        EXPECT_FALSE(SettingSaveFiles::CheckFileName(bad, why)) << bad;
        EXPECT_EQ(why, SettingSaveFiles::kBadName) << bad;
        why.clear();
        // Export and StageImport check the name themselves, so a caller that skips CheckFileName
        // is refused too.
        EXPECT_FALSE(SettingSaveFiles::Instance().Export(bad, why)) << bad;
        EXPECT_FALSE(SettingSaveFiles::Instance().StageImport(bad, why)) << bad;
    }
    // This is where "../save.json" would have landed had the export followed it.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "save.json"));
    std::string why;
    EXPECT_TRUE(SettingSaveFiles::CheckFileName("save-20260310-120000.json", why));
    // A picked name is checked the same way before anything is asked.
    SettingWindow* w = Open();
    w->AskImport("../../elsewhere.json");
    EXPECT_FALSE(w->ConfirmShown());
    EXPECT_EQ(Tip(), SettingSaveFiles::kBadName);
    // A link in the folder is not one of its files.
    fs::create_symlink("/etc/hostname", dir / "link.json");
    for (const SaveFileEntry& e : SettingSaveFiles::Instance().List())
        EXPECT_NE(e.name, "link.json");
    // The name has none of the refused parts; it is turned down for being a link.
    EXPECT_FALSE(SettingSaveFiles::Instance().StageImport("link.json", why));
}

TEST_F(SettingWindowTest, ImportIsConfirmedAndReplacesTheGameAtTheNextStart) {
    // 4321 goes into the export and 99 is set after it, so the gold tells later which of the two
    // states is loaded.
    SetCash(4321);
    SettingWindow* w = Open();
    Tap(w, "Root/Save/btnExport");
    const std::vector<SaveFileEntry> files = SettingSaveFiles::Instance().List();
    // save.db lies in the same folder but is not listed, which leaves just the exported file.
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].name;
    EXPECT_EQ(name, "save-20260310-120000.json");  // from the wall clock
    EXPECT_EQ(Tip(), "Saved as " + name);
    // This is well-formed JSON with the wrong format value, so it appears in the list and is
    // refused for its content.
    std::ofstream(dir / "junk.json") << "{\"format\": \"something else\"}";
    SetCash(99);  // played on after the export

    const fs::path pending = SettingSaveFiles::PendingImportOf(saveFile);
    Tap(w, "Root/Save/btnImport");
    EXPECT_TRUE(w->FilesShown());
    // These checks fix the order of the list, which the taps on file_0 and file_1 below rely on.
    EXPECT_EQ(TextAt(w, "Root/Files/Scroll/Viewport/Content/file_0/txtName"), name);
    EXPECT_EQ(TextAt(w, "Root/Files/Scroll/Viewport/Content/file_1/txtName"), "junk.json");
    // Confirming with nothing picked, or cancelling, stages nothing.
    w->ConfirmImport();
    EXPECT_FALSE(fs::exists(pending));
    Tap(w, "Root/Files/Scroll/Viewport/Content/file_0");
    EXPECT_TRUE(w->ConfirmShown());
    EXPECT_FALSE(fs::exists(pending));  // asking is not importing
    Tap(w, "Root/Confirm/btnNo");
    EXPECT_FALSE(w->ConfirmShown());
    EXPECT_FALSE(fs::exists(pending));
    // A document that is not a save is refused when it is confirmed.
    Tap(w, "Root/Files/Scroll/Viewport/Content/file_1");
    Tap(w, "Root/Confirm/btnYes");
    EXPECT_EQ(Tip(), SettingSaveFiles::kNotASave);
    EXPECT_FALSE(fs::exists(pending));
    // The list stays open after a refusal, so another file can be picked straight away.
    Tap(w, "Root/Files/Scroll/Viewport/Content/file_0");
    Tap(w, "Root/Confirm/btnYes");
    EXPECT_TRUE(fs::exists(pending));
    EXPECT_FALSE(w->FilesShown());
    EXPECT_EQ(Tip(), "The imported save replaces your game when the game starts next time");
    // The running game goes on with its own state until it ends.
    EXPECT_EQ(Wallet().GetGold(), 99);

    // The next start: the staged document is applied before the store opens.
    eng::SingletonRegistry::DestroyAll();
    // The store was closed just above, so the save file can be replaced while nothing has it open.
    // The engine and its clock live on until SecondStart.
    std::string note;
    EXPECT_TRUE(SettingSaveFiles::ApplyPendingImport(saveFile, note));
    EXPECT_FALSE(fs::exists(pending));
    EXPECT_NE(note.find("the old save is kept as"), std::string::npos) << note;
    SecondStart();
    EXPECT_EQ(Wallet().GetGold(), 4321);
    // Nothing waits any more.
    EXPECT_FALSE(SettingSaveFiles::ApplyPendingImport(saveFile, note));

    // A staged document damaged since is set aside once, and the save stays as it was.
    eng::SingletonRegistry::DestroyAll();
    std::ofstream(pending) << "{ not json";
    EXPECT_FALSE(SettingSaveFiles::ApplyPendingImport(saveFile, note));
    EXPECT_FALSE(fs::exists(pending));
    // The damaged document is renamed rather than left in place, so the next start finds nothing
    // pending and does not try it again.
    EXPECT_TRUE(fs::exists(fs::path(pending.native() + ".refused")));
    SecondStart();
    EXPECT_EQ(Wallet().GetGold(), 4321);
}
