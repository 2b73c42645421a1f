#pragma once
// How a cash credit meets the doubling and the vault.

enum class PayRule {
    Earning,  // a service's payment: doubled while double income runs, held by the vault
    Reward,   // a reward that fills the vault only: never doubled
    Forced,   // a reward or purchase that may pass the vault's capacity: never doubled
};
