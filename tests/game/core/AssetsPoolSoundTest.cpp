/*
 * Exercises asset loading, the object pool, sound and vibration against a small folder of test
 * data, which SetUp makes the asset root before a test asks for anything. Failed loads are
 * expected to return null or no value and, in most cases checked here, to name the path in the
 * log. Sound time is moved by hand, since no frames run.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/LocalAssetMgr.h"
#include "core/LocalSave.h"
#include "core/ObjectPool.h"
#include "core/SettingsMgr.h"
#include "core/SoundMgr.h"
#include "engine/core/Engine.h"
#include "game/GameFixture.h"

class AssetsTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        LocalAssetMgr::Instance().SetRoot(std::string(BS_TEST_DATA_DIR) + "/assets");
    }
};

TEST_F(AssetsTest, PathsResolveInsideTheAssetFolderOnly) {
    std::string text;
    LocalAssetMgr::Instance().Load_RefData("units", [&](const TextAsset* a) {
        // ASSERT_NE returns from the lambda only; the test body goes on to the check of text.
        ASSERT_NE(a, nullptr);
        text = a->text;
    });
    EXPECT_NE(text.find("Id\tName"), std::string::npos);

    int calls = 0;
    // A path that climbs out of its folder, a name that does not exist and an absolute path are
    // all treated alike: the callback gets null and the log names the path.
    for (const char* bad : {"../assets/refdata/units", "missing", "/etc/passwd"}) {
        LocalAssetMgr::Instance().Load_RefData(bad, [&](const TextAsset* a) {
            ++calls;
            EXPECT_EQ(a, nullptr);
        });
        EXPECT_TRUE(log.Has(std::string("Failed Load_RefData from refdata/") + bad)) << bad;
    }
    EXPECT_EQ(calls, 3);  // the callback runs even when nothing loaded

    EXPECT_NE(LocalAssetMgr::Instance().Load_UI("LoadingWindow"), nullptr);
    EXPECT_EQ(LocalAssetMgr::Instance().Load_UI("Nope"), nullptr);
    EXPECT_TRUE(log.Has("Failed UIPrb_Local from ui/Win_Nope"));
    EXPECT_EQ(LocalAssetMgr::Instance().Load_UIPrefab("WindowMask"), nullptr);
    EXPECT_TRUE(log.Has("Failed Load_UIPrefab from ui/Prefab/WindowMask"));
    EXPECT_EQ(LocalAssetMgr::Instance().Load_Prefab("Broken"), nullptr);
    EXPECT_TRUE(LocalAssetMgr::Instance().Load_UISprite("UI", "coin").has_value());
    // With the dots resolved this is the same coin sprite that loaded just above. It is still
    // refused, so a name is judged by its form and not by where it ends up.
    EXPECT_FALSE(LocalAssetMgr::Instance().Load_UISprite("UI", "../UI/coin").has_value());
    EXPECT_TRUE(log.Has("Load_UISprite: sprite = Atlas/UI/../UI/coin, failed!"));
    EXPECT_FALSE(LocalAssetMgr::Instance().Load_Music("none").has_value());
    EXPECT_TRUE(log.Has("Failed Load_Music from Sound/none"));
}

TEST_F(AssetsTest, PoolReusesObjectsAndLoadsEachTemplateOnce) {
    auto& pool = ObjectPool::Instance();
    pool.Init();
    auto* parent = eng::Engine::Get().GetScene().CreateObject("Shop");
    auto* a = pool.Get("Character", "Char_bride", parent, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Char_bride(Clone)");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->localPosition(), glm::vec3(1, 0, 2));  // the template's own placement
    // Called without a parent, so the object lands under the pool's own node, at zero instead of
    // the template's (1, 0, 2). It is a second clone because a is still in use, yet both share one
    // template.
    auto* b = pool.Get("Character", "Char_bride", true);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->localPosition(), glm::vec3(0));
    EXPECT_EQ(b->parent(), pool.GetTrans());
    EXPECT_EQ(pool.TemplateCount(), 1u);

    // The flag decides where an idle object waits: false leaves it under its parent, true puts it
    // under the pool's node. It is switched off in place here.
    pool.Recycle(a, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), parent);  // stays where it was
    pool.Recycle(b, true);
    EXPECT_EQ(b->parent(), pool.GetTrans());
    // Oldest returned first, active again, same name.
    EXPECT_EQ(pool.Get("Character", "Char_bride", false), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.Get("Char_bride", false), b);  // same item name shares the template

    // An idle object destroyed behind the pool's back is never handed out again.
    pool.Recycle(a, false);
    eng::Engine::Get().GetScene().Destroy(a);
    // With a destroyed and b in use, nothing idle is left and a new clone is needed. Its name is
    // checked rather than its address, since freed memory may be used again.
    auto* fresh = pool.Get("Character", "Char_bride", false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Char_bride(Clone)");

    // A failed load returns null and leaves no template behind, so the count stays at 1.
    EXPECT_EQ(pool.Get("Character", "Missing", false), nullptr);
    EXPECT_EQ(pool.TemplateCount(), 1u);
}

TEST_F(AssetsTest, SoundCooldownAndVolumes) {
    auto& time = eng::Engine::Get().Time();
    auto& sound = SoundMgr::Instance();
    EXPECT_NE(sound.gameObject()->Find("musicBg"), nullptr);
    EXPECT_NE(sound.gameObject()->Find("soundGo"), nullptr);
    sound.PlaySound("click");
    // The second click comes 0.05 s after the first and is dropped; the third comes 0.15 s after
    // the first and plays.
    time.time += 0.05;
    sound.PlaySound("click");
    EXPECT_EQ(sound.soundPlays(), 1);
    time.time += 0.1;
    sound.PlaySound("click");
    EXPECT_EQ(sound.soundPlays(), 2);
    sound.PlaySound("none");  // no clip: nothing plays, time recorded
    EXPECT_EQ(sound.soundPlays(), 2);
    EXPECT_EQ(sound.playRecord.count("none"), 1u);
    sound.PlaySound("broken");  // a file that is not a sound counts as missing
    EXPECT_EQ(sound.soundPlays(), 2);

    // With true as second argument the source goes to volume 0 whatever level is passed; with
    // false it takes the level itself.
    sound.SetMusicVol(0.8f, true);
    EXPECT_FLOAT_EQ(sound.bgSource().volume, 0.0f);
    sound.SetMusicVol(0.8f, false);
    EXPECT_FLOAT_EQ(sound.bgSource().volume, 0.8f);
    sound.PlayMusic("click");
    // Kept before the missing clip is requested, to compare with afterwards.
    const std::string clip = sound.bgSource().clip;
    EXPECT_FALSE(clip.empty());
    EXPECT_GT(sound.GetMusicLength(), 0.0f);
    sound.PlayMusic("none");
    EXPECT_EQ(sound.bgSource().clip, clip);  // a missing clip keeps the music
}

TEST_F(AssetsTest, VibrationFollowsTheSetting) {
    int pulses = 0;
    SettingsMgr::Instance().SetHaptics([&pulses](HapticTypes) { ++pulses; });
    SettingsMgr::Instance().Init();
    EXPECT_TRUE(SettingsMgr::Instance().OpenVirate());
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    EXPECT_EQ(pulses, 1);
    EXPECT_TRUE(log.Has("PlayVibrate"));
    // Written straight to the save, past SettingsMgr, so Init has to run again to pick it up.
    LocalSave::SetBool(SettingsMgr::VIRATE_KEY, false);
    SettingsMgr::Instance().Init();
    // Drops the earlier lines, so the empty log below proves that a disabled vibration writes
    // nothing.
    log.lines.clear();
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    EXPECT_EQ(pulses, 1);
    EXPECT_TRUE(log.lines.empty());
    SettingsMgr::Instance().SetOpenMusic(false);
    // The default is true, so the check passes only if SetOpenMusic really stored false.
    EXPECT_FALSE(LocalSave::GetBool(SettingsMgr::MUSIC_KEY, true));
}
