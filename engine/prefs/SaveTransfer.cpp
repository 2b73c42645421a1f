#include "engine/prefs/SaveTransfer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/time/WallClock.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// These words are part of the file format: Check compares against the same strings, so changing
// one here makes earlier exports unreadable.
const char* KindName(PrefsKind k) {
    switch (k) {
        case PrefsKind::Int:
            return "int";
        case PrefsKind::Float:
            return "float";
        case PrefsKind::String:
            return "string";
        case PrefsKind::None:
            break;
    }
    return "none";
}

}  // namespace

std::string SaveTransfer::ToJson(const MemoryPrefs& values, const std::string& versionKey) {
    json keys = json::array();
    std::vector<std::string> names;
    values.ForEach([&](const std::string& k, const MemoryPrefs::Value&) { names.push_back(k); });
    // Sorting makes the text independent of the order ForEach uses, so equal values give equal
    // documents.
    std::sort(names.begin(), names.end());
    for (const std::string& k : names) {
        json e{{"key", k}, {"kind", KindName(values.KindOf(k))}};
        switch (values.KindOf(k)) {
            case PrefsKind::Int:
                e["value"] = values.GetInt(k, 0);
                break;
            case PrefsKind::Float: {
                const float f = values.GetFloat(k, 0.0f);
                // JSON has no NaN or infinity: such a float is written as null.
                e["value"] = std::isfinite(f) ? json(f) : json(nullptr);
                break;
            }
            case PrefsKind::String:
                e["value"] = values.GetString(k, "");
                break;
            case PrefsKind::None:
                // This continues the for loop, not the switch, so the entry is dropped before
                // push_back.
                continue;
        }
        keys.push_back(std::move(e));
    }
    // The version is read from the values themselves, with 0 when the key is absent. The key also
    // stays in the list, which is why Check compares the two.
    const json doc{
        {"format", kFormat}, {"version", values.GetInt(versionKey, 0)}, {"keys", std::move(keys)}};
    // Bytes that are not valid UTF-8 come out as U+FFFD; the default handler would throw instead.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

bool SaveTransfer::FromJson(const std::string& text, const std::string& versionKey, int maxVersion,
                            MemoryPrefs& values, std::string& why, const ValueCheck& check) {
    // Every member is type-checked below; a shape the checks missed is still a refusal, never
    // an exception out of the import.
    MemoryPrefs read;
    try {
        if (!Check(text, versionKey, maxVersion, read, why)) return false;
    } catch (const json::exception& e) {
        why = std::string("malformed document: ") + e.what();
        return false;
    }
    if (check && !check(read, why)) return false;
    values = std::move(read);
    return true;
}

bool SaveTransfer::Check(const std::string& text, const std::string& versionKey, int maxVersion,
                         MemoryPrefs& values, std::string& why) {
    // With exceptions turned off, a syntax error yields a discarded value, which the next test
    // refuses.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON document";
        return false;
    }
    // contains has to come first, because operator[] on a const json must not be given a missing
    // key.
    if (!doc.contains("format") || !doc["format"].is_string() ||
        doc["format"].get<std::string>() != kFormat) {
        why = std::string("not a save export (\"format\" is not \"") + kFormat + "\")";
        return false;
    }
    if (!doc.contains("version") || !doc["version"].is_number_integer()) {
        why = "no save-format version";
        return false;
    }
    // Held in 64 bits, so 4294967297 is refused and not narrowed to 1.
    const int64_t version = doc["version"].get<int64_t>();
    if (version < 0 || version > maxVersion) {
        why = "save-format version " + std::to_string(version) +
              " is not one this game reads (0 to " + std::to_string(maxVersion) + ")";
        return false;
    }
    if (!doc.contains("keys") || !doc["keys"].is_array()) {
        why = "no \"keys\" list";
        return false;
    }
    // Entries gather here and reach values only at the end, so a refusal halfway through leaves
    // the caller's object as it was.
    MemoryPrefs out;
    size_t i = 0;
    for (const json& e : doc["keys"]) {
        const std::string at = "entry " + std::to_string(i++);
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() ||
            e["key"].get<std::string>().empty()) {
            why = at + ": no key";
            return false;
        }
        const std::string key = e["key"].get<std::string>();
        if (out.HasKey(key)) {
            why = at + ": key \"" + key + "\" appears twice";
            return false;
        }
        // A missing or non-text kind becomes an empty string and ends in the unknown-kind refusal
        // below.
        const std::string kind =
            e.contains("kind") && e["kind"].is_string() ? e["kind"].get<std::string>() : "";
        // A missing value reads as null, which is refused for an int or a string and taken as NaN
        // for a float.
        const json v = e.contains("value") ? e["value"] : json();
        if (kind == "int") {
            // 2147483647 passes and 2147483648 does not. 5.0 is refused as well, since the parser
            // holds it as a floating-point number.
            if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                v.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
                why = at + ": \"" + key + "\" is an int without a 32-bit integer value";
                return false;
            }
            out.SetInt(key, static_cast<int32_t>(v.get<int64_t>()));
        } else if (kind == "float") {
            // ToJson writes both NaN and infinity as null, so an exported infinity comes back as
            // NaN.
            if (v.is_null()) {
                out.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            } else if (v.is_number() && std::isfinite(v.get<double>()) &&
                       std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) {
                // The range was tested on the double, before narrowing: 1e39 lies above the
                // largest float, about 3.4e38, and is refused.
                out.SetFloat(key, static_cast<float>(v.get<double>()));
            } else {
                why = at + ": \"" + key + "\" is a float without a number value";
                return false;
            }
        } else if (kind == "string") {
            if (!v.is_string()) {
                why = at + ": \"" + key + "\" is a string without a text value";
                return false;
            }
            out.SetString(key, v.get<std::string>());
        } else {
            why = at + ": \"" + key + "\" has the unknown kind \"" + kind + "\"";
            return false;
        }
    }
    // When the list holds the version key too, it must agree, or the imported store would name a
    // different format than the document.
    if (out.HasKey(versionKey) && out.GetInt(versionKey, -1) != version) {
        why = "the version key says " + std::to_string(out.GetInt(versionKey, -1)) +
              ", the document " + std::to_string(version);
        return false;
    }
    values = std::move(out);
    return true;
}

bool SaveTransfer::Export(const SqlitePrefs& store, const fs::path& file,
                          const std::string& versionKey, std::string& why) {
    return Export(store.Values(), file, versionKey, why);
}

bool SaveTransfer::Export(const MemoryPrefs& values, const fs::path& file,
                          const std::string& versionKey, std::string& why) {
    const std::string text = ToJson(values, versionKey);
    // The temporary file sits beside the target, so the rename stays within one file system and
    // swaps the export in as one step. A failed write leaves an earlier export untouched.
    const fs::path tmp = fs::path(file.native() + ".tmp");
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings a full disk to light while the stream can still be tested; the end of
        // the scope then closes the file before the rename.
        out.flush();
        if (!out) {
            why = "cannot write " + tmp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        why = "cannot write " + file.string() + ": " + ec.message();
        // remove overwrites ec, so why has to be built before it.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool SaveTransfer::Import(const fs::path& document, const fs::path& saveFile,
                          const std::string& versionKey, int maxVersion, fs::path& backupTo,
                          std::string& why, const ValueCheck& check) {
    std::ifstream in(document, std::ios::binary);
    if (!in) {
        why = "cannot read " + document.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    MemoryPrefs values;
    if (!FromJson(text.str(), versionKey, maxVersion, values, why, check)) return false;

    std::error_code ec;
    if (fs::exists(saveFile, ec)) {
        // The old store, folded and closed, copied aside before it is replaced.
        {
            SqlitePrefs old(saveFile);
            if (old.LockedByAnother()) {
                why = "the save is in use by a running game";
                return false;
            }
        }
        const std::string stamp = Engine::Get().Clock().UtcStamp();
        backupTo = fs::path(saveFile.native() + ".backup-" + stamp);
        for (int n = 2; fs::exists(backupTo, ec); ++n)
            backupTo = fs::path(saveFile.native() + ".backup-" + stamp + "-" + std::to_string(n));
        fs::copy_file(saveFile, backupTo, ec);
        if (ec) {
            why = "cannot keep a backup at " + backupTo.string() + ": " + ec.message();
            return false;
        }
    }
    SqlitePrefs store(saveFile);
    if (!store.IsPersistent() || store.ReadOnly()) {
        why = "the save store cannot be written";
        return false;
    }
    const fs::path marker = fs::path(store.File().native() + SqlitePrefs::kImportMarker);
    {
        // Whole or absent: a kill while it is written must not leave a marker without its path.
        const fs::path tmp = fs::path(marker.native() + ".tmp");
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << backupTo.string() << "\n";
        out.close();
        if (!out) {
            why = "cannot write " + tmp.string();
            fs::remove(tmp, ec);
            return false;
        }
        fs::rename(tmp, marker, ec);
        if (ec) {
            why = "cannot write " + marker.string() + ": " + ec.message();
            fs::remove(tmp, ec);
            return false;
        }
    }
    const bool replaced = store.ReplaceAll(values, why);
    fs::remove(marker, ec);
    if (!replaced) {
        why = "the save could not be replaced (" + why + "); it is left as it was";
        return false;
    }
    return true;
}

}  // namespace eng
