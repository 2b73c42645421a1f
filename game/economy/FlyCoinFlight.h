#pragma once
// One reward on its way to the wallet, split into one share per icon. Each landed icon credits
// the next share; Settle credits whatever has not landed yet, and a flight that ends with
// shares still in the air (its icons destroyed, the game quitting) settles when it dies, so
// the amount reaches the wallet exactly once. The wallet hands in how a share is credited.
#include <functional>

#include "economy/FlyCoinRequest.h"

class FlyCoinFlight {
  public:
    // Credits one share's amount (a star reward: one star, whatever the amount).
    using Credit = std::function<void(double share)>;

    FlyCoinFlight(const FlyCoinRequest& request, Credit credit);
    FlyCoinFlight(const FlyCoinFlight&) = delete;
    FlyCoinFlight& operator=(const FlyCoinFlight&) = delete;
    ~FlyCoinFlight();

    // One icon arrived: credits its share (a star for a star reward). Nothing once all landed.
    void Land();
    // Credits every share not landed yet.
    void Settle();

    const FlyCoinRequest& Request() const { return m_request; }
    // Icons of the flight (at least one, so an amount sent with no icon still lands).
    int Shares() const { return m_shares; }
    int Landed() const { return m_landed; }
    bool Done() const { return m_landed >= m_shares; }
    // Share i (0-based): differences of the rounded running totals, so the shares add up to
    // the rounded amount (12.7 over 3 icons pays 4, 4 and 5; 0.6 over 1 pays 1).
    static double ShareOf(double amount, int shares, int i);

  private:
    FlyCoinRequest m_request;
    Credit m_credit;
    int m_shares = 1;
    int m_landed = 0;
};
