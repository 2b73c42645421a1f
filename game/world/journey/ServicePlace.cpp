#include "world/journey/ServicePlace.h"

#include "economy/CurrencyMgr.h"
#include "world/WorldStats.h"

Payment PayService(AreaType area, double gain, bool isTips) {
    const Payment paid = CurrencyMgr::Instance().Pay(gain);
    WorldStats::Instance().AddPayout(area, paid.credited, isTips);
    WorldStats::Instance().AddOffered(paid.offered);
    return paid;
}

const char* PlaceName(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Floor:
            return "floor";
        case PlaceKind::MakeUp:
            return "make-up place";
        case PlaceKind::Table:
            return "table";
        case PlaceKind::BrideStand:
            return "wedding dress stand";
        case PlaceKind::GroomStand:
            return "suit stand";
        case PlaceKind::BrideWait:
        case PlaceKind::GroomWait:
            return "wait place";
        case PlaceKind::Reception:
            return "reception desk";
        case PlaceKind::TipJar:
            return "tip jar";
    }
    return "place";
}
