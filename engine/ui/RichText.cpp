#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/base/NumberText.h"
#include "engine/ui/UiJson.h"

namespace eng::ui {
namespace {

enum class TagKind { Color, Size };

struct Token {
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Color;
    glm::vec4 color{1.0f};
    float size = 0;
    // A view into the caller's markup, which must outlive the tokens; the finished runs hold
    // copies.
    std::string_view raw;  // the text as written
    bool applied = false;  // matched with its partner
};

// Recognises one well-formed tag at the start of s.
bool ReadTag(std::string_view s, Token& t) {
    if (s.size() < 3 || s[0] != '<') return false;
    const size_t end = s.find('>');
    if (end == std::string_view::npos) return false;
    std::string_view body = s.substr(1, end - 1);
    t.raw = s.substr(0, end + 1);
    t.isTag = true;
    if (body == "/color" || body == "/size") {
        t.closing = true;
        t.kind = body == "/color" ? TagKind::Color : TagKind::Size;
        return true;
    }
    if (body.rfind("color=", 0) == 0) {
        std::string_view v = body.substr(6);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        auto c = UiJson::ParseHexColor(v);
        if (!c) return false;
        t.kind = TagKind::Color;
        t.color = *c;
        return true;
    }
    if (body.rfind("size=", 0) == 0) {
        std::string_view v = body.substr(5);
        float n = 0;
        auto r = ParseFloat(v.data(), v.data() + v.size(), n);
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !(n > 0) || n > 1000)
            return false;
        t.kind = TagKind::Size;
        t.size = n;
        return true;
    }
    return false;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t textStart = 0;
    size_t i = 0;
    while (i < s.size()) {
        Token t;
        // A '<' that starts no valid tag is passed over like any character and stays in the
        // surrounding text.
        if (s[i] == '<' && ReadTag(s.substr(i), t)) {
            if (i > textStart)
                out.push_back({false,
                               false,
                               TagKind::Color,
                               {},
                               0,
                               s.substr(textStart, i - textStart),
                               false});
            out.push_back(t);
            i += t.raw.size();
            textStart = i;
        } else {
            ++i;
        }
    }
    if (textStart < s.size())
        out.push_back({false, false, TagKind::Color, {}, 0, s.substr(textStart), false});
    // Pair tags: a closing tag matches the innermost open tag, which must be of its kind.
    std::vector<size_t> open;
    // If color opens, then size, a closing color meets size on top and stays text, while a later
    // closing size still pairs. Applied pairs are therefore always properly nested.
    for (size_t k = 0; k < out.size(); ++k) {
        if (!out[k].isTag) continue;
        if (!out[k].closing) {
            open.push_back(k);
        } else if (!open.empty() && out[open.back()].kind == out[k].kind) {
            out[open.back()].applied = true;
            out[k].applied = true;
            open.pop_back();
        }
    }
    return out;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup, glm::vec4 baseColor, float baseSize) {
    std::vector<Token> tokens = Tokenize(markup);
    std::vector<TextRun> runs;
    // The base style sits at the bottom of each stack. Since an applied closing tag always follows
    // its partner, the pops below never remove it.
    std::vector<glm::vec4> colors{baseColor};
    // Counts open color tags only, so a run is tagged even when its color tag repeats the base
    // colour.
    int tagged = 0;
    std::vector<float> sizes{baseSize};
    auto emit = [&](std::string_view text) {
        if (text.empty()) return;
        // Joins text to the previous run when the style is the same, so an unpaired tag doesn't
        // split the text around it.
        if (!runs.empty() && runs.back().color == colors.back() &&
            runs.back().size == sizes.back() && runs.back().tagged == (tagged > 0))
            runs.back().text.append(text);
        else
            runs.push_back({std::string(text), colors.back(), sizes.back(), tagged > 0});
    };
    for (const Token& t : tokens) {
        if (!t.isTag || !t.applied) {
            emit(t.raw);
            continue;
        }
        if (t.kind == TagKind::Color) {
            if (t.closing) {
                colors.pop_back();
                --tagged;
            } else {
                colors.push_back(t.color);
                ++tagged;
            }
        } else {
            if (t.closing)
                sizes.pop_back();
            else
                sizes.push_back(t.size);
        }
    }
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string out;
    // Keeps the same tokens that Parse emits as text, so the result equals its runs joined
    // together.
    for (const Token& t : Tokenize(markup))
        if (!t.isTag || !t.applied) out.append(t.raw);
    return out;
}

}  // namespace eng::ui
