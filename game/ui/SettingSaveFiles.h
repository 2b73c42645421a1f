#pragma once
// The player's save files in the data folder (the save store's own folder): export the running
// game as a JSON document, list the documents there, and stage one to replace the game. The
// running game cannot take another store in place (every manager, view and window holds
// state read from it), so a staged import is applied before the store opens at the next start,
// with the replaced store kept as a backup.
//
// Names come from the player (picked from the list, or made here): only a plain file name
// directly in the data folder is used, never a path.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Singleton.h"

struct SaveFileEntry {
    std::string name;
    int64_t bytes = 0;
};

class SettingSaveFiles : public Singleton<SettingSaveFiles> {
  public:
    static constexpr const char* kExtension = ".json";
    // Shown texts (language keys) of the refusals.
    static constexpr const char* kBadName = "Use a plain file name without / \\ or ..";
    static constexpr const char* kNotASave = "This file is not a save of this game";
    static constexpr const char* kNoFolder = "There is no folder for save files";
    static constexpr const char* kNotWritten = "The save file could not be written";
    static constexpr const char* kMissing = "That file is no longer in the save folder";

    // The document waiting beside the save store for the next start.
    static std::filesystem::path PendingImportOf(const std::filesystem::path& saveFile);
    // At start, before the store opens: makes a staged document the save (the old store kept
    // as a backup). False when nothing was applied; `note` says what happened, if anything.
    static bool ApplyPendingImport(const std::filesystem::path& saveFile, std::string& note);

    // True when `name` is a plain file name: not empty, no separators, no "..", no control
    // characters, not hidden. whyKey is the shown refusal.
    static bool CheckFileName(const std::string& name, std::string& whyKey);

    // The store's folder and file; a memory store (tests) uses what SetPaths gave.
    std::filesystem::path DataDir() const;
    std::filesystem::path SaveFile() const;
    void SetPaths(std::filesystem::path dataDir, std::filesystem::path saveFile);

    // The save documents (*.json regular files) in the data folder, by name from the last:
    // the exports, named by their time, newest first.
    std::vector<SaveFileEntry> List() const;
    // "save-20261224-061500.json" from the wall clock, numbered when taken.
    std::string NewExportName() const;
    // Writes the running game's store to the named file of the data folder.
    bool Export(const std::string& name, std::string& whyKey);
    // Checks the named document as a whole and stages it for the next start.
    bool StageImport(const std::string& name, std::string& whyKey);
    bool HasPendingImport() const;

  private:
    bool Resolve(const std::string& name, std::filesystem::path& out, std::string& whyKey) const;

    std::filesystem::path m_dataDir;
    std::filesystem::path m_saveFile;
};
