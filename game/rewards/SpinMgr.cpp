/*
 * Copies the spin table into segments and draws one by weight. Init must run before a draw, as it
 * sums the weights the draw relies on. Corrected weights go into the copies, not the table.
 */
#include "rewards/SpinMgr.h"

#include <limits>

#include "core/ToolMgr.h"
#include "engine/base/Log.h"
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
        // The draw adds weights as ints: a row that would overflow the total keeps what fits.
        int& weight = infoList.back()->refSpin.Probability;
        const int room = std::numeric_limits<int>::max() - totalProbability;
        if (weight > room) {
            eng::Log::Error("RefSpin {}: weight {} makes the total too large, counts as {}",
                            row->Index, weight, room);
            weight = room;
        }
        totalProbability += weight;
    }
    if (!infoList.empty() && totalProbability == 0)
        eng::Log::Error("RefSpin: every weight is 0, the wheel cannot be drawn");
}

int SpinMgr::GetSpinIndex() const {
    if (totalProbability <= 0) return 0;
    return GetSpinIndexFor(ToolMgr::RangeWithMax(1, totalProbability));
}

// Walks the running sum until it reaches r. With weights 10, 0 and 30, a draw of 1 to 10 gives the
// first row and 11 to 40 the third. The weight test keeps a zero-weight row out even when r is
// below 1.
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
