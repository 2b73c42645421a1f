#include "rewards/SpinMgr.h"

#include "core/ToolMgr.h"
#include "engine/host/Log.h"
#include "refdata/RefSpin.h"

void SpinMgr::Init() {
    infoList.clear();
    totalProbability = 0;
    for (auto& [key, row] : RefSpin::cacheMap()) {
        infoList.push_back(std::make_unique<SpinInfo>(*row));
        if (row->Probability < 0) {
            eng::Log::Error("RefSpin {}: weight {} below 0 counts as 0", row->Index,
                            row->Probability);
            infoList.back()->refSpin.Probability = 0;
        }
        totalProbability += infoList.back()->refSpin.Probability;
    }
    if (!infoList.empty() && totalProbability == 0)
        eng::Log::Error("RefSpin: every weight is 0, the wheel cannot be drawn");
}

int SpinMgr::GetSpinIndex() const {
    if (totalProbability <= 0) return 0;
    return GetSpinIndexFor(ToolMgr::RangeWithMax(1, totalProbability));
}

int SpinMgr::GetSpinIndexFor(int r) const {
    int sum = 0;
    for (auto& info : infoList) {
        sum += info->refSpin.Probability;
        if (info->refSpin.Probability > 0 && r <= sum) return info->refSpin.Index;
    }
    return 0;
}

SpinInfo* SpinMgr::GetSpinInfo(int index) {
    for (auto& info : infoList)
        if (info->refSpin.Index == index) return info.get();
    return nullptr;
}
