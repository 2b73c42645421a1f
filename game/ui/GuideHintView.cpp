/*
 * Types a translated hint into a Text component one UTF-8 character at a time. The constructor
 * keeps the template's text as the translation key, Show translates it and restarts from zero
 * characters, and Update derives the visible prefix from the elapsed time. Complete ends the
 * typing, and Hide and Retranslate both go through it.
 */
#include "ui/GuideHintView.h"

#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/GuideRules.h"

GuideHintView::GuideHintView(eng::GameObject* go) {
    if (!go) return;
    m_go = go->handle();
    if (eng::GameObject* t = go->Find("txtDialog")) m_text = t->GetComponent<eng::ui::Text>();
    if (eng::GameObject* a = go->Find("arrow")) m_arrow = a->handle();
    // The key must be read here, before SetShownText overwrites the component's text with typed
    // prefixes.
    if (m_text)
        m_key = m_text->text();
    else
        eng::Log::Warning("guide hint {}: no txtDialog Text", go->name());
}

bool GuideHintView::IsActive() const {
    return m_go && m_go->activeSelf();
}

float GuideHintView::typingSeconds() const {
    return GuideRules::TypingSeconds(m_chars);
}

void GuideHintView::Show() {
    if (!m_go) return;
    m_dialog = m_key.empty() ? std::string() : Util::Translate(m_key);
    m_chars = GuideRules::CharCount(m_dialog);
    m_elapsed = 0.0f;
    m_typing = true;
    m_shown = false;
    if (m_arrow) m_arrow->SetActive(false);
    if (m_text) {
        m_text->AssignText(m_dialog);  // sizes the buffer once for the typing
        m_text->fitText = m_dialog;    // a long translation shrinks once, not while it types
    }
    SetShownText(0);
    m_go->SetActive(true);
}

void GuideHintView::Hide() {
    if (m_typing) Complete();
    if (m_go) m_go->SetActive(false);
}

void GuideHintView::Update(float dt) {
    if (!m_typing) return;
    m_elapsed += dt;
    const int n = GuideRules::CharsShown(m_chars, m_elapsed);
    // An empty dialog has zero characters, so 0 >= 0 completes it on the first update.
    if (n >= m_chars) {
        Complete();
        return;
    }
    SetShownText(n);
}

void GuideHintView::Complete() {
    m_typing = false;
    m_shown = true;
    SetShownText(m_chars);
    if (m_arrow) m_arrow->SetActive(true);
}

void GuideHintView::Retranslate() {
    if (m_key.empty()) return;
    m_dialog = Util::Translate(m_key);
    // The count must follow the new dialog: Complete shows m_chars characters, so an old, smaller
    // count would cut the translation short.
    m_chars = GuideRules::CharCount(m_dialog);
    if (m_text) m_text->fitText = m_dialog;
    Complete();
}

void GuideHintView::SetShownText(int chars) {
    if (!m_text) return;
    m_text->AssignText(GuideRules::Prefix(m_dialog, chars));
}
