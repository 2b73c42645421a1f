#include "ui/LayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiSystem.h"
#include "refdata/LanguageColumns.h"
#include "refdata/LanguageMgr.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

namespace {

std::string PathIn(const eng::GameObject* go, const eng::GameObject* top) {
    std::string path;
    for (const eng::GameObject* o = go; o && o != top; o = o->parent())
        path = o->name() + (path.empty() ? "" : "/") + path;
    return path;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// Rich-text tags are markup, not shown text.
std::string WithoutTags(const std::string& s) {
    std::string out;
    bool inTag = false;
    for (char c : s) {
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

}  // namespace

bool LayoutCheck::LooksLikeKey(const std::string& raw) {
    const std::string text = WithoutTags(raw);
    if (text.find("{0}") != std::string::npos || text.find("{1}") != std::string::npos) return true;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !IsUpper(text[i]) && !IsLower(text[i]) && text[i] != '_')
            ++i;
        size_t j = i;
        bool camel = false, underscore = false;
        while (j < text.size() && (IsUpper(text[j]) || IsLower(text[j]) || text[j] == '_')) {
            if (j > i && IsLower(text[j - 1]) && IsUpper(text[j])) camel = true;
            if (text[j] == '_' && j > i) underscore = true;
            ++j;
        }
        if (camel || underscore) return true;
        i = j;
    }
    return false;
}

void LayoutCheck::Add(Finding f) {
    // The same fault in every language and shot is one line a language and size.
    const std::string key = f.lang + '|' + f.size + '|' + f.window + '|' + f.path + '|' + f.problem;
    if (!m_seen.insert(key).second) return;
    m_findings.push_back(std::move(f));
}

void LayoutCheck::CheckText(const eng::ui::Text& t, const std::string& window,
                            const std::string& path, glm::vec2 screen) {
    ++m_checks;
    const eng::ui::RectTransform* rt = t.rectTransform();
    if (!rt || !rt->laidOut()) return;
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    const eng::ui::Rect& r = rt->rect();
    const float pixels =
        glm::length(ui.LocalToScreen(*rt, {1.0f, 0.0f}) - ui.LocalToScreen(*rt, {0.0f, 0.0f}));
    if (!(pixels > 0.0f)) return;  // scaled to nothing: not shown
    auto base = [&](std::string problem) {
        return Finding{m_shot, m_lang, m_size, window, path, std::move(problem), t.text()};
    };
    if (LooksLikeKey(t.text())) Add(base("a raw key or identifier is shown"));

    // As the text draws it: shrunk to fit where it may, never below its own floor.
    std::vector<eng::ui::TextRun> runs = t.Runs();
    eng::ui::TextLayoutParams p;
    p.rect = r;
    p.alignment = t.alignment;
    p.wrap = t.wrap;
    p.truncate = false;
    p.lineSpacing = t.lineSpacing;
    p.pixelScale = pixels;
    const eng::ui::UiAtlas& atlas = ui.Atlas();
    eng::ui::TextLayoutResult res = eng::ui::TextLayout::Layout(runs, atlas, p);
    auto fits = [&](const eng::ui::TextLayoutResult& x) {
        return x.size.x <= r.width() * 1.02f + 2.0f && x.size.y <= r.height() * 1.08f + 2.0f;
    };
    float scale = 1.0f;
    if (t.bestFit && t.fontSize > 0.0f) {
        const float lowest = std::min(1.0f, std::max(t.minFontSize, 1.0f) / t.fontSize);
        while (!fits(res) && scale > lowest) {
            scale = std::max(lowest, scale * 0.95f);
            std::vector<eng::ui::TextRun> shrunk = runs;
            for (auto& run : shrunk)
                run.size *= scale;
            res = eng::ui::TextLayout::Layout(shrunk, atlas, p);
        }
    }
    if (!fits(res))
        Add(base(fmt::format("runs out of its box: {:.0f}x{:.0f} in {:.0f}x{:.0f}", res.size.x,
                             res.size.y, r.width(), r.height())));
    float smallest = 1e9f;
    for (const auto& run : runs)
        if (!run.text.empty()) smallest = std::min(smallest, run.size * scale);
    if (smallest >= 1e9f) return;
    const float units = smallest * rt->worldMatrix().UniformScale();
    if (units + 0.5f < minUnits)
        Add(base(fmt::format("sized {:.1f} units, below {:.0f}", units, minUnits)));
    const float em = smallest * pixels;
    const float floor = minEmPerShortSide * std::min(screen.x, screen.y);
    if (em + 0.5f < floor) {
        Finding f = base(fmt::format("drawn at {:.1f} px, below {:.1f}", em, floor));
        f.warning = true;
        Add(std::move(f));
    }
}

int LayoutCheck::Run(const std::string& shot) {
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    LanguageMgr& langs = LanguageMgr::Instance();
    const glm::vec2 screen0 = input.ScreenSize();
    const int lang0 = langs.CurLang();
    const size_t before = m_findings.size();
    m_shot = shot;
    for (const auto& [code, name] : langs.LanguageDic()) {
        if (langs.CurLang() != code) langs.SetCurLang(code);
        const int slot = LanguageColumns::SlotOf(code);
        m_lang = slot >= 0 ? std::string(LanguageColumns::kAll[static_cast<size_t>(slot)].column)
                           : std::to_string(code);
        for (glm::vec2 size : sizes) {
            input.SetScreenSize(size);
            ui.Layout();
            m_size = fmt::format("{}x{}", static_cast<int>(size.x), static_cast<int>(size.y));
            auto& mgr = WindowMgr::Instance();
            for (const std::string& win : mgr.openList) {
                BaseWindow* w = mgr.FindWindow(win);
                if (!w || !w->gameObject()->activeInHierarchy()) continue;
                std::vector<eng::ui::Text*> texts;
                w->gameObject()->GetComponentsInChildren<eng::ui::Text>(texts);
                for (eng::ui::Text* t : texts)
                    if (t->enabled() && !t->text().empty() && t->color.w > 0.0f &&
                        t->gameObject()->activeInHierarchy())
                        CheckText(*t, win, PathIn(t->gameObject(), w->gameObject()), size);
            }
        }
    }
    if (langs.CurLang() != lang0) langs.SetCurLang(lang0);
    input.SetScreenSize(screen0);
    ui.Layout();
    const int found = static_cast<int>(m_findings.size() - before);
    eng::Log::Info("layout check at {}: {} new finding(s)", shot, found);
    return found;
}

int LayoutCheck::Failures() const {
    return static_cast<int>(std::count_if(m_findings.begin(), m_findings.end(),
                                          [](const Finding& f) { return !f.warning; }));
}

bool LayoutCheck::Write(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    for (const Finding& x : m_findings) {
        std::string text = x.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        f << (x.warning ? "warning\t" : "fail\t") << x.shot << '\t' << x.lang << '\t' << x.size
          << '\t' << x.window << '/' << x.path << '\t' << x.problem << "\t\"" << text << "\"\n";
    }
    f << "layout check: " << Failures() << " failure(s), "
      << m_findings.size() - static_cast<size_t>(Failures()) << " warning(s) in " << m_checks
      << " text layouts\n";
    if (!f) {
        eng::Log::Error("layout check: cannot write {}", path);
        return false;
    }
    return true;
}
