/*
 * Declares the window as a table of the children it needs, a public method for each press, and the
 * pointers found when the controls are bound. The presses need no button, so a test can call them
 * and read the outcome from PendingName, ConfirmShown and FilesShown. InitCtrl must have run
 * before the window is opened, because the pointers are null until then and the drawing code skips
 * what is null.
 */
#pragma once
// The settings, opened from the gear on the HUD: music and vibration, the notation of
// amounts, the language, and the save's export and import through the data folder. An
// import is confirmed first and replaces the game at the next start (SettingSaveFiles).
#include <string>
#include <vector>

#include "core/NumberNotation.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/SettingSaveFiles.h"

class SettingWindow : public BaseWindowWrapper<SettingWindow> {
  public:
    static constexpr const char* kName = "SettingWindow";
    // Paths and component kinds the window relies on. InitCtrl looks up the same paths as plain
    // strings, so a renamed node has to be changed in both places.
    static constexpr eng::BoundChild kChildren[] = {
        {"Root/btnClose", "Button"},
        {"Root/Music/btnToggle", "Button"},
        {"Root/Music/btnToggle/face", "Image"},
        {"Root/Music/btnToggle/knob", "RectTransform"},
        {"Root/Music/btnToggle/txt", "Text"},
        {"Root/Vibrate/btnToggle", "Button"},
        {"Root/Vibrate/btnToggle/face", "Image"},
        {"Root/Vibrate/btnToggle/knob", "RectTransform"},
        {"Root/Vibrate/btnToggle/txt", "Text"},
        {"Root/Notation/btnLetters", "Button"},
        {"Root/Notation/btnLetters/face", "Image"},
        {"Root/Notation/btnLetters/face/txt", "Text"},
        {"Root/Notation/btnScientific", "Button"},
        {"Root/Notation/btnScientific/face", "Image"},
        {"Root/Notation/btnScientific/face/txt", "Text"},
        {"Root/Language/grid", "RectTransform"},
        {"Root/Language/grid/item", "Button"},
        {"Root/Save/btnExport", "Button"},
        {"Root/Save/btnImport", "Button"},
        {"Root/Save/txtFolder", "Text"},
        {"Root/Files", "RectTransform"},
        {"Root/Files/Scroll/Viewport/Content", "VerticalLayoutGroup"},
        {"Root/Files/Scroll/Viewport/Content/item", "Button"},
        {"Root/Files/txtEmpty", "Text"},
        {"Root/Files/btnBack", "Button"},
        {"Root/Confirm", "RectTransform"},
        {"Root/Confirm/box/txtAsk", "Text"},
        {"Root/Confirm/btnYes", "Button"},
        {"Root/Confirm/btnNo", "Button"},
    };
    // The span points into a static array, so it stays valid without any window object.
    std::span<const eng::BoundChild> BoundChildren() const override { return kChildren; }

    // Grid of the language buttons, in reference units.
    static constexpr int kLangColumns = 3;
    // The cell without its gap: BuildLanguages adds 16 both ways, so columns lie 296 apart and
    // rows 120.
    static constexpr float kLangCellW = 280.0f;
    static constexpr float kLangCellH = 104.0f;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    // The presses, also for tests.
    void ToggleMusic();
    void ToggleVibrate();
    void PickNotation(NumberNotation n);
    void PickLanguage(int code);
    void ExportSave();
    void OpenFiles();
    // AskImport and ConfirmImport work as a pair: confirming without a name from the first only
    // logs a warning.
    void AskImport(const std::string& name);
    void ConfirmImport();
    void CancelImport();

    const std::string& PendingName() const { return m_pendingName; }
    bool ConfirmShown() const;
    bool FilesShown() const;

  private:
    // Pointers to parts of the scene, not owned here; each may be null when the layout lacks the
    // part.
    struct Toggle {
        eng::ui::Image* face = nullptr;
        eng::GameObject* knob = nullptr;
        LangProxy* txt = nullptr;
    };
    struct Choice {
        eng::GameObject* go = nullptr;
        eng::ui::Image* face = nullptr;
        eng::ui::Text* txt = nullptr;
        // Set for language buttons only; the two notation buttons leave it at 0.
        int code = 0;
        bool onRow = false;  // sits on a champagne row: white when not chosen
    };

    void Refresh();
    void ShowToggle(Toggle& t, bool on);
    static void ShowChoice(Choice& c, bool selected);
    void BuildLanguages();
    void FillFiles();
    Choice MakeChoice(eng::GameObject* go);
    void OnLangChange(const Payload&);

    Toggle m_music, m_vibrate;
    Choice m_letters, m_scientific;
    // Runs parallel to the language list: entry i shows language i. It grows but never shrinks.
    std::vector<Choice> m_langs;
    eng::GameObject* m_langItem = nullptr;
    LangProxy* m_folder = nullptr;
    eng::GameObject* m_files = nullptr;
    eng::GameObject* m_fileItem = nullptr;
    // Row i shows file i of the last listing; rows beyond it are hidden.
    std::vector<eng::GameObject*> m_fileRows;
    LangProxy* m_empty = nullptr;
    eng::GameObject* m_confirm = nullptr;
    LangProxy* m_ask = nullptr;
    // Set by AskImport and emptied on confirm, on cancel and whenever the window or the file list
    // opens. Empty means there is nothing to stage.
    std::string m_pendingName;
};
