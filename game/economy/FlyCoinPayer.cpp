#include "economy/FlyCoinPayer.h"

#include <algorithm>

#include "core/Send.h"
#include "engine/base/Log.h"

void FlyCoinPayer::InitMsg() {
    m_msgs.Add<&FlyCoinPayer::OnShowFlyCoin>(SendType::ShowFlyCoin, this);
    m_msgs.Add<&FlyCoinPayer::OnSaveGame>(SendType::SaveGame, this);
}

void FlyCoinPayer::ClearMsg() {
    m_msgs.Clear();
    // Comes after the handlers are gone, so a reward message sent while settling does not start a
    // flight here.
    SettleAll();
}

void FlyCoinPayer::OnShowFlyCoin(const Payload& p) {
    Pay(FlyCoinRequest::FromPayload(p));
}

void FlyCoinPayer::OnSaveGame(const Payload&) {
    // The save about to be written holds every reward already sent.
    SettleAll();
}

void FlyCoinPayer::Pay(const FlyCoinRequest& request) {
    if (request.count < 0)
        eng::Log::Warning("ShowFlyCoin: {} icons, paying at once", request.count);
    auto flight = StartFlight(request);
    if (m_presenter && request.count > 0 && m_presenter->Fly(flight)) return;
    flight->Settle();
}

std::shared_ptr<FlyCoinFlight> FlyCoinPayer::StartFlight(const FlyCoinRequest& request) {
    auto flight = std::make_shared<FlyCoinFlight>(
        request, m_creditFor ? m_creditFor(request) : FlyCoinFlight::Credit{});
    std::erase_if(m_flights, [](const auto& f) { return f.expired(); });
    m_flights.push_back(flight);
    return flight;
}

void FlyCoinPayer::SettleAll() {
    // Settling credits the wallet, whose messages may start new flights: walk a copy.
    const auto flights = std::move(m_flights);
    // Flights started during the loop join this emptied list and stay tracked.
    m_flights.clear();
    for (const auto& weak : flights)
        if (auto f = weak.lock()) f->Settle();
}

int FlyCoinPayer::FlightsInAir() {
    return static_cast<int>(std::count_if(m_flights.begin(), m_flights.end(), [](const auto& f) {
        auto s = f.lock();
        // A flight may still be held after its last icon landed, so being alive is not enough to
        // count.
        return s && !s->Done();
    }));
}
