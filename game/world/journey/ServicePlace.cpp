#include "world/journey/ServicePlace.h"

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
