#include "boot/DeclareBoundPaths.h"

void DeclareBoundPaths(eng::BoundPathRegistry& registry) {
    // One line per class that declares kBoundPaths, e.g.
    //   registry.Add<ShopWindow>("ShopWindow");
    (void)registry;
}
