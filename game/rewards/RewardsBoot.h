#pragma once
// Plugs boosts, offline earnings, missions, the tutorial and the services into the hooks the
// runtime core and the economy call. Run once at boot, before the managers initialize.
void RegisterRewardsBoot();
