#include "rewards/RateMgr.h"

#include "core/IWindowSeam.h"
#include "core/LocalSave.h"
#include "core/Seam.h"
#include "core/Send.h"
#include "engine/base/Log.h"

void RateMgr::Init() {
    m_msgs.Add<&RateMgr::OnShowRate>(SendType::ShowRate, this);
}

void RateMgr::ClearMsg() {
    m_msgs.Clear();
}

void RateMgr::OnShowRate(const Payload& p) {
    if (p.size() < 2) return;
    const std::pair<int, int> point{p[0].AsInt(), p[1].AsInt()};
    if (LocalSave::GetBool(PROMPTED_KEY, false)) return;
    for (auto& r : ratePoints) {
        if (r != point) continue;
        LocalSave::SetBool(PROMPTED_KEY, true);
        eng::Log::Info("Rate prompt at floor {} rank {}", point.first, point.second);
        Seam<IWindowSeam>::Get().OpenWindow("RateWindow");
        return;
    }
}
