#include "ui/PressReport.h"

#include "engine/host/Log.h"
#include "services/MsgTips.h"
#include "ui/MaskItemView.h"
#include "ui/WindowMgr.h"

void PressReport::Show(PressResult result) {
    switch (result) {
        case PressResult::None:
        case PressResult::Done:
            break;
        case PressResult::NoBuilder:
            eng::Log::Info("every builder is at work");
            WindowMgr::Instance().OpenWindow("WorkingTipWindow");
            break;
        case PressResult::NoCash:
            MsgTips::ShowNoCashTip();
            break;
        case PressResult::NoDiamond:
            MsgTips::ShowNoDiamondTip();
            break;
        case PressResult::NeedStarLevel:
            MsgTips::ShowTip("Level 10 is required");
            break;
    }
}
