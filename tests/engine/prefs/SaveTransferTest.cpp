// A save store out to one JSON document and back; an import is all or nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/prefs/SaveTransfer.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/engine/prefs/ScratchDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
constexpr const char* kVersionKey = "SAVE_SCHEMA_VERSION";

void Write(const fs::path& p, const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before anyone reads it.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}
}  // namespace

// Sends one value of each kind through JSON into a store that does not exist yet. Besides the
// values, the kinds have to survive.
TEST(SaveTransferTest, AnExportImportsBackKeyForKey) {
    test::ScratchDir dir;
    {
        SqlitePrefs s(dir / "save.db");
        s.SetInt(kVersionKey, 1);
        s.SetInt("Diamond_Lv", -7);
        s.SetFloat("Volume", 0.25f);
        // A string made only of digits must come back as a string, not as a number. This one would
        // not fit a 32-bit int either.
        s.SetString("1_Gold", "12345678901234");
        s.SetString("Name", "Ünïcode \"quoted\"\ttab");
        std::string why;
        ASSERT_TRUE(SaveTransfer::Export(s, dir / "save.json", kVersionKey, why)) << why;
    }
    fs::path backup;
    std::string why;
    ASSERT_TRUE(
        SaveTransfer::Import(dir / "save.json", dir / "other.db", kVersionKey, 1, backup, why))
        << why;
    EXPECT_TRUE(backup.empty());  // there was no store to keep
    SqlitePrefs s(dir / "other.db");
    EXPECT_EQ(s.GetInt(kVersionKey, 0), 1);
    EXPECT_EQ(s.GetInt("Diamond_Lv", 0), -7);
    // 0.25 is exact in binary, so plain equality is enough after the trip through text.
    EXPECT_EQ(s.GetFloat("Volume", 0), 0.25f);
    EXPECT_EQ(s.KindOf("1_Gold"), PrefsKind::String);
    EXPECT_EQ(s.GetString("1_Gold", ""), "12345678901234");
    EXPECT_EQ(s.GetString("Name", ""), "Ünïcode \"quoted\"\ttab");
}

TEST(SaveTransferTest, ABadDocumentChangesNothing) {
    // Leaves the keys array open: each case that uses it appends its entries and closes the
    // document with ]}.
    const std::string head = R"({"format": "bridal-studio-save", "version": 1, "keys": [)";
    // Each document breaks one rule. The int out of range is 4294967296, which is 2 to the power
    // 32 and so too big for 32 bits, signed or not.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{{{"},
        {"another format", R"({"format": "photos", "version": 1, "keys": []})"},
        {"a newer version", R"({"format": "bridal-studio-save", "version": 2, "keys": []})"},
        {"an unknown kind", head + R"({"key": "a", "kind": "blob", "value": 1}]})"},
        {"an int out of range", head + R"({"key": "a", "kind": "int", "value": 4294967296}]})"},
        {"a float of text", head + R"({"key": "a", "kind": "float", "value": "x"}]})"},
        {"a string of a number", head + R"({"key": "a", "kind": "string", "value": 5}]})"},
        {"a key twice", head + R"({"key": "a", "kind": "int", "value": 1},
                                  {"key": "a", "kind": "int", "value": 2}]})"},
        {"a good key, then a bad one", head + R"({"key": "Diamond", "kind": "int", "value": 9},
                                                 {"key": "", "kind": "int", "value": 2}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchDir dir;
        {
            // The inner scope closes the store before the import. A store still open would hold
            // the file, and a second one on it works in memory only.
            SqlitePrefs s(dir / "save.db");
            s.SetInt("Diamond", 40);
        }
        Write(dir / "in.json", c.text);
        fs::path backup;
        std::string why;
        EXPECT_FALSE(
            SaveTransfer::Import(dir / "in.json", dir / "save.db", kVersionKey, 1, backup, why));
        EXPECT_FALSE(why.empty());
        SqlitePrefs s(dir / "save.db");
        // In the last case Diamond = 9 is valid and comes before the entry with the empty key.
        // Still reading 40 shows that nothing was written before the whole document had been
        // checked or that it was undone.
        EXPECT_EQ(s.GetInt("Diamond", 0), 40);
    }
}

// A successful import replaces the store but first puts the old one at the path returned in
// backup.
TEST(SaveTransferTest, AnImportKeepsTheOldStoreAsABackup) {
    test::ScratchDir dir;
    {
        SqlitePrefs s(dir / "save.db");
        s.SetInt("Diamond", 40);
    }
    Write(dir / "in.json", R"({"format": "bridal-studio-save", "version": 1, "keys": [
        {"key": "Diamond", "kind": "int", "value": 5}]})");
    fs::path backup;
    std::string why;
    ASSERT_TRUE(SaveTransfer::Import(dir / "in.json", dir / "save.db", kVersionKey, 1, backup, why))
        << why;
    ASSERT_FALSE(backup.empty());
    // Each temporary store closes at the end of its statement. The backup opens as a store of its
    // own and still has 40, while the live file has the imported 5.
    EXPECT_EQ(SqlitePrefs(dir / "save.db").GetInt("Diamond", 0), 5);
    EXPECT_EQ(SqlitePrefs(backup).GetInt("Diamond", 0), 40);
}
