#pragma once
// The language marker on a text element: remembers the key (and format arguments) of what
// the element shows and applies the lookup again on every LangChange, for every window's
// texts at once, open or not.
//   {"type": "LangProxy", "key": "Free Cash"}   (no key: the element's own text is the key)
#include <string>

#include "core/SendValue.h"
#include "core/Subscription.h"
#include "core/Util.h"
#include "engine/scene/Component.h"

namespace eng::ui {
class Text;
}

class LangProxy : public eng::Component, public TextElement {
  public:
    LangProxy() = default;
    // A marker for a text the program is about to set (it does not apply its own text).
    explicit LangProxy(bool dynamic) : isDynamic(dynamic) {}

    std::string key;
    std::string langKey;
    Payload langValue;
    bool hasValue = false;
    bool isDynamic = false;
    eng::ui::Text* txt = nullptr;

    // The marker of a text element (added when it has none); nullptr without an element.
    static LangProxy* Of(eng::ui::Text* text);

    // TextElement: what Util::SetText and Util::SetTextFormat write through.
    void SetText(const std::string& text) override;
    std::string GetText() const override;
    void SetLangKey(const std::string& key, const Payload& args) override;
    // Shows text that is not looked up (names from a table, numbers): a language change
    // leaves it alone.
    void SetRaw(const std::string& text);

    void Apply();
    void OnLangChange(const Payload& p);

    void Awake() override;
    void Configure(const nlohmann::json& settings) override;
    bool ConfigKeys(std::vector<std::string_view>& out) const override;
    void CopyTo(eng::Component& target) const override;

  private:
    Subscription m_lang;
    bool m_raw = false;
};
