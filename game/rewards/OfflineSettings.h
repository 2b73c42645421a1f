#pragma once
// Settings of the offline earnings; the app fills them before boot.
struct OfflineSettings {
    // An absence shorter than this earns nothing.
    int minSeconds = 300;
    // The most an absence (with what is still unpaid) is paid for; at least minSeconds, or no
    // reward would ever be offered.
    int capSeconds = 10800;
    // Share of the income per second an absence earns. That figure counts every open area as
    // serving without pause, while couples reach each area only now and then: active play
    // earns a fifth to a third of it, so an absence paid at the whole figure outearned play.
    double incomeShare = 0.1;
};
