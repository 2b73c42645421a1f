#include "ui/SettingSaveFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/LocalSave.h"
#include "core/SaveSchema.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SaveTransfer.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/time/WallClock.h"

namespace fs = std::filesystem;

namespace {

// A save document is a few hundred keys; anything far bigger is not one.
constexpr std::uintmax_t kMaxDocumentBytes = 16u * 1024u * 1024u;

// The length test comes first: for a string shorter than the tail the subtraction would wrap and
// compare would throw.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A path that is missing or cannot be read yields another type, so it counts as not regular and no
// exception is thrown.
bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    // A link could point anywhere: only the folder's own files count.
    return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

// The text goes to a second file in the same folder, which is then renamed over the target, so the
// target's name does not stand for a half-written document.
bool WriteAtomically(const fs::path& file, const std::string& text) {
    const fs::path tmp = fs::path(file.native() + ".tmp");
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may fail only when it reaches the disk, so the stream is flushed before
        // its state is tested.
        out.flush();
        if (!out) return false;
    }
    // The block above has closed the stream by now; some platforms refuse to rename an open file.
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace

// The suffix is added to the whole name, so "a.db" gives "a.db.import" in the same folder. List
// does not show it, as it does not end in .json.
fs::path SettingSaveFiles::PendingImportOf(const fs::path& saveFile) {
    return fs::path(saveFile.native() + ".import");
}

bool SettingSaveFiles::ApplyPendingImport(const fs::path& saveFile, std::string& note) {
    const fs::path pending = PendingImportOf(saveFile);
    std::error_code ec;
    if (!fs::exists(pending, ec)) return false;
    fs::path backup;
    std::string why;
    if (eng::SaveTransfer::Import(pending, saveFile, SaveSchema::VERSION_KEY,
                                  SaveSchema::kCurrentVersion, backup, why,
                                  SaveSchema::CheckValues)) {
        fs::remove(pending, ec);
        note = "the imported save " + pending.string() + " replaced " + saveFile.string() +
               (backup.empty() ? "" : "; the old save is kept as " + backup.string());
        eng::Log::Info("{}", note);
        return true;
    }
    if (why == "the save is in use by a running game") {
        note = "the imported save waits: " + why;  // tried again at the next start
    } else {
        // Checked when it was staged, so this is damage since: set aside, not retried forever.
        const fs::path refused = fs::path(pending.native() + ".refused");
        fs::rename(pending, refused, ec);
        note = "the imported save was refused (" + why + "); it is kept as " + refused.string();
    }
    eng::Log::Error("{}", note);
    return false;
}

bool SettingSaveFiles::CheckFileName(const std::string& name, std::string& whyKey) {
    // The cast matters where char is signed: the bytes of accented letters would be negative there
    // and pass for control characters.
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    // empty() is tested first because front() needs at least one character. The limit of 120
    // counts bytes, so a name in a non-Latin script reaches it with fewer letters.
    if (name.empty() || name.size() > 120 || control || name.front() == '.' ||
        name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos) {
        whyKey = kBadName;
        eng::Log::Warning("save file name \"{}\" refused: not a plain file name", name);
        return false;
    }
    return true;
}

fs::path SettingSaveFiles::SaveFile() const {
    if (auto* sql = dynamic_cast<eng::SqlitePrefs*>(&LocalSave::Store())) return sql->File();
    return m_saveFile;
}

// A store opened by a bare file name has an empty parent path, which Resolve and List treat as no
// folder.
fs::path SettingSaveFiles::DataDir() const {
    if (auto* sql = dynamic_cast<eng::SqlitePrefs*>(&LocalSave::Store()))
        return sql->File().parent_path();
    return m_dataDir;
}

void SettingSaveFiles::SetPaths(fs::path dataDir, fs::path saveFile) {
    m_dataDir = std::move(dataDir);
    m_saveFile = std::move(saveFile);
}

// The name is checked before it is joined, since joining an absolute path would drop the folder
// altogether. out is written only on success.
bool SettingSaveFiles::Resolve(const std::string& name, fs::path& out, std::string& whyKey) const {
    if (!CheckFileName(name, whyKey)) return false;
    const fs::path dir = DataDir();
    if (dir.empty()) {
        whyKey = kNoFolder;
        eng::Log::Error("save files: the save store has no folder");
        return false;
    }
    out = dir / name;
    return true;
}

std::vector<SaveFileEntry> SettingSaveFiles::List() const {
    std::vector<SaveFileEntry> out;
    const fs::path dir = DataDir();
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return out;
    // The error_code forms keep a failing folder from throwing: the walk stops and the entries
    // found so far are returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // CheckFileName would refuse a leading dot or ".." after the pick, so such files are not
        // offered at all.
        if (!EndsWith(name, kExtension) || name.front() == '.' ||
            name.find("..") != std::string::npos || !IsRegularFile(it->path()))
            continue;
        std::error_code sizeEc;
        const auto bytes = fs::file_size(it->path(), sizeEc);
        // A file whose size cannot be read is still listed, with 0 bytes.
        out.push_back({name, sizeEc ? 0 : static_cast<int64_t>(bytes)});
    }
    // Names hold the time from year to second with leading zeros, so text order is time order:
    // save-20261224-061500 comes before save-20261223-235959.
    std::sort(out.begin(), out.end(),
              [](const SaveFileEntry& a, const SaveFileEntry& b) { return a.name > b.name; });
    return out;
}

std::string SettingSaveFiles::NewExportName() const {
    const eng::LocalDateTime t = eng::Engine::Get().Clock().LocalNow();
    const std::string stem = fmt::format("save-{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month,
                                         t.day, t.hour, t.minute, t.second);
    const fs::path dir = DataDir();
    std::string name = stem + kExtension;
    std::error_code ec;
    // The first name has no number, so a second export within the same second ends in "-2", the
    // next in "-3". Without a folder the plain name is returned and Export refuses it.
    for (int n = 2; !dir.empty() && fs::exists(dir / name, ec); ++n)
        name = stem + "-" + std::to_string(n) + kExtension;
    return name;
}

bool SettingSaveFiles::Export(const std::string& name, std::string& whyKey) {
    fs::path file;
    if (!Resolve(name, file, whyKey)) return false;
    eng::PrefsStore& store = LocalSave::Store();
    store.Flush();
    const eng::MemoryPrefs* values = nullptr;
    if (auto* sql = dynamic_cast<eng::SqlitePrefs*>(&store)) values = &sql->Values();
    if (auto* mem = dynamic_cast<eng::MemoryPrefs*>(&store)) values = mem;
    // This text stands only when the store is neither of the two known kinds; values is then null
    // and the transfer is not called.
    std::string why = "the store cannot be read as a whole";
    if (!values || !eng::SaveTransfer::Export(*values, file, SaveSchema::VERSION_KEY, why)) {
        whyKey = kNotWritten;
        eng::Log::Error("export to {} failed: {}", file.string(), why);
        return false;
    }
    eng::Log::Info("exported the save to {}", file.string());
    return true;
}

bool SettingSaveFiles::StageImport(const std::string& name, std::string& whyKey) {
    fs::path file;
    if (!Resolve(name, file, whyKey)) return false;
    std::error_code ec;
    if (!IsRegularFile(file)) {
        whyKey = kMissing;
        eng::Log::Warning("import of {} refused: not a file of the save folder", file.string());
        return false;
    }
    const auto bytes = fs::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || bytes > kMaxDocumentBytes || !in) {
        whyKey = kNotASave;
        eng::Log::Warning("import of {} refused: unreadable or too big", file.string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    eng::MemoryPrefs values;
    std::string why;
    if (!eng::SaveTransfer::FromJson(text.str(), SaveSchema::VERSION_KEY,
                                     SaveSchema::kCurrentVersion, values, why,
                                     SaveSchema::CheckValues)) {
        whyKey = kNotASave;
        eng::Log::Warning("import of {} refused: {}", file.string(), why);
        return false;
    }
    const fs::path save = SaveFile();
    if (save.empty() || !WriteAtomically(PendingImportOf(save), text.str())) {
        whyKey = kNotWritten;
        eng::Log::Error("import of {}: the document could not be staged beside {}", file.string(),
                        save.string());
        return false;
    }
    eng::Log::Info("import of {} staged: it replaces the save at the next start", file.string());
    return true;
}

bool SettingSaveFiles::HasPendingImport() const {
    const fs::path save = SaveFile();
    std::error_code ec;
    // Without the empty test the path would be a bare ".import" in the working directory.
    return !save.empty() && fs::exists(PendingImportOf(save), ec);
}
