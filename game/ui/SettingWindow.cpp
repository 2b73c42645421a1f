/*
 * Shows the settings and passes presses on to SettingRules and SettingSaveFiles. InitCtrl binds
 * the controls, OnPreOpen resets the panels and builds the language buttons, and after a settings
 * press Refresh draws the switches again from the stored values, so the window keeps no setting of
 * its own. An import goes from OpenFiles through AskImport to ConfirmImport, with m_pendingName
 * carrying the picked file between the steps. Language buttons and file rows are clones of hidden
 * templates; surplus ones are hidden and kept for later.
 */
#include "ui/SettingWindow.h"

#include <fmt/format.h>

#include "core/SendValue.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/MsgTips.h"
#include "ui/LangProxy.h"
#include "ui/SettingRules.h"
#include "ui/WidgetOps.h"

namespace {

// The palette of the switches: on and chosen in mint and rose, off and not chosen quiet.
const glm::vec4 kOn = ToolMgr::HexToColor("#4CC38A");
const glm::vec4 kOff = ToolMgr::HexToColor("#C9BCC4");
const glm::vec4 kChosen = ToolMgr::HexToColor("#E0607E");
const glm::vec4 kNotChosen = ToolMgr::HexToColor("#F3E5C8");
const glm::vec4 kNotChosenOnRow = ToolMgr::HexToColor("#FFFFFF");
const glm::vec4 kWhite = ToolMgr::HexToColor("#FFFFFF");
const glm::vec4 kPlum = ToolMgr::HexToColor("#4A2040");
constexpr float kKnobX = 52.0f;  // the knob's distance from the toggle's middle

// Only x changes; the height set in the layout stays. A null object or one without a RectTransform
// is passed over.
void SetX(eng::GameObject* go, float x) {
    auto* rt = go ? go->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (rt) rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

// Gives null when the object, the child or its Text is missing, so callers test the result before
// use.
eng::ui::Text* TextOf(eng::GameObject* go, const char* path) {
    eng::GameObject* t = go ? go->Find(path) : nullptr;
    return t ? t->GetComponent<eng::ui::Text>() : nullptr;
}

std::string SizeText(int64_t bytes) {
    if (bytes < 1024) return fmt::format("{} B", bytes);
    return fmt::format("{:.1f} KB", static_cast<double>(bytes) / 1024.0);
}

}  // namespace

void SettingWindow::InitCtrl() {
    BindButton("Root/btnClose", [this] { CloseWindow(); });
    BindButton("Root/Music/btnToggle", [this] { ToggleMusic(); });
    BindButton("Root/Vibrate/btnToggle", [this] { ToggleVibrate(); });
    // Filled by position, so the order must follow Toggle's fields: face, knob, txt.
    m_music = {BindImage("Root/Music/btnToggle/face"), FindChild("Root/Music/btnToggle/knob"),
               BindText("Root/Music/btnToggle/txt")};
    m_vibrate = {BindImage("Root/Vibrate/btnToggle/face"), FindChild("Root/Vibrate/btnToggle/knob"),
                 BindText("Root/Vibrate/btnToggle/txt")};
    BindButton("Root/Notation/btnLetters", [this] { PickNotation(NumberNotation::Letters); });
    BindButton("Root/Notation/btnScientific", [this] { PickNotation(NumberNotation::Scientific); });
    m_letters = MakeChoice(FindChild("Root/Notation/btnLetters"));
    m_scientific = MakeChoice(FindChild("Root/Notation/btnScientific"));
    // Set after MakeChoice, which returns a fresh Choice with onRow false and would wipe an
    // earlier value.
    m_letters.onRow = m_scientific.onRow = true;
    m_langItem = FindChild("Root/Language/grid/item");
    // The template itself stays hidden; BuildLanguages clones it and shows the clones.
    widget::Show(m_langItem, false);
    BindButton("Root/Save/btnExport", [this] { ExportSave(); });
    BindButton("Root/Save/btnImport", [this] { OpenFiles(); });
    m_folder = BindText("Root/Save/txtFolder");
    m_files = FindChild("Root/Files");
    m_fileItem = FindChild("Root/Files/Scroll/Viewport/Content/item");
    widget::Show(m_fileItem, false);
    m_empty = BindText("Root/Files/txtEmpty");
    BindButton("Root/Files/btnBack", [this] { widget::Show(m_files, false); });
    m_confirm = FindChild("Root/Confirm");
    m_ask = BindText("Root/Confirm/box/txtAsk");
    BindButton("Root/Confirm/btnYes", [this] { ConfirmImport(); });
    BindButton("Root/Confirm/btnNo", [this] { CancelImport(); });
}

// For a null object or a missing part the pointers stay null, which ShowChoice skips. The caller
// fills in code and onRow.
SettingWindow::Choice SettingWindow::MakeChoice(eng::GameObject* go) {
    Choice c;
    c.go = go;
    if (!go) return c;
    if (eng::GameObject* face = go->Find("face")) c.face = face->GetComponent<eng::ui::Image>();
    c.txt = TextOf(go, "face/txt");
    return c;
}

// Each opening starts without the file list or the question, and a name left from the last opening
// is dropped so that it cannot be confirmed now. The languages are built before Refresh, which
// colours only the buttons already in m_langs.
void SettingWindow::OnPreOpen() {
    BuildLanguages();
    widget::Show(m_files, false);
    widget::Show(m_confirm, false);
    m_pendingName.clear();
    if (m_folder)
        Util::SetTextFormat(m_folder, "Save folder: {0}",
                            {SendValue(SettingSaveFiles::Instance().DataDir().string())});
    Refresh();
}

void SettingWindow::InitMsg() {
    // A notation change arrives as LangChange too, so this one message covers both settings.
    Listen<&SettingWindow::OnLangChange>(SendType::LangChange, this);
}

void SettingWindow::OnLangChange(const Payload&) {
    Refresh();
}

void SettingWindow::Refresh() {
    const SettingState s = SettingRules::Current();
    ShowToggle(m_music, s.music);
    ShowToggle(m_vibrate, s.vibrate);
    // Each sample is written in its button's own notation, whichever is in use, so the player can
    // compare the two.
    if (m_letters.txt)
        m_letters.txt->SetText(SettingRules::NotationSample(NumberNotation::Letters));
    if (m_scientific.txt)
        m_scientific.txt->SetText(SettingRules::NotationSample(NumberNotation::Scientific));
    ShowChoice(m_letters, s.notation == NumberNotation::Letters);
    ShowChoice(m_scientific, s.notation == NumberNotation::Scientific);
    // If the stored language matches no button, none is marked as chosen.
    for (Choice& c : m_langs)
        ShowChoice(c, c.code == s.language);
}

// On puts the knob at 52 and the word at -28.6 (52 times 0.55); off mirrors both.
void SettingWindow::ShowToggle(Toggle& t, bool on) {
    if (t.face) t.face->color = on ? kOn : kOff;
    SetX(t.knob, on ? kKnobX : -kKnobX);
    if (t.txt) {
        Util::SetText(t.txt, on ? "On" : "Off");
        // The word sits on the side the knob left free.
        if (t.txt->txt) SetX(t.txt->txt->gameObject(), on ? -kKnobX * 0.55f : kKnobX * 0.55f);
    }
}

void SettingWindow::ShowChoice(Choice& c, bool selected) {
    // Being chosen wins over the row: onRow only decides which quiet colour is used.
    if (c.face) c.face->color = selected ? kChosen : c.onRow ? kNotChosenOnRow : kNotChosen;
    if (c.txt) c.txt->color = selected ? kWhite : kPlum;
}

// Safe to repeat at each opening: the first loop clones only the buttons still lacking, the second
// sets names and visibility for the whole set.
void SettingWindow::BuildLanguages() {
    if (!m_langItem || !m_langItem->parent()) return;
    const auto& list = SettingRules::Languages();
    for (size_t i = m_langs.size(); i < list.size(); ++i) {
        eng::GameObject* go = m_langItem->CloneUnder(m_langItem->parent());
        go->SetName("lang_" + std::to_string(list[i].first));
        Choice c = MakeChoice(go);
        c.code = list[i].first;
        if (auto* b = go->GetComponent<eng::ui::Button>()) {
            // Cleared first, so that one press leads to one call of PickLanguage.
            b->RemoveAllListeners();
            // The code is captured by value, because c is a local that is gone when the button is
            // pressed.
            b->AddListener([this, code = c.code] { PickLanguage(code); });
        }
        // Columns are centred on the middle one. Index 4 gives column 1 and row 1, thus x 0 and y
        // -120; index 2 gives column 2 and row 0, thus x 296 and y 0.
        const int col = static_cast<int>(i) % kLangColumns;
        const int row = static_cast<int>(i) / kLangColumns;
        if (auto* rt = go->GetComponent<eng::ui::RectTransform>())
            rt->SetAnchoredPosition(
                {(static_cast<float>(col) - (kLangColumns - 1) * 0.5f) * (kLangCellW + 16.0f),
                 -static_cast<float>(row) * (kLangCellH + 16.0f)});
        m_langs.push_back(c);
    }
    for (size_t i = 0; i < m_langs.size(); ++i) {
        Choice& c = m_langs[i];
        const bool listed = i < list.size();
        // Buttons past the end of the list are hidden, not destroyed, and the clones that are
        // needed are switched on.
        widget::Show(c.go, listed);
        if (!listed) continue;
        c.code = list[i].first;
        // A language's own name, as it stands: never translated.
        if (c.txt) c.txt->SetText(list[i].second);
    }
}

void SettingWindow::ToggleMusic() {
    // The stored value is read and turned round, so the press cannot drift from what is saved.
    SettingRules::SetMusic(!SettingRules::Current().music);
    Refresh();
}

void SettingWindow::ToggleVibrate() {
    SettingRules::SetVibrate(!SettingRules::Current().vibrate);
    Refresh();
}

void SettingWindow::PickNotation(NumberNotation n) {
    SettingRules::SetNotation(n);
    // A changed notation may already have refreshed the window through LangChange. Refresh only
    // draws the stored state, so a second run does no harm.
    Refresh();
}

void SettingWindow::PickLanguage(int code) {
    // The result is not needed: a refused code is logged by the rules, and Refresh then shows the
    // language that stayed.
    SettingRules::PickLanguage(code);
    Refresh();
}

void SettingWindow::ExportSave() {
    SettingSaveFiles& files = SettingSaveFiles::Instance();
    const std::string name = files.NewExportName();
    std::string why;
    if (files.Export(name, why))
        MsgTips::ShowTip("Saved as {0}", {SendValue(name)});
    else
        MsgTips::ShowTip(why);
}

// The folder is read anew at each press, so an export made a moment ago is in the list. The rows
// are filled before the panel shows.
void SettingWindow::OpenFiles() {
    widget::Show(m_confirm, false);
    m_pendingName.clear();
    FillFiles();
    widget::Show(m_files, true);
}

void SettingWindow::FillFiles() {
    const std::vector<SaveFileEntry> list = SettingSaveFiles::Instance().List();
    if (m_empty) {
        Util::SetText(m_empty, "No save files here yet: export one first");
        widget::Show(m_empty->txt ? m_empty->txt->gameObject() : nullptr, list.empty());
    }
    if (!m_fileItem || !m_fileItem->parent()) return;
    // Rows belong to positions, not to files: with 3 rows and 5 files two are cloned, and with 2
    // files the third is hidden.
    for (size_t i = m_fileRows.size(); i < list.size(); ++i) {
        eng::GameObject* go = m_fileItem->CloneUnder(m_fileItem->parent());
        go->SetName("file_" + std::to_string(i));
        m_fileRows.push_back(go);
    }
    for (size_t i = 0; i < m_fileRows.size(); ++i) {
        eng::GameObject* go = m_fileRows[i];
        const bool listed = i < list.size();
        widget::Show(go, listed);
        if (!listed) continue;
        if (eng::ui::Text* t = TextOf(go, "txtName")) t->SetText(list[i].name);
        if (eng::ui::Text* t = TextOf(go, "txtSize")) t->SetText(SizeText(list[i].bytes));
        if (auto* b = go->GetComponent<eng::ui::Button>()) {
            // After a new export row 0 stands for another file, so its old listener must go. The
            // name is copied into the new one because list ends with this method.
            b->RemoveAllListeners();
            b->AddListener([this, name = list[i].name] { AskImport(name); });
        }
    }
}

// Only asks; nothing is written yet. A bad name is refused before the question appears, and
// StageImport checks it again.
void SettingWindow::AskImport(const std::string& name) {
    std::string why;
    if (!SettingSaveFiles::CheckFileName(name, why)) {
        MsgTips::ShowTip(why);
        return;
    }
    m_pendingName = name;
    if (m_ask)
        Util::SetTextFormat(m_ask,
                            "Replace your game with {0}? It loads at the next start; your "
                            "current game is kept as a backup.",
                            {SendValue(name)});
    widget::Show(m_confirm, true);
}

void SettingWindow::ConfirmImport() {
    // Only a file the player picked and then confirmed is ever staged.
    if (m_pendingName.empty()) {
        eng::Log::Warning("SettingWindow: import confirmed with no file picked");
        widget::Show(m_confirm, false);
        return;
    }
    // Copied before the member is emptied, since staging still needs it. Emptying it first means a
    // second press on Yes finds nothing to stage.
    const std::string name = m_pendingName;
    m_pendingName.clear();
    widget::Show(m_confirm, false);
    std::string why;
    // After a refusal the file list stays open, so another file can be picked; after success it
    // closes.
    if (!SettingSaveFiles::Instance().StageImport(name, why)) {
        MsgTips::ShowTip(why);
        return;
    }
    widget::Show(m_files, false);
    MsgTips::ShowTip("The imported save replaces your game when the game starts next time");
}

void SettingWindow::CancelImport() {
    // Only the question goes away; the file list beneath stays as it was.
    m_pendingName.clear();
    widget::Show(m_confirm, false);
}

bool SettingWindow::ConfirmShown() const {
    return m_confirm && m_confirm->activeSelf();
}

bool SettingWindow::FilesShown() const {
    return m_files && m_files->activeSelf();
}
