#pragma once
// The one listener of ShowFlyCoin, below the interface so that headless games and games with no
// HUD open are paid too: a reward is credited at once, or flown by the registered presenter,
// and reaches the wallet exactly once either way. Flights still in the air are settled on
// SaveGame (focus loss, quit) and when the payer stops listening.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/SendValue.h"
#include "core/SubscriptionSet.h"
#include "economy/FlyCoinFlight.h"
#include "economy/FlyCoinPresenter.h"

class FlyCoinPayer {
  public:
    FlyCoinPayer() = default;
    FlyCoinPayer(const FlyCoinPayer&) = delete;
    FlyCoinPayer& operator=(const FlyCoinPayer&) = delete;

    void InitMsg();
    void ClearMsg();

    // How a flight credits its shares, made when it starts (the wallet sets it).
    using CreditFor = std::function<FlyCoinFlight::Credit(const FlyCoinRequest&)>;
    void SetCredit(CreditFor creditFor) { m_creditFor = std::move(creditFor); }

    // The HUD registers itself while open and passes null when it closes; a presenter that is
    // replaced or removed keeps flying what it took, the flights settle when it drops them.
    void SetPresenter(FlyCoinPresenter* presenter) { m_presenter = presenter; }
    FlyCoinPresenter* Presenter() const { return m_presenter; }

    // Pays a request: flown by the presenter when there is one and it takes it, else at once.
    void Pay(const FlyCoinRequest& request);
    // A flight the payer settles on SaveGame; for flights started outside Pay (AddFlyCash).
    std::shared_ptr<FlyCoinFlight> StartFlight(const FlyCoinRequest& request);
    // Credits every flight still in the air.
    void SettleAll();
    int FlightsInAir();

  private:
    void OnShowFlyCoin(const Payload& p);
    void OnSaveGame(const Payload&);

    FlyCoinPresenter* m_presenter = nullptr;
    CreditFor m_creditFor;
    std::vector<std::weak_ptr<FlyCoinFlight>> m_flights;
    SubscriptionSet m_msgs;  // the handlers InitMsg adds and ClearMsg ends
};
