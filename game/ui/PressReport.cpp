/*
 * Maps each press result to at most one notice: the flag passed to WorkingTipWindow picks builders
 * (true) or research (false), a currency shortage also opens the free reward offer, and None and
 * Done stay silent.
 */
#include "ui/PressReport.h"

#include "ui/MaskItemView.h"
#include "ui/OVMsgTipWindow.h"
#include "ui/WorkingTipWindow.h"

void PressReport::Show(PressResult result) {
    switch (result) {
        case PressResult::None:
        case PressResult::Done:
            break;
        case PressResult::NoBuilder:
            WorkingTipWindow::SetData(true);
            break;
        case PressResult::NoResearcher:
            WorkingTipWindow::SetData(false);
            break;
        case PressResult::NoCash:
            OVMsgTipWindow::ShowNoCashTip();
            break;
        case PressResult::NoDiamond:
            OVMsgTipWindow::ShowNoDiamondTip();
            break;
        case PressResult::NeedStarLevel:
            OVMsgTipWindow::ShowTip("Level 10 is required");
            break;
    }
}
