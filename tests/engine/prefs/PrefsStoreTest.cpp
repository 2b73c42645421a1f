// Behaviour every preferences backend shares, run against each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/engine/prefs/ScratchDir.h"

using namespace eng;

namespace {

// Holds values in memory only, so a restart would lose them. Reopen therefore hands back the same
// store, and the shared tests run unchanged.
struct MemoryBackend {
    std::unique_ptr<MemoryPrefs> store = std::make_unique<MemoryPrefs>();
    PrefsStore& Reopen() { return *store; }
};

struct SqliteBackend {
    test::ScratchDir dir;
    std::unique_ptr<SqlitePrefs> store = std::make_unique<SqlitePrefs>(dir / "save.db");
    PrefsStore& Reopen() {
        // The old store must be closed before the new one opens the same file; assigning directly
        // would have both open for a moment. References obtained earlier are dead after this, so
        // tests must go on with the one returned.
        store.reset();
        store = std::make_unique<SqlitePrefs>(dir / "save.db");
        // Makes sure the values really come from the file and not from a store that could not open
        // it.
        EXPECT_TRUE(store->IsPersistent());
        return *store;
    }
};

// Each test body is compiled once for each backend. The base class depends on the type parameter,
// so the tests have to reach its members through "this->".
template <typename Backend>
class PrefsStoreTest : public ::testing::Test {
  protected:
    PrefsStore& Store() { return *m_backend.store; }
    // The same store after a restart where the backend keeps its values.
    PrefsStore& Reopen() { return m_backend.Reopen(); }
    Backend m_backend;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PrefsStoreTest, Backends);

// Texts that break naive SQL or string handling.
const std::vector<std::string>& OddTexts() {
    // Built once and returned by reference, so the order is fixed and a text can be found again by
    // its index.
    static const std::vector<std::string> texts = {
        "",
        "plain",
        "婚纱摄影 ✨ Ünïcödé",
        "it's",
        "say \"cheese\"",
        "x'); DROP TABLE prefs; --",
        "%s %d {} {0} \\ ? ?1 :name @p $v",
        "line\nbreak\ttab\r",
        std::string("nul\0inside", 10),
        std::string(5000, 'w'),
    };
    return texts;
}

// The default is returned but not stored: after three reads with a default the key still does not
// exist.
TYPED_TEST(PrefsStoreTest, AbsentKeysGiveDefaults) {
    PrefsStore& s = this->Store();
    EXPECT_EQ(s.GetInt("missing", 7), 7);
    EXPECT_EQ(s.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(s.HasKey("missing"));
    EXPECT_EQ(s.KindOf("missing"), PrefsKind::None);
}

TYPED_TEST(PrefsStoreTest, ValuesRoundTripExactlyAndSurviveReopen) {
    const std::vector<int32_t> ints = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()};
    // Extremes, a denormal and the infinities would show a backend that rounds, clamps or goes
    // through short decimal text. They are compared exactly.
    const std::vector<float> floats = {0.1f,
                                       -3.75e-5f,
                                       1e30f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    PrefsStore& s = this->Store();
    for (size_t i = 0; i < ints.size(); ++i)
        s.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i)
        s.SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the list because NaN is not equal to itself, so the comparing loop would fail on
    // it.
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    const auto& texts = OddTexts();
    // Each odd text serves as a key and as a value, under one key holding another.
    for (size_t i = 0; i < texts.size(); ++i) {
        // The texts form a ring: each is the key of the next one, and the last of the ten holds
        // the first. A mix-up between keys or values therefore shows as a wrong text. The empty
        // text is used as a key too.
        s.SetString(texts[i], texts[(i + 1) % texts.size()]);
        s.SetString("v" + std::to_string(i), texts[i]);
    }

    // The first pass reads what was just written, the second what a new store finds. The second
    // must not use s, which may refer to a store that is gone.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "before reopen" : "after reopen");
        PrefsStore& r = pass == 0 ? s : this->Reopen();
        // The default 42 is not among the stored values, so a lost key cannot pass for a correct
        // one.
        for (size_t i = 0; i < ints.size(); ++i)
            EXPECT_EQ(r.GetInt("i" + std::to_string(i), 42), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i)
            EXPECT_EQ(r.GetFloat("f" + std::to_string(i), 42.f), floats[i]) << i;
        EXPECT_TRUE(std::isnan(r.GetFloat("nan", 0.f)));
        EXPECT_EQ(r.KindOf("nan"), PrefsKind::Float);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(r.GetString(texts[i], "?"), texts[(i + 1) % texts.size()]) << i;
            EXPECT_EQ(r.GetString("v" + std::to_string(i), "?"), texts[i]) << i;
        }
    }
}

TYPED_TEST(PrefsStoreTest, SettingAnotherKindReplacesTheValue) {
    // This order goes through all six changes from one kind to another: int to float, float to
    // string, string to int, int to string, string to float and float to int.
    const PrefsKind order[] = {PrefsKind::Int, PrefsKind::Float,  PrefsKind::String,
                               PrefsKind::Int, PrefsKind::String, PrefsKind::Float,
                               PrefsKind::Int};
    for (PrefsKind kind : order) {
        // Fetched anew each time, because the reopening at the end of the previous round may have
        // replaced the store.
        PrefsStore& s = this->Store();
        switch (kind) {
            case PrefsKind::Int:
                s.SetInt("k", 5);
                break;
            case PrefsKind::Float:
                s.SetFloat("k", 5.5f);
                break;
            default:
                s.SetString("k", "five");
                break;
        }
        for (int pass = 0; pass < 2; ++pass) {
            PrefsStore& r = pass == 0 ? s : this->Reopen();
            // Kind and pass in one number: the last digit is 0 before reopening and 1 after.
            SCOPED_TRACE(static_cast<int>(kind) * 10 + pass);
            EXPECT_EQ(r.KindOf("k"), kind);
            // Getters of the other kinds see the default, never a conversion.
            EXPECT_EQ(r.GetInt("k", -1), kind == PrefsKind::Int ? 5 : -1);
            EXPECT_EQ(r.GetFloat("k", -1.f), kind == PrefsKind::Float ? 5.5f : -1.f);
            EXPECT_EQ(r.GetString("k", "d"), kind == PrefsKind::String ? "five" : "d");
        }
    }
}

TYPED_TEST(PrefsStoreTest, SameKindOverwrites) {
    PrefsStore& s = this->Store();
    s.SetInt("Diamond", 1);
    s.SetInt("Diamond", 2);
    s.SetString("1_Gold", "800");
    // An empty string is a value like any other: it replaces "800" and the key goes on existing.
    s.SetString("1_Gold", "");
    PrefsStore& r = this->Reopen();
    EXPECT_EQ(r.GetInt("Diamond", 0), 2);
    EXPECT_EQ(r.GetString("1_Gold", "x"), "");
    EXPECT_TRUE(r.HasKey("1_Gold"));
}

TYPED_TEST(PrefsStoreTest, DeleteKeyAndDeleteAll) {
    PrefsStore& s = this->Store();
    s.SetInt("a", 1);
    s.SetFloat("b", 2.f);
    s.SetString("c", "3");
    s.DeleteKey("b");
    // Deleting a key that does not exist must do nothing and leave the others alone.
    s.DeleteKey("never-set");
    {
        PrefsStore& r = this->Reopen();
        EXPECT_TRUE(r.HasKey("a"));
        EXPECT_FALSE(r.HasKey("b"));
        EXPECT_EQ(r.GetFloat("b", 9.f), 9.f);
        EXPECT_TRUE(r.HasKey("c"));
        // Done on the reopened store, so it has to remove values that came from an earlier
        // session, not just those set in this one.
        r.DeleteAll();
        EXPECT_FALSE(r.HasKey("a"));
        EXPECT_FALSE(r.HasKey("c"));
        // Written after the wipe, to show that a later reopening brings back neither the old keys
        // nor loses the new one.
        r.SetInt("after", 4);
        r.Flush();
    }
    PrefsStore& r = this->Reopen();
    EXPECT_FALSE(r.HasKey("a"));
    EXPECT_FALSE(r.HasKey("c"));
    EXPECT_EQ(r.GetInt("after", 0), 4);
}

}  // namespace
