// The table text format and its diagnostics, on small texts made for each case.
#include <gtest/gtest.h>
#include <algorithm>

#include "game/GameFixture.h"
#include "refdata/AreaType.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefRow.h"

namespace {

// A three-column row type of its own, so the cases do not depend on any shipped table.
class RefProbe : public RefRow<RefProbe> {
  public:
    // The table's asset name and the log messages come from this: "RefProbe" gives the asset name
    // "probe".
    static constexpr const char* kRefName = "RefProbe";
    int Index = 0;
    ::AreaType AreaType = ::AreaType::Reception;
    std::string Name;
    std::string GetFirstKeyName() const override { return "Index"; }
    // The base call comes first because the getters below are given just a column name and depend
    // on the row and line handed to the base.
    void LoadByLine(const FieldMap& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Index = GetInt("Index");
        AreaType = GetEnum<::AreaType>("AreaType");
        Name = GetString("Name");
    }
};

const std::string kHead = "probe table\nIndex\tAreaType\tName\n";

}  // namespace

class TableLoaderTest : public GameFixture {
  protected:
    // Loads into the map shared by the row type and returns it by reference. Nothing is cleared
    // first, so a second load within one test has to empty the map itself.
    RefProbe::Map& Load(const std::string& text) {
        auto& map = RefProbe::cacheMap();
        D2TableMgr::LoadByTable<RefProbe>(map, D2TableMgr::LoadTableByText("probe", text, 2, 3));
        return map;
    }
};

TEST_F(TableLoaderTest, TitleAndNamesOnlyGiveAnEmptyTableAndTheEndLine) {
    EXPECT_TRUE(Load(kHead).empty());
    EXPECT_TRUE(log.Has("LoadTable:<probe> end !!! cnt:0"));
    EXPECT_EQ(RefProbe::AssetName(), "probe");
}

// A line with a single field, such as "7", is taken for an empty line and gives no row.
// "8\tWedding" has two of the three fields and is kept, with Name padded to "".
TEST_F(TableLoaderTest, ShortLinesAreEmptyLinesOrPaddedWithEmptyFields) {
    const auto& map = Load(kHead + "7\n8\tWedding\n");
    EXPECT_TRUE(log.Has("这是一个空行,表:probe , 行:3"));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.Find(8)->AreaType, AreaType::Wedding);
    EXPECT_EQ(map.Find(8)->Name, "");
    EXPECT_FALSE(log.Contains("表\"RefProbe\""));  // a present but empty column is no error
}

// The later row is dropped whole, not merged. The message names both lines, so the author of a
// table can find the pair.
TEST_F(TableLoaderTest, RepeatedFirstFieldKeepsTheEarlierRow) {
    const auto& map = Load(kHead + "5\tVault\tfirst\n5\tVault\tsecond\n");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.Find(5)->Name, "first");
    // The key and the line, in their places.
    EXPECT_TRUE(
        log.Has("An item with the same key has already been added. Key: 5 probe : 键:5 "
                ", 行:4 (first on line 3)"));
}

TEST_F(TableLoaderTest, BlankLinesDoNotCountButLinesOfSpacesDo) {
    Load(kHead + "\n\n1\tVault\ta\n\n9\n");
    EXPECT_TRUE(log.Has("这是一个空行,表:probe , 行:4"));
    // Both the log and the map outlive a load; without clearing them the old messages would still
    // match and key 1 would count as repeated.
    log.lines.clear();
    RefProbe::cacheMap().clear();
    Load(kHead + "   \n\r\n1\tVault\ta\n9\n");
    EXPECT_TRUE(log.Has("这是一个空行,表:probe , 行:6"));
}

TEST_F(TableLoaderTest, FieldsAreTrimmedAndAKeyThatDoesNotParseIsLoggedAndLeftOut) {
    const auto& map = Load(kHead + "0\tVault\tzero\n1\t Wedding \t  spaced \r\nabc\tVault\tx\n");
    ASSERT_NE(map.Find(1), nullptr);
    EXPECT_EQ(map.Find(1)->AreaType, AreaType::Wedding);
    EXPECT_EQ(map.Find(1)->Name, "spaced");
    ASSERT_NE(map.Find(0), nullptr);
    EXPECT_EQ(map.Find(0)->Name, "zero");  // not replaced by "abc" read as 0
    EXPECT_TRUE(log.Contains("key \"abc\" is not a number"));
    EXPECT_TRUE(log.Contains("第5行"));
}

TEST_F(TableLoaderTest, OddLinesAreLoggedWithTableAndLine) {
    // Keys equal once trimmed, a row wider than the columns, CR-only line endings.
    const auto& map = Load(kHead + "4\tVault\ta\n 4 \tVault\tb\n6\tVault\tc\textra\n");
    // The row with four fields is still loaded; the surplus field costs a log line, not the row.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.Find(4)->Name, "a");
    EXPECT_TRUE(log.Contains("键:4 , 行:4"));
    EXPECT_TRUE(log.Contains("table probe line 5: 4 fields but 3 columns"));
    log.lines.clear();
    RefProbe::cacheMap().clear();
    std::string crOnly = kHead + "7\tVault\tcr\n8\tWedding\tmac\n";
    // With every LF turned into CR the text must still split into lines; read as one line it would
    // give no rows at all.
    std::replace(crOnly.begin(), crOnly.end(), '\n', '\r');
    const auto& mac = Load(crOnly);
    EXPECT_EQ(mac.size(), 2u);
    EXPECT_TRUE(log.Contains("CR-only line endings"));
}

// The row with the unknown name is kept and its field takes the enumeration's zero value,
// Reception, so a typing mistake in a table shows up as a reception entry plus a log line.
TEST_F(TableLoaderTest, EnumerationsParseByNameIgnoringCaseElseZeroWithTheMessage) {
    const auto& map = Load(kHead + "1\tphotostudio\ta\n2\tOUTDOORPHOTOSTUDIO\tb\n3\tAttic\tc\n");
    EXPECT_EQ(map.Find(1)->AreaType, AreaType::PhotoStudio);
    EXPECT_EQ(map.Find(2)->AreaType, AreaType::OutdoorPhotoStudio);
    EXPECT_EQ(map.Find(3)->AreaType, AreaType::Reception);
    EXPECT_TRUE(log.Has("字段名AreaType:填写错误 AreaType枚举不存在Attic这个值, 将返回一个默认值"));
}

TEST_F(TableLoaderTest, AbsentColumnLogsTheTableErrorWithRowAndColumn) {
    const auto& map = Load("probe table\nIndex\tName\n1\talpha\n2\tbeta\n");  // no AreaType column
    ASSERT_EQ(map.size(), 2u);
    EXPECT_TRUE(log.Has("表\"RefProbe\"：第4行第AreaType列数据填写错误: "));
    // An absent enumeration column goes on as for an unknown name.
    EXPECT_TRUE(log.Has("字段名AreaType:填写错误 AreaType枚举不存在这个值, 将返回一个默认值"));
}

TEST_F(TableLoaderTest, TableWithoutFieldNamesStopsWithTheFieldMessage) {
    EXPECT_TRUE(D2TableMgr::LoadTableByText("probe", "title\n   \n1\t2\n", 2, 3).empty());
    EXPECT_TRUE(log.Has("ParseTable fieldCnt null(fieldLine: 2), name: probe"));
    EXPECT_TRUE(D2TableMgr::LoadTable(nullptr, 2, 3).empty());
}

TEST_F(TableLoaderTest, RowsKeepTableOrderAndKeysEqualOnceTrimmedAreOneRow) {
    const auto info =
        D2TableMgr::LoadTableByText("probe", kHead + "30\tA\tx\n 10\tB\ty\n10\tC\tz\n", 2, 3);
    ASSERT_EQ(info.size(), 2u);  // " 10" and "10" are the same key: the earlier row stays
    // The stored key keeps its blank while the field value is trimmed; duplicates are compared by
    // the trimmed form.
    EXPECT_EQ(info[1].key, " 10");
    EXPECT_EQ(info[1].fields.at("Index"), "10");
    EXPECT_TRUE(log.Contains("键:10 , 行:5 (first on line 4)"));
    auto& map = RefProbe::cacheMap();
    D2TableMgr::LoadByTable<RefProbe>(map, info);
    ASSERT_EQ(map.size(), 2u);
    // 30 comes before 10: the map keeps the order of the table and does not sort by key.
    EXPECT_EQ(map.At(0)->Index, 30);
    EXPECT_EQ(map.At(1)->Name, "y");
}
