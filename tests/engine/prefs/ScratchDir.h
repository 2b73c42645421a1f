/*
 * Makes a uniquely named directory under the system's temporary folder on construction and deletes
 * it with its contents on destruction, so tests never meet each other's files.
 */
#pragma once
// A fresh directory per test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace test {

class ScratchDir {
  public:
    ScratchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "prefs-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        if (mkdtemp(tmpl.data())) m_path = tmpl;
        EXPECT_FALSE(m_path.empty()) << "mkdtemp failed";
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing from the destructor.
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same directory twice.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const char* name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

}  // namespace test
