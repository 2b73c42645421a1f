#pragma once
// The outside services the game talks to: the advertising network, the purchase store and
// analytics. Local implementations by default; tests and tools may put others in.
#include <memory>

#include "core/Singleton.h"
#include "services/AdNetwork.h"
#include "services/Analytics.h"
#include "services/PurchaseStore.h"
#include "services/ServiceSettings.h"

class Services : public Singleton<Services> {
  public:
    Services();

    // Replaces the settings and rebuilds the local services from them (before boot).
    void Configure(const ServiceSettings& settings);
    const ServiceSettings& Settings() const { return m_settings; }
    AdPacingSettings& Pacing() { return m_settings.pacing; }

    AdNetwork& Ads() { return *m_ads; }
    PurchaseStore& Store() { return *m_store; }
    Analytics& Events() { return *m_analytics; }

    void SetAdNetwork(std::unique_ptr<AdNetwork> ads);
    void SetStore(std::unique_ptr<PurchaseStore> store);
    void SetAnalytics(std::unique_ptr<Analytics> analytics);

    // Starts the per-frame tick of the network and the ad manager.
    void StartTicking();
    void Update(float unscaledDt);

  private:
    ServiceSettings m_settings;
    std::unique_ptr<AdNetwork> m_ads;
    std::unique_ptr<PurchaseStore> m_store;
    std::unique_ptr<Analytics> m_analytics;
};
