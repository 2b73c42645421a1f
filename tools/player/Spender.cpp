#include "Spender.h"

#include <algorithm>
#include <limits>

#include "StudioDriver.h"

namespace {
bool IsBuild(const Offer& o) {
    return o.kind == "build" || o.kind == "rankup";
}
}  // namespace

int Spender::Spend(StudioDriver& d, const ActionSink& press, const Rules& rules, double earnRate,
                   int limit) {
    int done = 0;
    while (done < limit) {
        const auto offers = d.Offers();
        const double cash = d.Cash();
        const double cap = d.Capacity();
        const Offer* pick = nullptr;
        // The next shop as soon as it opens.
        for (const Offer& o : offers)
            if (o.kind == "nextshop") pick = &o;
        // Builds and rank-ups, then research: the cheapest affordable one.
        for (int pass = 0; pass < 2 && !pick; ++pass)
            for (const Offer& o : offers) {
                const bool kind = pass == 0 ? IsBuild(o) : o.kind == "research" && o.useful;
                if (kind && o.affordable && (!pick || o.cost < pick->cost)) pick = &o;
            }
        // 0 means there is nothing to save for. With cash 400, cost 1000 and earnRate 10 the wait
        // is 60 s, so a saveWithin of 60 still accepts that goal.
        double goal = 0.0;
        if (!pick && rules.saveWithin > 0.0 && earnRate > 0.0) {
            for (const Offer& o : offers)
                if ((IsBuild(o) || (o.kind == "research" && o.useful)) && !o.blocked &&
                    !o.affordable && o.cost <= cap &&
                    (o.cost - cash) / earnRate <= rules.saveWithin &&
                    (goal == 0.0 || o.cost < goal))
                    goal = o.cost;
        }
        if (!pick) {
            // The line that pays for itself soonest; lines that do not change the income
            // figure (speed, staff, equipment) count as a small share of the shop's income.
            const double flat = 0.02 * d.IncomeFigure() + 1.0;
            double best = std::numeric_limits<double>::infinity();
            for (const Offer& o : offers) {
                if (o.kind != "buy" || !o.affordable) continue;
                // With goal 1000 and smallShare 0.02, a line costing more than 20 is passed over.
                if (goal > 0.0 && o.cost > rules.smallShare * goal) continue;
                const double payback = o.cost / (o.gain > 0.0 ? o.gain : flat);
                if (payback < best) {
                    best = payback;
                    pick = &o;
                }
            }
        }
        if (!pick) break;
        const PlayerAction a = press(d.ActionFor(*pick));
        ++done;
        // A refused press ends the loop, or the same offer could be picked again until limit; it
        // is still counted in done.
        if (a.result != "Done" || pick->kind == "nextshop") break;
    }
    return done;
}

int Spender::Collect(StudioDriver& d, const ActionSink& press) {
    int n = 0;
    for (const PlayerAction& a : d.Collections())
        n += press(a).result == "Done";
    return n;
}

int Spender::Tap(StudioDriver& d, const ActionSink& press) {
    int n = 0;
    for (int floor : d.WaitingFloors()) {
        PlayerAction a;
        a.kind = "tap";
        a.target = floor;
        n += press(a).result == "Done";
    }
    return n;
}

int Spender::BuyShopItems(StudioDriver& d, const ActionSink& press, double reserve) {
    int n = 0;
    auto items = d.ShopItemsForSale();
    std::sort(items.begin(), items.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [id, price] : items) {
        if (d.Diamonds() - price < reserve) continue;
        if (d.IsBoostItem(id) && d.Cash() > 0.5 * d.Capacity()) continue;
        if (!d.IsBoostItem(id) && d.RewardIncome() <= 0.0) continue;
        PlayerAction a;
        a.kind = "shopitem";
        a.target = id;
        a.cost = price;
        n += press(a).result == "Done";
    }
    return n;
}

// Diamonds are read again before each skip, so what earlier skips left decides the later ones. A
// skip that costs nothing is passed over.
int Spender::SkipWithDiamonds(StudioDriver& d, const ActionSink& press) {
    int n = 0;
    for (const PlayerAction& a : d.Skips())
        if (a.cost > 0.0 && a.cost <= d.Diamonds()) n += press(a).result == "Done";
    return n;
}
