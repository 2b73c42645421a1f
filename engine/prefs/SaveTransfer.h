#pragma once
// A save store as one JSON document, for export and import: every key with its kind and
// value, and the save-format version. An import is checked as a whole (format, version, every
// kind and value) before anything is touched; the store it replaces is kept as a backup.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/prefs/MemoryPrefs.h"

namespace eng {

class SqlitePrefs;

class SaveTransfer {
  public:
    // The document's "format" member.
    static constexpr const char* kFormat = "bridal-studio-save";
    // The game's own check of the values (money that cannot be, counts out of range); false
    // with the reason refuses the document.
    using ValueCheck = std::function<bool(const MemoryPrefs& values, std::string& why)>;

    // The whole document; versionKey names the key that holds the save-format version.
    static std::string ToJson(const MemoryPrefs& values, const std::string& versionKey);
    // Parses and checks a document; false with the reason, and values untouched, when any part
    // is wrong. maxVersion: the newest format this build reads.
    static bool FromJson(const std::string& text, const std::string& versionKey, int maxVersion,
                         MemoryPrefs& values, std::string& why, const ValueCheck& check = {});

    static bool Export(const SqlitePrefs& store, const std::filesystem::path& file,
                       const std::string& versionKey, std::string& why);
    // The same for values already in memory (the running game's view of its store).
    static bool Export(const MemoryPrefs& values, const std::filesystem::path& file,
                       const std::string& versionKey, std::string& why);
    // Replaces the store at saveFile with the document in one transaction (all keys or, when
    // cut short, none); the old file is copied to backupTo first (set on success). A marker
    // beside the save names the backup while the import runs, so a start after a kill says so.
    static bool Import(const std::filesystem::path& document, const std::filesystem::path& saveFile,
                       const std::string& versionKey, int maxVersion,
                       std::filesystem::path& backupTo, std::string& why,
                       const ValueCheck& check = {});

  private:
    static bool Check(const std::string& text, const std::string& versionKey, int maxVersion,
                      MemoryPrefs& values, std::string& why);
};

}  // namespace eng
