#include "ui/BoostHud.h"

#include <algorithm>

#include "core/ToolMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "rewards/BoostMgr.h"

BoostHud::BoostHud(eng::GameObject* root) : m_root(root) {
    if (!m_root) return;
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject* slot = m_root->Find("Slot" + std::to_string(i));
        m_slots[static_cast<size_t>(i)] = slot;
        if (eng::GameObject* t = slot ? slot->Find("txt") : nullptr)
            m_texts[static_cast<size_t>(i)] = t->GetComponent<eng::ui::Text>();
    }
    m_msgs.Add<&BoostHud::OnBoost>(SendType::BoostTime, this);
    m_msgs.Add<&BoostHud::OnBoost>(SendType::TotalBoostMulChange, this);
    Refresh();
}

std::vector<std::string> BoostHud::Texts(std::vector<std::pair<float, int64_t>> running) {
    std::erase_if(running, [](const auto& r) { return r.second <= 0; });
    std::stable_sort(running.begin(), running.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> out;
    for (const auto& [multiple, left] : running) {
        if (out.size() >= static_cast<size_t>(kSlots)) break;
        // Under an hour as m:ss, as every countdown of the HUD.
        const std::string time =
            left >= 3600 ? ToolMgr::FormatHHMMSS(left) : ToolMgr::FormatMMSS(left);
        out.push_back("x" + std::to_string(static_cast<int>(multiple)) + " " + time);
    }
    return out;
}

void BoostHud::Refresh() {
    if (!m_root || !BoostMgr::HasInstance()) return;
    std::vector<std::pair<float, int64_t>> running;
    for (const auto& t : BoostMgr::Instance().timerList)
        if (t && t->inUse) running.emplace_back(t->multiple, t->OffestTime);
    const auto texts = Texts(running);
    m_root->SetActive(!texts.empty());
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i]) m_slots[i]->SetActive(i < texts.size());
        if (m_texts[i] && i < texts.size()) m_texts[i]->SetText(texts[i]);
    }
}
