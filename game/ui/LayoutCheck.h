#pragma once
// Lays out the open windows in every language at a landscape and a portrait screen and lists
// what a player would find wrong: a text that runs out of its box, a text drawn smaller than
// the smallest readable size, and a shown text that is a raw key or identifier
// ("PhotoStudio", "{0}"). Run at each of a script's shots (--layout-check FILE); the screen
// size and the language are put back afterwards.
#include <glm/glm.hpp>

#include <set>
#include <string>
#include <vector>

namespace eng::ui {
class Text;
}

class LayoutCheck {
  public:
    struct Finding {
        std::string shot, lang, size, window, path, problem, text;
        bool warning = false;  // listed, but not a failure
    };
    // Screen sizes the windows are laid out at.
    std::vector<glm::vec2> sizes{{1280.0f, 720.0f}, {720.0f, 1280.0f}};
    // The smallest size a template may give a text, in reference canvas units (1080 wide).
    float minUnits = 28.0f;
    // The smallest readable size on the screen: a text's em in pixels per pixel of the
    // screen's shorter side (28 at the 1080-wide reference is 0.026). The landscape layout
    // shows the portrait column smaller than that: listed as a warning until it scales.
    float minEmPerShortSide = 28.0f / 1080.0f;

    // Checks the open windows in every language and size; returns how many new findings.
    int Run(const std::string& shot);
    const std::vector<Finding>& Findings() const { return m_findings; }
    int Checks() const { return m_checks; }
    int Failures() const;
    // One line a finding, then a summary line; false when the file cannot be written.
    bool Write(const std::string& path) const;

    // A shown text that reads as code: an identifier (lower then upper case inside a word,
    // "UnLock"), an underscore word or a placeholder left unformatted.
    static bool LooksLikeKey(const std::string& text);

  private:
    void CheckText(const eng::ui::Text& t, const std::string& window, const std::string& path,
                   glm::vec2 screen);
    void Add(Finding f);

    std::string m_shot, m_lang, m_size;
    std::vector<Finding> m_findings;
    std::set<std::string> m_seen;
    int m_checks = 0;
};
