#include "ui/LangProxy.h"

#include <nlohmann/json.hpp>

#include "core/Send.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiJson.h"

LangProxy* LangProxy::Of(eng::ui::Text* text) {
    if (!text) return nullptr;
    eng::GameObject* go = text->gameObject();
    if (auto* p = go->GetComponent<LangProxy>()) {
        if (!p->txt) p->Awake();
        return p;
    }
    // The caller sets the text next: the element's current text is no key to look up.
    return go->AddComponent<LangProxy>(true);
}

void LangProxy::Awake() {
    if (m_lang.active()) return;
    txt = gameObject()->GetComponent<eng::ui::Text>();
    if (!txt) return;  // no text element: the marker never reacts
    if (!isDynamic) {
        langKey = key.empty() ? txt->text() : key;
        Apply();
    }
    m_lang = Subscription::Of<&LangProxy::OnLangChange>(SendType::LangChange, this);
}

void LangProxy::SetText(const std::string& text) {
    if (txt) txt->SetText(text);
}

std::string LangProxy::GetText() const {
    return txt ? txt->text() : std::string();
}

void LangProxy::SetLangKey(const std::string& k, const Payload& args) {
    TextElement::SetLangKey(k, args);
    langKey = k;
    langValue = args;
    hasValue = !args.empty();
    isDynamic = true;
    m_raw = false;
}

void LangProxy::SetRaw(const std::string& text) {
    isDynamic = true;
    m_raw = true;
    SetText(text);
}

void LangProxy::Apply() {
    if (!txt || m_raw) return;
    // Through the same helpers the program uses, so the marker keeps what it shows.
    if (hasValue)
        Util::SetTextFormat(this, langKey, langValue);
    else
        Util::SetText(this, langKey);
}

void LangProxy::OnLangChange(const Payload&) {
    Apply();
}

void LangProxy::Configure(const nlohmann::json& j) {
    key = eng::ui::UiJson::String(j, "key", key);
}

bool LangProxy::ConfigKeys(std::vector<std::string_view>& out) const {
    out.push_back("key");
    return true;
}

void LangProxy::CopyTo(eng::Component& target) const {
    auto& t = static_cast<LangProxy&>(target);
    // A copy of a shown row keeps the key, not the text the row shows now (which may be the
    // translation already).
    t.key = key.empty() && !isDynamic ? langKey : key;
    if (isDynamic) {
        t.langKey = langKey;
        t.langValue = langValue;
        t.hasValue = hasValue;
        t.isDynamic = true;
        t.m_raw = m_raw;
    }
}
