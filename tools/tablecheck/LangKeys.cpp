/*
 * Gathers the texts that need a translation and, for each, the places that use it, from the UI
 * templates, the data tables and the C++ sources. The three scans are independent and may run in
 * any order: each hands its finds to Add, which trims them and merges them into m_keys. Sources
 * are searched as plain text, not parsed: comments are removed and split literals joined first,
 * then patterns pick out literals by the call or name next to them, and a last filter drops format
 * strings and paths. Template labels are judged by IsValueText unless they carry a LangProxy.
 */
#include "LangKeys.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "refdata/AreaType.h"
#include "refdata/EnumTraits.h"
#include "refdata/LanguageColumns.h"
#include "refdata/RefDiningRoom.h"
#include "refdata/RefDress.h"
#include "refdata/RefFactory.h"
#include "refdata/RefFloor.h"
#include "refdata/RefLanguage.h"
#include "refdata/RefMakeUpRoom.h"
#include "refdata/RefMission.h"
#include "refdata/RefReception.h"
#include "refdata/RefResearch.h"
#include "refdata/RefRestRoom.h"
#include "refdata/RefRoom.h"
#include "refdata/RefShop.h"
#include "refdata/RefVaultRoom.h"

namespace fs = std::filesystem;

namespace {

// An unreadable file gives an empty string: a template then fails to parse and is logged, while a
// source file just yields no keys.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each byte from 0x80 up counts as a letter, so one accented or Chinese character in UTF-8 already
// scores 2 or more and passes the "at least two letters" tests. The loop variable is unsigned
// because isalpha must not be given a negative value.
int Letters(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (std::isalpha(c) || c >= 0x80) ++n;
    return n;
}

// The code with comments blanked out and adjacent literals joined ("a" "b" -> "ab"); each
// literal keeps its quotes and escapes.
std::string Clean(const std::string& code) {
    std::string out;
    out.reserve(code.size());
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            // Stops on the newline, which the outer loop then steps over; the one added below
            // takes its place.
            while (i < code.size() && code[i] != '\n')
                ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            // An unclosed comment swallows the rest of the file. Otherwise i lands on the closing
            // slash and a single space keeps the tokens on either side apart.
            const size_t end = code.find("*/", i + 2);
            i = end == std::string::npos ? code.size() : end + 1;
            out += ' ';
        } else if (c == '\'') {
            // A character literal ('"') must not open a string.
            const size_t end = code.find('\'', i + (code[i + 1] == '\\' ? 3 : 2));
            out += code.substr(i, end - i + 1);
            i = end;
        } else if (c == '"') {
            size_t j = i + 1;
            while (j < code.size() && code[j] != '"')
                j += code[j] == '\\' ? 2 : 1;
            std::string lit = code.substr(i, j - i);  // without the closing quote
            // Join a following literal separated only by white space.
            size_t k = j + 1;
            while (k < code.size() && std::isspace(static_cast<unsigned char>(code[k])))
                ++k;
            // For "ab" "cd", lit starts as the opening quote and ab, gains cd here and gets its
            // closing quote after the loop. The patterns in KeysInSource thus see one text,
            // however many lines it was split over.
            while (k < code.size() && code[k] == '"') {
                size_t m = k + 1;
                while (m < code.size() && code[m] != '"')
                    m += code[m] == '\\' ? 2 : 1;
                lit += code.substr(k + 1, m - k - 1);
                j = m;
                k = m + 1;
                while (k < code.size() && std::isspace(static_cast<unsigned char>(code[k])))
                    ++k;
            }
            out += lit + '"';
            // j is the last closing quote, not the k that ran ahead, so white space after the
            // literal is still copied.
            i = j;
        } else {
            out += c;
        }
    }
    return out;
}

// Expects the literal with both its quotes. Only \n and \t are translated; any other escape gives
// the character after the backslash, so \" becomes a plain quote.
std::string Unquote(const std::string& lit) {
    std::string out;
    for (size_t i = 1; i + 1 < lit.size(); ++i) {
        if (lit[i] == '\\' && i + 2 < lit.size()) {
            const char n = lit[++i];
            out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            out += lit[i];
        }
    }
    return out;
}

// The literals inside the parentheses that open at `open`.
void LiteralsInCall(const std::string& code, size_t open, std::vector<std::string>& out) {
    // The first character read is the opening parenthesis, which raises the depth to 1; the scan
    // ends when it is back at 0. Literals of nested calls are taken too, so f(g("A"), "B") gives A
    // and B.
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '"') {
            // Skipping the whole literal keeps parentheses and semicolons within a text from being
            // counted.
            size_t j = i + 1;
            while (j < code.size() && code[j] != '"')
                j += code[j] == '\\' ? 2 : 1;
            out.push_back(Unquote(code.substr(i, j - i + 1)));
            i = j;
        } else if (code[i] == '(') {
            ++depth;
        } else if (code[i] == ')') {
            if (--depth == 0) return;
        } else if (code[i] == ';') {
            // A semicolon ends the scan at any depth, so an unbalanced parenthesis can't run on
            // through the rest of the file.
            return;
        }
    }
}

// Used for counting letters only: "<b>5</b>" is left with "5" and so has none, while the key
// itself keeps its tags.
std::string WithoutTags(const std::string& s) {
    static const std::regex tag(R"(<[^<>]*>)");
    return std::regex_replace(s, tag, "");
}

// A shown text starts with a capital, or has words.
bool LooksLikeText(const std::string& s) {
    return s.find(' ') != std::string::npos ||
           (!s.empty() && std::isupper(static_cast<unsigned char>(s[0])));
}

// The early return matters: for blank input b is npos, and substr would throw.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

// True for a label that should not be listed as a key. ScanTemplates asks this only for labels
// without a LangProxy.
bool LangKeys::IsValueText(const std::string& text) {
    // Stand-ins the windows replace: numbers, times, "Lv.0", "Rank 1", "Level 1", "I", "II".
    // Also sizes and file names ("1 KB", "save.json") and the languages' own names, which the
    // language list shows as they are.
    static const std::regex value(
        R"(^\s*(Lv\.\s*\d+|Rank \d+|Level \d+|[IVX]+|x\d+|\d+(\.\d+)? ?[KMG]?B|[\w-]+\.(json|txt|db|png))\s*$)");
    for (const auto& l : LanguageColumns::kAll)
        if (text == l.name) return true;
    // "12:30" and "x3" go out by the letter count alone; "Lv.0" and "IV" have two letters and need
    // the pattern. The pattern must match the whole text, so "Level 1 reward" stays a key.
    return Letters(text) < 2 || std::regex_match(text, value);
}

// Three passes over the cleaned code fill one list, and the filter at the end applies to all of
// them. A literal found by more than one pass is merged by the set.
std::set<std::string> LangKeys::KeysInSource(const std::string& raw) {
    const std::string code = Clean(raw);
    std::set<std::string> keys;
    std::vector<std::string> lits;
    // Calls of the text helpers and of what hands a text on to them.
    static const std::regex call(
        R"((Util::SetText|Util::SetTextFormat|\bTranslate|\bTranslateFormat|\bGetValue|)"
        R"(\bGetValueParam|\bShowTip|)"
        R"(\bShowShortage|\bAnswered|\bsetWait)\s*\()");
    // Every match ends in the opening parenthesis, so position plus length minus 1 is the index
    // LiteralsInCall has to start from.
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call);
         it != std::sregex_iterator(); ++it)
        LiteralsInCall(code, static_cast<size_t>(it->position(0) + it->length(0) - 1), lits);
    // Texts kept in fields and constants: title = "...", v.desc = {"...", ...},
    // kNoIncomeTip = "...", textKey = "...", a RuleText {"...", {args}, suffix}.
    static const std::regex field(
        R"((?:\b(?:\w*[Tt]itle|\w*[Dd]esc|\w*[Tt]ip|\w*[Kk]ey|\w*[Tt]ext|state|label|hint|name)\s*=\s*\{?\s*|\{\s*)(\"(?:[^\"\\]|\\.)*\")(\s*,\s*\{)?)");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), field);
         it != std::sregex_iterator(); ++it) {
        const std::string whole = it->str(0);
        // A bare "{" only counts as a RuleText when arguments follow ({"key", {...}}), and
        // a lower-case word there is a map entry ({"aqua", {0, 1, 1}}), not a text.
        const std::string lit = Unquote(it->str(1));
        // A match that begins with a field name skips this test: title = "ok" is taken as it is,
        // and only a bare brace has to prove itself.
        if (whole[0] == '{' && (!(*it)[2].matched || !LooksLikeText(lit))) continue;
        lits.push_back(lit);
    }
    // Named text constants: static constexpr const char* kNotASave = "This file is not ...".
    static const std::regex constant(
        R"(\bconst\s+char\s*\*\s*(?:const\s+)?k\w+\s*=\s*(\"(?:[^\"\\]|\\.)*\"))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), constant);
         it != std::sregex_iterator(); ++it) {
        // Constants can hold anything, so a space is required here. A one-word constant gets in
        // only if its name fits the field pattern, as kNoIncomeTip does.
        const std::string lit = Unquote(it->str(1));
        if (lit.find(' ') != std::string::npos && LooksLikeText(lit)) lits.push_back(lit);
    }
    for (const std::string& l : lits) {
        // Format strings of fmt ("{} {}/{}", "{:.0f}") and paths are no keys; a key has words
        // outside its tags.
        if (Letters(WithoutTags(l)) < 2 || l.find("{}") != std::string::npos ||
            l.find("{:") != std::string::npos)
            continue;
        // Drops "ui/main" but keeps "Win / lose", which has spaces.
        if (l.find('/') != std::string::npos && l.find(' ') == std::string::npos) continue;
        // Keys are stored untrimmed here; "Rank " and "Rank" become one only in Add.
        keys.insert(l);
    }
    return keys;
}

void LangKeys::Add(const std::string& raw, const std::string& where) {
    // The table trims its fields and the lookup finds "Rank " as "Rank".
    const std::string key = Trim(raw);
    if (key.empty()) return;
    // The first sighting creates the entry; later ones add their place to it.
    m_keys[key].insert(where);
}

// Lists the labels of every .json under the asset directory's ui folder. If that folder can't be
// opened, the error code ends the loop at once and nothing is added.
void LangKeys::ScanTemplates(const std::string& assetDir) {
    std::error_code ec;
    const fs::path dir = fs::path(assetDir) / "ui";
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the files, and any errors logged, come in the
    // same order each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The false turns exceptions off, so a broken file comes back as discarded and the other
        // templates are still scanned.
        const nlohmann::json j = nlohmann::json::parse(ReadFile(file), nullptr, false);
        if (j.is_discarded()) {
            eng::Log::Error("template {} is no JSON; its texts are not listed", file.string());
            continue;
        }
        const std::string where = fs::relative(file, assetDir, ec).generic_string();
        // A std::function because the lambda calls itself for the children. The text and proxy key
        // are local to each call, so a LangProxy affects only the Text on its own node.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
            std::string text, proxyKey;
            bool hasText = false, marked = false;
            if (auto c = n.find("components"); c != n.end() && c->is_array())
                for (const auto& comp : *c) {
                    const std::string type = comp.value("type", "");
                    if (type == "Text") {
                        hasText = true;
                        text = comp.value("text", "");
                    } else if (type == "LangProxy") {
                        marked = true;
                        proxyKey = comp.value("key", "");
                    }
                }
            if (hasText) {
                const std::string key = proxyKey.empty() ? text : proxyKey;
                if (marked ? Letters(key) >= 2 : !IsValueText(key)) Add(key, where);
            }
            if (auto ch = n.find("children"); ch != n.end() && ch->is_array())
                for (const auto& c : *ch)
                    walk(c);
        };
        walk(j);
    }
}

void LangKeys::ScanTables() {
    for (const auto& [k, r] : RefRoom::cacheMap()) {
        Add(r->Title, "refdata/room Title");
        Add(r->Desc, "refdata/room Desc");
    }
    // Generic because the row types differ but all have Title and Desc; tables with other fields
    // get their own loops.
    auto lines = [this](const auto& map, const std::string& name) {
        for (const auto& [k, r] : map) {
            Add(r->Title, "refdata/" + name + " Title");
            Add(r->Desc, "refdata/" + name + " Desc");
        }
    };
    lines(RefReception::cacheMap(), "reception");
    lines(RefDress::cacheMap(), "dress");
    lines(RefFloor::cacheMap(), "floor");
    lines(RefMakeUpRoom::cacheMap(), "makeuproom");
    lines(RefRestRoom::cacheMap(), "restroom");
    lines(RefDiningRoom::cacheMap(), "diningroom");
    for (const auto& [k, r] : RefVaultRoom::cacheMap())
        Add(r->Desc, "refdata/vaultroom Desc");
    for (const auto& [k, r] : RefFactory::cacheMap())
        Add(r->FactoryName, "refdata/factory FactoryName");
    for (const auto& [k, r] : RefResearch::cacheMap()) {
        Add(r->Title, "refdata/research Title");
        Add(r->Title2, "refdata/research Title2");
        Add(r->Desc, "refdata/research Desc");
        Add(r->MainDesc, "refdata/research Desc2");
    }
    for (const auto& [k, r] : RefMission::cacheMap())
        Add(r->Desc, "refdata/mission Desc");
    for (const auto& [k, r] : RefShop::cacheMap())
        Add(r->Desc, "refdata/shop Desc");
    // The build window names the area it builds by its kind ("Build a new PhotoStudio").
    for (int t = 0; t <= static_cast<int>(AreaType::Vault); ++t)
        Add(std::string(EnumName(static_cast<AreaType>(t))), "AreaType name (build window)");
}

// Places are given relative to the parent of sourceDir, so for "repo/src" a file reads
// "src/a/B.cpp". Pass the directory without a trailing slash: parent_path would then strip only
// the slash and the "src/" would be lost.
void LangKeys::ScanSources(const std::string& sourceDir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(sourceDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (ext == ".cpp" || ext == ".h") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string where =
            fs::relative(file, fs::path(sourceDir).parent_path(), ec).generic_string();
        for (const std::string& key : KeysInSource(ReadFile(file)))
            Add(key, where);
    }
}
