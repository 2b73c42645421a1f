/*
 * Checks how locale names turn into numeric language codes, first straight from a table of names
 * and then through the environment variables that Current reads. The second test changes variables
 * of the whole process, so it saves them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/DeviceLanguage.h"

using eng::DeviceLanguage;

// Chinese depends on region or script, and the bare "zh" has a code of its own. Encoding and "@"
// suffixes make no difference.
TEST(DeviceLanguage, PosixLocalesMapToPlatformCodes) {
    struct Case {
        const char* locale;
        int code;
    } cases[] = {
        {"zh_CN", 40},
        {"zh_CN.UTF-8", 40},
        {"zh_SG", 40},
        {"zh_TW", 41},
        {"zh_HK.UTF-8", 41},
        {"zh-Hant-TW", 41},
        {"zh-Hans", 40},
        {"zh", 6},
        {"pt_BR", 28},
        {"pt_PT.UTF-8", 28},
        {"nl_NL", 9},
        {"en_US.UTF-8", 10},
        {"C", 10},
        {"POSIX", 10},
        {"de_DE@euro", 15},
        {"es_MX", 34},
        {"fr_CA", 14},
        {"id_ID", 20},
        {"in_ID", 20},
        {"it_IT", 21},
        {"ja_JP", 22},
        {"ko_KR", 23},
        {"ru_RU", 30},
        {"th_TH", 36},
        {"tr_TR", 37},
        {"vi_VN", 39},
        {"sv_SE", DeviceLanguage::Unknown},
        {"", DeviceLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.code) << c.locale;
    EXPECT_EQ(DeviceLanguage::Name(40), "ChineseSimplified");
    EXPECT_EQ(DeviceLanguage::Name(-1), "Unknown");
}

TEST(DeviceLanguage, LcAllWinsOverLcMessagesAndLang) {
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // Copied because the pointers from getenv may not stay good once setenv changes the variable.
    // Afterwards the pointers serve only to tell unset from set.
    std::string keep[3];
    for (int i = 0; i < 3; ++i)
        keep[i] = saved[i] ? saved[i] : "";
    setenv("LANG", "nl_NL.UTF-8", 1);
    setenv("LC_MESSAGES", "ja_JP", 1);
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides: ja_JP gives 22, not the 9 of
    // LANG.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(DeviceLanguage::Current(), 22);
    setenv("LC_ALL", "zh_TW", 1);
    EXPECT_EQ(DeviceLanguage::Current(), 41);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(DeviceLanguage::Current(), 9);
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], keep[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
