#include "PointerStrategy.h"

#include "Spender.h"
#include "StudioDriver.h"
#include "economy/FactoryMgr.h"
#include "ui/NextGoalRules.h"

void PointerStrategy::Tick(StudioDriver& d, const ActionSink& press) {
    Spender::Collect(d, press);
    Spender::Tap(d, press);
    const FactoryInfo* shop = FactoryMgr::Instance().GetCurrentFactory();
    if (!shop) return;
    const NextGoalPick pick = NextGoalRules::Pick(*shop, NextGoalRules::Now());
    if (!pick.area) return;
    for (const Offer& o : d.Offers())
        if ((o.kind == "build" || o.kind == "rankup") && o.area == pick.area && o.affordable) {
            press(d.ActionFor(o));
            return;
        }
}
