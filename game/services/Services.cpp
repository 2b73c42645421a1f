/*
 * Owns the ad network, the store and the analytics, and keeps all three pointers filled: the
 * constructor builds local ones from default settings, and the setters ignore null. A reference
 * from an accessor is good only until that service is replaced.
 */
#include "services/Services.h"

#include "services/JsonLinesAnalytics.h"
#include "services/LocalPurchaseStore.h"
#include "services/ServicesTicker.h"
#include "services/TestAdNetwork.h"

Services::Services() {
    Configure(ServiceSettings{});
}

// Rebuilds all three, so call it before the setters; an implementation put in earlier is thrown
// away.
void Services::Configure(const ServiceSettings& settings) {
    m_settings = settings;
    m_ads = std::make_unique<TestAdNetwork>(settings.ads);
    m_store = std::make_unique<LocalPurchaseStore>(settings.storeMode);
    m_analytics = std::make_unique<JsonLinesAnalytics>(settings.analyticsDir);
}

void Services::SetAdNetwork(std::unique_ptr<AdNetwork> ads) {
    if (ads) m_ads = std::move(ads);
}

void Services::SetStore(std::unique_ptr<PurchaseStore> store) {
    if (store) m_store = std::move(store);
}

void Services::SetAnalytics(std::unique_ptr<Analytics> analytics) {
    if (analytics) m_analytics = std::move(analytics);
}

void Services::StartTicking() {
    eng::Engine::Get().System<ServicesTicker>();
}

void Services::Update(float unscaledDt) {
    m_ads->Update(unscaledDt);
}
