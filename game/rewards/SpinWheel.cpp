#include "rewards/SpinWheel.h"

#include <cmath>
#include <memory>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "refdata/CurrencyType.h"
#include "rewards/SpinMgr.h"
#include "services/MyAdManager.h"

std::vector<SpinSegment> SpinWheel::Layout() const {
    auto& list = SpinMgr::Instance().infoList;
    std::vector<SpinSegment> out;
    // Segments run in negative degrees: with 8 rows the step is -45, so the third sits at -90.
    const float step = list.empty() ? 0.0f : -360.0f / static_cast<float>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& row = list[i]->refSpin;
        SpinSegment s;
        s.index = row.Index;
        s.angle = static_cast<float>(i) * step;
        const double value = list[i]->GetRewardValue();
        if (row.RewardType == RewardType::Diamond) {
            s.icon = "diamond_33";
            s.valueText = fmt::format("{}", static_cast<int64_t>(value));
        } else {
            s.icon = "money17";
            s.valueText = ToolMgr::ACNum(value, false, 3);
        }
        out.push_back(s);
    }
    return out;
}

float SpinWheel::AngleOf(int index) const {
    for (auto& s : Layout())
        if (s.index == index) return s.angle;
    return 0.0f;
}

void SpinWheel::PressSpin() {
    if (m_turning) return;
    std::weak_ptr<int> alive = m_alive;
    MyAdManager::Instance().ShowRewardAD(AdType::Spin, [this, alive] {
        if (!alive.expired()) OnAdDone();
    });
}

void SpinWheel::OnAdDone() {
    // Checked again because a second press can get past PressSpin while the first ad is still
    // pending.
    if (m_turning) return;
    drawnIndex = SpinMgr::Instance().GetSpinIndex();
    eng::Log::Info("Get Spin: {}", drawnIndex);
    const float a = AngleOf(drawnIndex);
    // Cancels the current rotation and adds three full turns. For a segment at -90 and a rotation
    // of 30, add is 90 - 30 + 1080 = 1140, which ends at 1170, stored as 90.
    const float add = -a - rotation + 1080.0f;
    m_turning = true;
    const int turn = ++m_turn;
    if (onTurn) {
        onTurn(add);
    } else {
        ToolMgr::DelayCallBack(
            [this, turn, alive = std::weak_ptr<int>(m_alive)] {
                if (!alive.expired() && m_turning && turn == m_turn) FinishTurn(glm::vec3(0.0f));
            },
            kTurnSeconds);
    }
    // The wheel stops at -a plus three turns; kept within one turn.
    rotation = std::fmod(std::fmod(rotation + add, 360.0f) + 360.0f, 360.0f);
}

void SpinWheel::FinishTurn(const glm::vec3& wheelPos) {
    if (!m_turning) return;
    // Cleared before paying, so a second call for the same turn pays nothing.
    m_turning = false;
    SpinInfo* info = SpinMgr::Instance().GetSpinInfo(drawnIndex);
    if (!info) return;
    const double value = info->GetRewardValue();
    if (info->refSpin.RewardType == RewardType::Diamond) {
        Send::SendMsg(SendType::ShowFlyCoin,
                      {SendValue(CurrencyType::Diamond), SendValue(wheelPos),
                       SendValue(static_cast<int>(value)), SendValue(value), SendValue(true)});
    } else {
        Send::SendMsg(SendType::ShowFlyCoin, {SendValue(CurrencyType::Cash), SendValue(wheelPos),
                                              SendValue(20), SendValue(value), SendValue(true)});
    }
}
