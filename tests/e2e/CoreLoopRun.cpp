// The core loop played on a fresh save, without the tutorial: the reception's upgrade window
// buys line levels until the cash runs out, a locked room is built and its countdown skipped
// with diamonds, the reception ranks up, the vault and world windows open. Presses go through
// the UI (scripted taps on widget paths); the world's tap on a room does not exist yet, so the
// rooms' windows open through their entry points. Afterwards the save file, read back on its
// own, must hold the levels, ranks, cash and diamonds the tables and the paid presses give.
//
//   e2e_core_loop --save FILE [--windowed] [--width W --height H] [--fps N] [--shots DIR]
//                 [--pseudo de|cjk] [--lang de|zh-Hans|th|...]
// --pseudo shows every text through a test language: "de" about a third longer, as German
// runs, "cjk" in CJK glyphs; the screenshots then carry the language in their names.
// --lang switches to a language of the language table once the boot has run (so the loading
// window's texts change while shown), adds the HUD and more windows to the screenshots and, at
// the end, switches to English and back with windows open: no shown text may keep the other
// language. --fps N steps the window N times a game second (default 60).
// Exit code 0 when every check held.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>

#include "boot/GameApp.h"
#include "core/GameStateMgr.h"
#include "core/ILanguageSeam.h"
#include "core/IWindowSeam.h"
#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/DeviceLanguage.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/WindowHost.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "refdata/LanguageColumns.h"
#include "refdata/LanguageMgr.h"
#include "refdata/MissionType.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefRoom.h"
#include "refdata/RefRoomLvCost.h"
#include "ui/BuildWindow.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/RoomUpgradeWindow.h"
#include "ui/VaultUpgradeWindow.h"
#include "ui/WindowMgr.h"
#include "ui/WorldWindow.h"
#include "world/WorldStats.h"

namespace {

struct Args {
    std::string save;
    std::string shots;
    std::string pseudo;
    int lang = -1;  // a platform language code
    bool windowed = false;
    int width = 1280, height = 720;
    int fps = 60;  // windowed: the frames a second of game time (fewer draws, same play)
};

// What the wallet reported as earned and spent (MissionValueAdd), for the cash reckoning.
struct Ledger {
    double earned = 0, diamondsEarned = 0;
    void OnMission(const Payload& p) {
        if (p.size() < 2) return;
        const auto type = p[0].AsEnum<MissionType>();
        if (type == MissionType::Earn) earned += p[1].AsDouble();
        if (type == MissionType::EarnDiamond) diamondsEarned += p[1].AsDouble();
    }
};

// A test language over the real lookup: German-length words or CJK glyphs, markup kept.
class PseudoLanguage : public ILanguageSeam {
  public:
    PseudoLanguage(std::string mode, ILanguageSeam& real) : m_mode(std::move(mode)), m_real(real) {}
    std::string Translate(const std::string& key) override {
        return Stretch(m_real.Translate(key));
    }
    std::string TranslateFormat(const std::string& key, const Payload& args) override {
        return Stretch(m_real.TranslateFormat(key, args));
    }

  private:
    std::string Stretch(const std::string& text) const {
        static const char* const kGlyphs[] = {"婚", "礼", "摄", "影", "工", "作", "室", "升",
                                              "级", "建", "造", "钻", "石", "现", "金", "研"};
        std::string out, word;
        bool inTag = false;
        auto flush = [&] {
            if (word.empty()) return;
            if (m_mode == "cjk") {
                for (size_t i = 0; i < word.size(); i += 2)
                    out += kGlyphs[static_cast<unsigned char>(word[i]) % 16];
            } else {
                out += word;
                if (word.size() >= 4) out += word.substr(word.size() - (word.size() + 2) / 3);
            }
            word.clear();
        };
        for (char c : text) {
            if (c == '<') inTag = true;
            const bool letter = !inTag && std::isalpha(static_cast<unsigned char>(c));
            if (letter) {
                word += c;
                continue;
            }
            flush();
            out += c;
            if (c == '>') inTag = false;
        }
        flush();
        return out;
    }
    std::string m_mode;
    ILanguageSeam& m_real;
};

class Run {
  public:
    explicit Run(Args a) : args(std::move(a)) {}

    int Main() {
        eng::Log::Init((std::filesystem::path(args.save).parent_path() / "e2e.log").string(), true);
        std::filesystem::remove(args.save);
        // The wall clock moves with the frames, so countdowns run alike headless and windowed
        // however fast the frames are drawn.
        auto clock = std::make_unique<eng::ManualClock>(eng::SystemClock().NowMs(), 0);
        wallClock = clock.get();
        eng::Engine::Get().SetClock(std::move(clock));
        LocalSave::SetStore(std::make_unique<eng::SqlitePrefs>(args.save));
        LocalSave::SetInt("TutorialID", 2);  // the first-run tutorial counts as done
        auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
        ui.Sprites().SetRoot(LocalAssetMgr::Instance().Root() + "/Atlas");
        if (!OpenHost()) return 2;
        Send::RegisterMsg<&Ledger::OnMission>(SendType::MissionValueAdd, &ledger);

        Play();

        Send::UnregisterMsg<&Ledger::OnMission>(SendType::MissionValueAdd, &ledger);
        CloseHost();
        CheckSaveFile();
        std::printf(
            "e2e core loop (%s %dx%d): %d checks, %d failed; earned %.0f cash, %.0f "
            "diamonds\n",
            args.windowed ? "windowed" : "headless", args.width, args.height, checks, failures,
            ledger.earned, ledger.diamondsEarned);
        eng::Log::Flush();
        return failures == 0 ? 0 : 1;
    }

  private:
    // ------------------------------------------------------------------ hosts and frames
    bool OpenHost() {
        if (!args.windowed) {
            eng::Engine::Get().System<eng::InputSystem>().SetScreenSize(
                {static_cast<float>(args.width), static_cast<float>(args.height)});
            headless.SetApp(&app);
            return true;
        }
        eng::WindowHostOptions opts;
        opts.window.title = "Bridal Studio e2e";
        opts.window.width = args.width;
        opts.window.height = args.height;
        opts.window.hidden = true;
        opts.window.portrait = args.height > args.width;
        opts.devConsole = false;
        if (!window.Open(opts)) {
            std::fprintf(stderr, "e2e: no window could be opened\n");
            return false;
        }
        auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
        eng::ui::UiAtlasOptions atlas;  // as the game bakes it: with the translations' glyphs
        atlas.glyphTextFiles = {LocalAssetMgr::Instance().Root() + "/refdata/language.txt"};
        atlas.glyphText = LanguageColumns::AllNames();
        ui.SetAtlasOptions(atlas);
        if (ImGui::GetCurrentContext()) ui.UseImGuiAtlas(*ImGui::GetIO().Fonts);
        window.AddEventListener(
            [](const SDL_Event& e) { eng::Engine::Get().System<eng::SdlInput>().Handle(e); });
        eng::GameObject* cam = eng::Engine::Get().GetScene().CreateObject("Main Camera");
        cam->SetPersistent(true);
        cam->SetPosition({0, 10, -10});
        cam->LookAt({0, 0, 0});
        cam->AddComponent<eng::Camera>();
        window.SetApp(&app);
        window.SetUiBuilder([] { eng::Engine::Get().System<eng::ui::UiSystem>().DrawImGui(); });
        return true;
    }
    void CloseHost() {
        if (args.windowed) {
            window.RequestQuit();
            window.Step(0.0);
            window.Close();
        } else {
            headless.Shutdown();
        }
        // Close the file (checkpoint) before it is read back.
        LocalSave::SetStore(std::make_unique<eng::MemoryPrefs>());
    }
    // Frames of the window's step (--fps), or of the headless host's 1/60 s.
    double Step() const { return args.windowed ? 1.0 / args.fps : 1.0 / 60.0; }
    void Frames(int n) {
        const double dt = Step();
        for (int i = 0; i < n; ++i) {
            wallClock->AdvanceSeconds(dt);
            if (args.windowed)
                window.Step(dt);
            else
                headless.RunFrames(1);
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / Step()))); }

    // A scripted tap on a shown widget; false (a failed check) when it is not there.
    bool Tap(const std::string& path) {
        eng::GameObject* go = eng::InputScript::FindTarget(path);
        if (!Expect(go && go->activeInHierarchy(), "tap target shown: " + path)) return false;
        eng::Engine::Get().System<eng::InputSystem>().LoadScript("0 tap @" + path, "e2e");
        Frames(4);
        return true;
    }
    void Shot(const std::string& name) {
        if (!args.windowed || args.shots.empty()) return;
        Frames(20);  // let the opening animation settle
        window.RequestCapture();
        Frames(1);
        std::filesystem::create_directories(args.shots);
        const std::string suffix = !args.pseudo.empty() ? "_" + args.pseudo
                                   : args.lang >= 0     ? "_" + LangColumn(args.lang)
                                                        : "";
        const std::string file =
            (std::filesystem::path(args.shots) / (name + suffix + ".png")).string();
        Expect(eng::WindowHost::WritePng(file, window.LastCapture(), window.LastCaptureSize()),
               "screenshot " + file);
    }
    // The message tip's text while it shows, else "".
    static std::string TipText() {
        OVMsgTipWindow* t = OVMsgTipWindow::Instance();
        if (!t || !t->hasOpen) return "";
        eng::GameObject* text = t->gameObject()->Find("Root/Text");
        auto* c = text ? text->GetComponent<eng::ui::Text>() : nullptr;
        return c ? c->text() : "";
    }
    bool Expect(bool ok, const std::string& what) {
        ++checks;
        if (!ok) {
            ++failures;
            eng::Log::Error("e2e check failed: {}", what);
            std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        }
        return ok;
    }

    // ------------------------------------------------------------------ the play
    static FactoryInfo& Shop() { return *FactoryMgr::Instance().GetCurrentFactory(); }

    void Play() {
        std::unique_ptr<PseudoLanguage> pseudo;
        Frames(2);  // the boot wires the language lookup on its first frame
        if (!args.pseudo.empty()) {
            pseudo = std::make_unique<PseudoLanguage>(args.pseudo, Seam<ILanguageSeam>::Get());
            Seam<ILanguageSeam>::Set(pseudo.get());
            Send::SendMsg(SendType::LangChange);
        }
        if (args.lang >= 0) LanguageMgr::Instance().SwitchLanguage(args.lang);
        PlayLoop();
        if (pseudo) Seam<ILanguageSeam>::Unset(pseudo.get());
    }

    void PlayLoop() {
        Seconds(0.8);
        Shot("loading");
        for (int i = 0; i < 600 && GameStateMgr::Instance().curState != GameState::Main; ++i)
            Frames(1);
        if (!Expect(GameStateMgr::Instance().curState == GameState::Main, "boot reaches Main"))
            return;
        startCash = CurrencyMgr::Instance().GetGold();
        startDiamonds = CurrencyMgr::Instance().Diamond();
        BuyUntilBroke();
        BuildAndSkip();
        RankUpReception();
        Vault();
        if (args.lang >= 0) LanguagePass();
        World();
    }

    // Taps the rows' buy buttons in order until a press is refused for cash.
    void BuyUntilBroke() {
        RoomUpgradeWindow::SetData(&Shop(), AreaType::Reception);
        Seconds(0.5);
        Expect(RoomUpgradeWindow::Instance() && RoomUpgradeWindow::Instance()->hasOpen,
               "reception upgrade window open");
        bool broke = false;
        for (auto& [type, line] : Shop().dataDic) {
            const std::string row = "Win_RoomUpgradeWindow/Root/Lines/List/Row" +
                                    std::to_string(static_cast<int>(type));
            while (!line->IsMax() && !broke) {
                const int before = line->Lv();
                if (!Tap(row + "/btnBuy")) return;
                if (line->Lv() > before) {
                    ++bought;
                } else {
                    broke = true;
                    if (TipText() == Util::Translate("Not much cash")) ++noCashTips;
                }
            }
            if (broke) break;
        }
        Expect(broke, "cash ran out before every line was full");
        Expect(bought > 0, "line levels were bought");
        Expect(noCashTips >= 1, "the no-cash tip showed");
        Shot("room_upgrade_tip");
        Seconds(2.5);  // the tip closes by itself
        // The free cash offer opened beneath the tip: the player declines it.
        if (WindowMgr::Instance().IsOpen("FreeRewardWindow"))
            Tap("Win_FreeRewardWindow/Root/btnClose");
        Seconds(0.5);
        Shot("room_upgrade");
    }

    void DevCash(double amount) {
        // The developer console's "+10K cash", forced past the vault's capacity.
        eng::Log::Info("dev command: +{} cash", amount);
        (void)CurrencyMgr::Instance().ForceCredit(amount);
        devCash += amount;
    }

    void BuildAndSkip() {
        DevCash(10000);
        BaseAreaInfo* room = Shop().makeupRoomInfo.get();
        if (!Expect(room && room->State == RoomState::Lock, "the make-up room is locked")) return;
        BuildWindow::SetData(room, AreaType::MakeUpRoom);
        Seconds(0.5);
        Tap("Win_BuildWindow/Root/btnBuild");
        Expect(room->State == RoomState::WaitCutDownUnlock, "the make-up room counts down");
        Seconds(8.0);  // a quarter of the 30 s, so the fill shows
        Shot("build_countdown");
        const double diamonds = CurrencyMgr::Instance().Diamond();
        skipped += room->GetSkipUnlockTimeCost();
        Tap("Win_BuildWindow/Root/btnSkip");
        Seconds(0.5);
        Expect(room->Lv() == 1 && room->State == RoomState::Unlock, "the skip built the room");
        Expect(CurrencyMgr::Instance().Diamond() < diamonds, "the skip cost diamonds");
        Expect(!BuildWindow::Instance()->hasOpen, "the build window closed itself");
    }

    void RankUpReception() {
        RoomUpgradeWindow::SetData(&Shop(), AreaType::Reception);
        Seconds(0.5);
        for (auto& [type, line] : Shop().dataDic) {
            const std::string row = "Win_RoomUpgradeWindow/Root/Lines/List/Row" +
                                    std::to_string(static_cast<int>(type));
            for (int guard = 0; guard < 40 && !line->IsMax(); ++guard) {
                const int before = line->Lv();
                if (!Tap(row + "/btnBuy")) return;
                if (line->Lv() > before) ++bought;
            }
        }
        Seconds(2.0);  // the last step's diamonds fly, then the rank-up panel shows
        Shot("room_rankup");
        Tap("Win_RoomUpgradeWindow/Root/RankUp/btnUpgrade");
        Expect(Shop().State == RoomState::WaitCutDownUpgrade, "the reception ranks up");
        Seconds(1.0);
        skipped += Shop().GetSkipUnlockTimeCost();
        Tap("Win_RoomUpgradeWindow/Root/RankUp/btnSkip");
        Seconds(0.5);
        Expect(Shop().Lv() == 2, "the skip finished the rank-up");
        WindowMgr::Instance().CloseWindow<RoomUpgradeWindow>();
        Seconds(0.5);
    }

    void Vault() {
        VaultUpgradeWindow::SetData(Shop().vaultRoomInfo.get());
        Seconds(0.5);
        Expect(VaultUpgradeWindow::Instance() && VaultUpgradeWindow::Instance()->hasOpen,
               "vault window open");
        Shot("vault");
        WindowMgr::Instance().CloseWindow<VaultUpgradeWindow>();
        Seconds(0.5);
    }

    void World() {
        // The bottom bar's map button opens it by name.
        WindowMgr::Instance().OpenWindow("WorldWindow");
        Seconds(0.5);
        WorldWindow* w = WorldWindow::Instance();
        if (!Expect(w && w->hasOpen, "world window open")) return;
        Expect(w->Rows().size() == 2, "the world lists shop 1 and the next one");
        Shot("world");
        Tap("Win_WorldWindow/Root/List/Viewport/Content/Row1/btnUnlock");
        if (TipText() == Util::Translate("Level 10 is required")) ++starTips;
        Expect(starTips == 1, "the locked shop asks for star level 10");
        WindowMgr::Instance().CloseWindow<WorldWindow>();
        Seconds(0.5);
        // What the models hold now is what the file must hold.
        modelCash = CurrencyMgr::Instance().GetGold();
        modelDiamonds = CurrencyMgr::Instance().Diamond();
        for (auto& [type, line] : Shop().dataDic) {
            modelLevels[line->key] = line->Lv();
            lineTypes[line->key] = static_cast<int>(type);
        }
        modelLevels[Shop().LV_KEY] = Shop().Lv();
        modelLevels[Shop().makeupRoomInfo->LV_KEY] = Shop().makeupRoomInfo->Lv();
    }

    // ------------------------------------------------------------------ the language pass
    static std::string LangColumn(int code) {
        const int slot = LanguageColumns::SlotOf(code);
        return slot < 0 ? std::to_string(code)
                        : std::string(LanguageColumns::kAll[static_cast<size_t>(slot)].column);
    }

    // Shown texts that are a key of the language table but not in the current language: what
    // a language change left behind (or a text shown without the lookup).
    static std::vector<std::string> StaleTexts() {
        std::vector<std::string> stale;
        auto check = [&](const std::string& shown, const std::string& where) {
            for (size_t slot = 0; slot < LanguageColumns::kCount; ++slot) {
                const int code = LanguageColumns::kAll[slot].code;
                if (code == LanguageMgr::Instance().CurLang()) continue;
                for (const auto& [key, row] : RefLanguage::cacheMap()) {
                    const std::string other = RefLanguage::GetValueIn(code, key);
                    // Only whole texts without arguments can be told apart for sure.
                    if (other != shown || key.find('{') != std::string::npos) continue;
                    if (RefLanguage::GetValue(key) == shown) continue;  // same in both
                    stale.push_back(where + ": \"" + shown + "\"");
                    return;
                }
            }
        };
        eng::Engine::Get().GetScene().ForEachObjectOfType<eng::ui::Text>([&](eng::ui::Text* t) {
            if (t->gameObject()->activeInHierarchy() && !t->text().empty())
                check(t->text(), t->gameObject()->name());
        });
        eng::Engine::Get().GetScene().ForEachObjectOfType<eng::WorldLabel>([&](eng::WorldLabel* l) {
            if (l->gameObject()->activeInHierarchy() && !l->text().empty())
                check(l->text(), l->gameObject()->name());
        });
        return stale;
    }

    void ExpectNoStaleTexts(const std::string& when) {
        for (const std::string& s : StaleTexts())
            Expect(false, when + ": " + s + " is not in " + LangColumn(args.lang));
    }

    // Every window but the HUD's two.
    static void CloseWindowsOverHud() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow" && name != "TopDataWindow")
                WindowMgr::Instance().CloseWindow(name);
    }

    void LanguagePass() {
        // The HUD alone, then the windows a player opens from it.
        CloseWindowsOverHud();
        Seconds(1.0);
        Shot("hud");
        ExpectNoStaleTexts("HUD");
        for (const char* name : {"ShopWindow", "MissionWindow", "SpinWindow", "DoubleRVWindow",
                                 "NotAdsWindow", "TipJarWindow", "RateWindow"}) {
            WindowMgr::Instance().OpenWindow(name);
            Seconds(0.6);
            std::string shot = name;
            shot = shot.substr(0, shot.size() - 6);
            for (char& c : shot)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            Shot(shot);
            ExpectNoStaleTexts(name);
            CloseWindowsOverHud();
            Seconds(0.4);
        }
        // A change while windows are open reaches their texts at once.
        RoomUpgradeWindow::SetData(&Shop(), AreaType::Reception);
        WindowMgr::Instance().OpenWindow("MissionWindow");
        Seconds(0.6);
        LanguageMgr::Instance().SwitchLanguage(eng::DeviceLanguage::English);
        Frames(2);
        LanguageMgr::Instance().SwitchLanguage(args.lang);
        Frames(2);
        ExpectNoStaleTexts("after switching back");
        CloseWindowsOverHud();
        Seconds(0.4);
    }

    // ------------------------------------------------------------------ the file afterwards
    void CheckSaveFile() {
        eng::SqlitePrefs file(args.save);
        for (const auto& [key, lv] : modelLevels)
            Expect(file.GetInt(key, -1) == lv, key + " stored as " + std::to_string(lv));
        // Every reception level was bought at rank 1: the table's first prices of each line,
        // as many as the file says it has.
        double spent = 0;
        const RefRoomLvCost* prices = RefRoomLvCost::GetRef(100);
        if (Expect(prices != nullptr, "the reception's price row")) {
            for (const auto& [key, type] : lineTypes) {
                const auto* lists = prices->CostList(type);
                const int levels = file.GetInt(key, 0);
                if (!Expect(lists && !lists->empty() &&
                                (*lists)[0].size() >= static_cast<size_t>(levels),
                            "prices for " + key))
                    continue;
                for (int s = 0; s < levels; ++s)
                    spent += (*lists)[0][static_cast<size_t>(s)];
            }
        }
        const RefRoom* makeup = nullptr;
        const RefRoom* reception = RefRoom::GetRef(100);
        for (const auto& [k, row] : RefRoom::cacheMap())
            if (row->AreaType == AreaType::MakeUpRoom) makeup = row.get();
        if (Expect(makeup && reception, "room rows"))
            spent += makeup->UnlockCost + reception->StepUngradeCostList.at(0);
        // Besides the developer's cash and what the studio's services paid, only the
        // reception's rank-1 steps paid: two in cash, the last in diamonds, each once.
        if (reception && !reception->StepRewardList.empty() &&
            reception->StepRewardList[0].size() >= 3) {
            const auto& r = reception->StepRewardList[0];
            const double studio = WorldStats::Instance().cash_earned;
            Expect(ledger.earned == devCash + r[0] + r[1] + studio,
                   "earned " + std::to_string(ledger.earned) + " = developer cash + steps " +
                       std::to_string(r[0]) + " and " + std::to_string(r[1]) + " + studio " +
                       std::to_string(studio));
            Expect(ledger.diamondsEarned == r[2], "the last step paid its diamonds once");
        }
        const double expected = startCash + ledger.earned - spent;
        double stored = -1;
        Util::ParseDouble(file.GetString("1_Gold", ""), stored);
        Expect(stored == modelCash, "stored cash " + std::to_string(stored) + " = the wallet's " +
                                        std::to_string(modelCash));
        Expect(stored == expected, "stored cash " + std::to_string(stored) + " = start " +
                                       std::to_string(startCash) + " + earned " +
                                       std::to_string(ledger.earned) + " - table prices " +
                                       std::to_string(spent));
        double diamonds = -1;
        Util::ParseDouble(file.GetString("Diamond", ""), diamonds);
        Expect(diamonds == modelDiamonds, "stored diamonds = the wallet's");
        Expect(diamonds == startDiamonds + ledger.diamondsEarned - skipped,
               "stored diamonds " + std::to_string(diamonds) + " = start " +
                   std::to_string(startDiamonds) + " + earned - skips " + std::to_string(skipped));
        Expect(file.GetInt(RoomUpgradeRules::STEP_REWARD_KEY + "_Reception_0_1_1", 0) == 7,
               "the reception's three rank-1 steps are recorded as paid");
    }

    Args args;
    GameApp app;
    eng::HeadlessHost headless;
    eng::WindowHost window;
    Ledger ledger;
    eng::ManualClock* wallClock = nullptr;
    int checks = 0, failures = 0, noCashTips = 0, starTips = 0, bought = 0;
    double devCash = 0, startCash = 0, startDiamonds = 0, skipped = 0, modelCash = 0,
           modelDiamonds = 0;
    std::map<std::string, int> modelLevels;
    std::map<std::string, int> lineTypes;
};

}  // namespace

int main(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        auto next = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "e2e: %s needs a value\n", what);
                std::exit(2);
            }
            return argv[++i];
        };
        if (s == "--save")
            a.save = next("--save");
        else if (s == "--shots")
            a.shots = next("--shots");
        else if (s == "--pseudo")
            a.pseudo = next("--pseudo");
        else if (s == "--lang") {
            a.lang = LanguageColumns::CodeOf(next("--lang"));
            if (a.lang < 0) {
                std::fprintf(stderr, "e2e: unknown language\n");
                return 2;
            }
        } else if (s == "--windowed")
            a.windowed = true;
        else if (s == "--width")
            a.width = std::stoi(next("--width"));
        else if (s == "--height")
            a.height = std::stoi(next("--height"));
        else if (s == "--fps") {
            a.fps = std::atoi(next("--fps").c_str());
            if (a.fps < 10 || a.fps > 240) {
                std::fprintf(stderr, "e2e: --fps wants 10 to 240 frames a second\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "e2e: unknown option %s\n", s.c_str());
            return 2;
        }
    }
    if (a.save.empty()) {
        std::fprintf(
            stderr,
            "usage: e2e_core_loop --save FILE [--windowed] [--width W --height H] [--shots DIR]\n");
        return 2;
    }
    return Run(a).Main();
}
