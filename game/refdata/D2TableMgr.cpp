/*
 * Turns tab-separated text into rows of named fields, the first stage before LoadByTable makes
 * typed rows. The text is cut into lines, the field line supplies the column names, and each later
 * content line is matched to them by position. Bad lines are logged and left out, while a missing
 * or nameless field line ends the parse with no rows. The pieces are views into the text, so it
 * must stay alive until the loop ends.
 */
#include "refdata/D2TableMgr.h"

#include <unordered_map>

namespace {

// Returns its own copy, so the result outlives the text; a piece of blanks gives an empty string.
std::string Trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n\v\f");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n\v\f");
    return std::string(s.substr(b, e - b + 1));
}

// With dropEmpty false, "a,,b" split on a comma gives "a", "" and "b"; with true, "a" and "b".
// Tabs need false, or later fields would slide into the wrong columns.
std::vector<std::string_view> SplitOn(std::string_view s, char sep, bool dropEmpty) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(sep, start);
        const std::string_view piece =
            s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!dropEmpty || !piece.empty()) out.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

TableInfo D2TableMgr::LoadTable(const TextAsset* tableText, int fieldLine, int contentLine) {
    if (!tableText) return {};
    return LoadTableByText(tableText->name, tableText->text, fieldLine, contentLine);
}

TableInfo D2TableMgr::LoadTableByText(const std::string& tableName, const std::string& tableText,
                                      int fieldLine, int contentLine) {
    TableInfo rows;
    std::unordered_map<std::string, int> keys;  // trimmed first field -> its line
    std::vector<std::string> names;
    bool haveNames = false;
    // A file saved with CR-only line endings would be one line: read each CR as a break.
    std::string text;
    // Text without a CR is read in place; otherwise this points at the rewritten copy, declared
    // outside the block so the views stay valid.
    const std::string* source = &tableText;
    if (tableText.find('\r') != std::string::npos) {
        text.reserve(tableText.size());
        bool crOnly = false;
        // For example, "a", CR, "b", CR LF, "c" becomes three lines, with only the first CR
        // replaced.
        for (size_t i = 0; i < tableText.size(); ++i) {
            // CR LF stays as it is (the CR is trimmed with the line); a lone CR breaks.
            if (tableText[i] == '\r' && (i + 1 >= tableText.size() || tableText[i + 1] != '\n')) {
                crOnly = true;
                text += '\n';
            } else {
                text += tableText[i];
            }
        }
        if (crOnly)
            eng::Log::Warning("table {}: CR-only line endings, each CR read as a line break",
                              tableName);
        source = &text;
    }
    // Completely empty lines vanish before numbering; lines of blanks keep their number.
    const auto lines = SplitOn(*source, '\n', true);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string_view piece = lines[i];
        if (Trimmed(piece).empty()) continue;
        if (n == fieldLine) {
            // Names keep their column positions, so an unnamed column still takes its place.
            names.clear();
            bool anyName = false;
            for (auto f : SplitOn(piece, '\t', false)) {
                names.push_back(Trimmed(f));
                anyName = anyName || !names.back().empty();
            }
            if (!anyName) {
                eng::Log::Error("ParseTable fieldCnt <= 0, name:{}", tableName);
                return rows;
            }
            haveNames = true;
            continue;
        }
        // Lines ahead of contentLine, such as the free text, are passed over without a message.
        if (n < contentLine) continue;
        if (!haveNames) {
            eng::Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", fieldLine,
                            tableName);
            return rows;
        }
        const auto fields = SplitOn(piece, '\t', false);
        // A lone field counts as an empty row unless the table has just one column.
        if (fields.size() < 2 && fields.size() < names.size()) {
            eng::Log::Error("这是一个空行,表:{} , 行:{}", tableName, n);
            continue;
        }
        if (fields.size() > names.size())
            eng::Log::Warning(
                "table {} line {}: {} fields but {} columns, the extra ones are "
                "ignored",
                tableName, n, fields.size(), names.size());
        TableRow row;
        row.key = std::string(fields[0]);
        row.line = n;
        row.fields.reserve(names.size());
        // A short line still gets every named column: with id, name and price, the line "7\tRed"
        // has price as an empty string.
        for (size_t f = 0; f < names.size(); ++f)
            if (!names[f].empty())
                row.fields.emplace(names[f],
                                   f < fields.size() ? Trimmed(fields[f]) : std::string());
        // Keys equal once trimmed are the same row to the loader.
        const std::string trimmedKey = Trimmed(row.key);
        // The first row wins: "7" and " 7" collide, and the later line is logged and dropped. An
        // empty key counts as a key too, so only one such row is kept.
        if (auto [it, added] = keys.emplace(trimmedKey, n); !added) {
            const std::string failure =
                "An item with the same key has already been added. Key: " + trimmedKey;
            eng::Log::Error("{} {} : 键:{} , 行:{} (first on line {})", failure, tableName,
                            trimmedKey, n, it->second);
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
