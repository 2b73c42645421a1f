#pragma once
// One hint of the guide: a speech bubble whose text types in letter by letter, with an arrow
// once it is fully shown. Wraps a hint object of the guide's template ("txtDialog", "arrow").
#include <string>

#include "engine/scene/ObjectHandle.h"

namespace eng::ui {
class Text;
}

class GuideHintView {
  public:
    explicit GuideHintView(eng::GameObject* go);

    // Activates the hint and starts typing its text (translated from the template's key).
    void Show();
    // Completes the text at once and hides the hint.
    void Hide();
    // Types on by dt seconds.
    void Update(float dt);
    // Shows the whole text and the arrow.
    void Complete();
    // The language changed: the text again in the new one, shown whole.
    void Retranslate();

    bool IsShown() const { return m_shown; }  // the text is fully there
    bool IsActive() const;
    const std::string& curDialog() const { return m_dialog; }
    float typingSeconds() const;
    eng::GameObject* gameObject() const { return m_go.Get(); }

  private:
    void SetShownText(int chars);

    eng::ObjectHandle m_go;
    eng::ObjectHandle m_arrow;
    eng::ui::Text* m_text = nullptr;
    std::string m_key;
    std::string m_dialog;
    int m_chars = 0;
    float m_elapsed = 0.0f;
    bool m_typing = false;
    bool m_shown = false;
};
