#pragma once
// Rich-text markup: <color=#RRGGBB> (or #RRGGBBAA) ... </color> and <size=N> ... </size>,
// nested. A tag that is malformed or never closed, and a stray closing tag, stay in the text
// as written.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

struct TextRun {
    std::string text;  // UTF-8
    glm::vec4 color{1.0f};
    float size = 0;
    bool tagged = false;  // colour from a tag; otherwise the element's own colour applies
};

class RichText {
  public:
    // Runs with their colour and size; adjacent runs with the same style are merged.
    static std::vector<TextRun> Parse(std::string_view markup, glm::vec4 baseColor, float baseSize);
    // The text without any tag that Parse would apply.
    static std::string Strip(std::string_view markup);
};

}  // namespace eng::ui
