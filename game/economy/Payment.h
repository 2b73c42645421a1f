#pragma once
// What one credit of cash did: what was owed, what reached the purse and what the vault turned
// away. Views draw their labels from it instead of comparing the cash before and after.

struct Payment {
    double gain = 0.0;      // the amount as asked, before any doubling
    double offered = 0.0;   // what the player was owed (the gain, doubled while double income runs)
    double credited = 0.0;  // what the purse grew by (cash is kept in whole units)
    double lost = 0.0;      // what the vault's capacity turned away
    bool doubled = false;

    bool VaultFull() const { return lost > 0.0; }
};
