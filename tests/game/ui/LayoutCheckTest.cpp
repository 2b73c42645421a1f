#include <gtest/gtest.h>

#include "ui/LayoutCheck.h"

TEST(LayoutCheck, ReadsIdentifiersAndLeftPlaceholdersAsKeys) {
    const struct {
        const char* text;
        bool key;
    } cases[] = {
        {"PhotoStudio", true},
        {"Build a new <color=#06D900>MakeUpRoom</color>", true},
        {"UnLock", true},
        {"shop_title", true},
        {"Get {0} min of double income", true},
        {"Build a new <color=#06D900>Photo Studio</color>", false},
        {"MAX", false},
        {"+10 min", false},
        {"1.93K", false},
        {"Фотостудия", false},
        {"摄影棚", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutCheck::LooksLikeKey(c.text), c.key) << c.text;
}
