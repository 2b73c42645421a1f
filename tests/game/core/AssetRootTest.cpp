/*
 * Builds a small tree of real folders under the temp directory and asks FindRoot which of them it
 * would use, given a requested folder, a program path and a build tree. A folder qualifies by its
 * refdata subfolder, which here may be empty. The tests cover the order of preference, a moved
 * install and the two ways to end in an error.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/LocalAssetMgr.h"

// Where a run takes its assets from: --assets, else an install beside the program (which may
// have been moved), else the build tree; never a folder without the tables.

namespace fs = std::filesystem;

namespace {

class AssetRoot : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders;
        // leftovers under the same name are deleted first.
        m_dir = fs::temp_directory_path() / ("bs_assetroot_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        // <dir>/prefix/bin/bridal-studio with <dir>/prefix/share/bridal-studio/refdata,
        // and a build tree with its own assets.
        fs::create_directories(m_dir / "prefix" / "bin");
        fs::create_directories(Installed() + "/refdata");
        fs::create_directories(BuildTree() + "/refdata");
        fs::create_directories(m_dir / "empty");
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Only the bin folder is created, never this program, so FindRoot has to work from the path
    // alone.
    std::string Exe() const { return (m_dir / "prefix" / "bin" / "bridal-studio").string(); }
    std::string Installed() const {
        return (m_dir / "prefix" / "share" / "bridal-studio").string();
    }
    std::string BuildTree() const { return (m_dir / "src" / "assets").string(); }
    std::string Empty() const { return (m_dir / "empty").string(); }

  private:
    fs::path m_dir;
};

}  // namespace

TEST_F(AssetRoot, TakesTheFirstFolderThatHoldsTheTables) {
    // In each case the build tree is a valid choice too, so the reason is compared as well as the
    // folder to tell which rule decided.
    const struct {
        const char* name;
        std::string requested, exe, buildTree;
        std::string dir;  // expected; empty: none
        const char* reason;
    } cases[] = {
        {"--assets wins", BuildTree(), Exe(), BuildTree(), BuildTree(), "--assets"},
        {"installed beside the program", "", Exe(), BuildTree(), Installed(),
         "installed next to the executable"},
        {"no install: the build tree", "", Empty() + "/bin/bridal-studio", BuildTree(), BuildTree(),
         "build tree"},
        {"program unknown: the build tree", "", "", BuildTree(), BuildTree(), "build tree"},
    };
    for (auto& c : cases) {
        const AssetRootChoice got = LocalAssetMgr::FindRoot(c.requested, c.exe, c.buildTree);
        EXPECT_EQ(got.dir, c.dir) << c.name;
        EXPECT_EQ(got.reason, c.reason) << c.name;
        EXPECT_TRUE(got.error.empty()) << c.name << ": " << got.error;
    }
}

TEST_F(AssetRoot, AMovedInstallStillFindsItsOwnAssets) {
    // Three steps up from prefix/share/bridal-studio is the test's own folder, so the rename turns
    // prefix into moved beside it. The build tree still exists and must not be chosen.
    const fs::path moved =
        fs::path(Installed()).parent_path().parent_path().parent_path() / "moved";
    fs::rename(fs::path(Exe()).parent_path().parent_path(), moved);
    const AssetRootChoice got =
        LocalAssetMgr::FindRoot("", (moved / "bin" / "bridal-studio").string(), BuildTree());
    EXPECT_EQ(got.dir, (moved / "share" / "bridal-studio").string());
}

TEST_F(AssetRoot, ABadRequestOrNothingFoundIsAnErrorNotAnotherFolder) {
    // A mistyped --assets must not quietly run another copy.
    const AssetRootChoice bad = LocalAssetMgr::FindRoot(Empty(), Exe(), BuildTree());
    EXPECT_TRUE(bad.dir.empty());
    EXPECT_EQ(bad.error,
              "--assets " + Empty() + " is not an asset folder (it has no refdata/ folder)");

    const AssetRootChoice none =
        LocalAssetMgr::FindRoot("", Empty() + "/bin/bridal-studio", Empty() + "/gone");
    EXPECT_TRUE(none.dir.empty());
    // Must hold before the two entries are indexed below: first the install folder worked out from
    // the program's path, then the build tree.
    ASSERT_EQ(none.tried.size(), 2u);
    EXPECT_EQ(none.error, "no asset folder found; looked in " + none.tried[0] + " " +
                              none.tried[1] + " (start with --assets DIR)");
    EXPECT_NE(none.tried[0].find("share/bridal-studio"), std::string::npos);
}
