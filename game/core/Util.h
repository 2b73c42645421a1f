#pragma once
// Small helpers for texts, parsing, sprites and activation.
#include <string>

#include "core/SendValue.h"
#include "engine/time/WallClock.h"

namespace eng {
class GameObject;
}

// What a text widget offers the game; the UI toolkit's text element implements it.
class TextElement {
  public:
    virtual ~TextElement() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
    // The language marker: remembers the key (and arguments) so a language change can redo it.
    virtual void SetLangKey(const std::string& key, const Payload& args) {
        m_langKey = key;
        m_langArgs = args;
    }
    const std::string& LangKey() const { return m_langKey; }
    const Payload& LangArgs() const { return m_langArgs; }

  private:
    std::string m_langKey;
    Payload m_langArgs;
};

// An image widget as the game sees it; the UI toolkit implements it.
class SpriteElement {
  public:
    virtual ~SpriteElement() = default;
    // false when the sprite does not exist.
    virtual bool SetSprite(const std::string& pack, const std::string& name) = 0;
};

class Util {
  public:
    // Through the language seam; until it is wired keys show as they are.
    static std::string Translate(const std::string& key);
    static std::string TranslateFormat(const std::string& key, const Payload& args);

    static void SetText(TextElement* text, const std::string& key);
    static void SetTextFormat(TextElement* text, const std::string& key, const Payload& args);
    // The date as year-month-day without leading zeros.
    static void SetText(TextElement* text, const eng::LocalDateTime& date);
    static std::string DateDashText(const eng::LocalDateTime& date);

    static bool SetSprite(SpriteElement* image, const std::string& pack, const std::string& name);
    static void SetExpandActive(eng::GameObject* obj, bool active);

    // en-US number parsing; logs the text, " Error:" and the reason when it fails.
    static bool TryDoubleParse(const std::string& text, double& value);
    // Quiet parsers for tables and stored values.
    static bool ParseDouble(const std::string& text, double& value);
    static bool ParseInt64(const std::string& text, int64_t& value);
    static bool ParseInt(const std::string& text, int& value);
};
