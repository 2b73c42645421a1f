#pragma once
// Where the partner who does not change waits in a dress room. Its marker is hidden while a
// couple holds it; when every one is held, couples share one.
#include "world/journey/ServicePlace.h"
#include "world/rooms/ViewRef.h"

class DressWaitPlace : public ServicePlace {
  public:
    DressWaitPlace(eng::GameObject* marker, int index) : m_marker(marker), m_index(index) {}

    int PlaceIndex() const override { return m_index; }
    void Reserve() override;
    void Release() override;
    Spot StandSpot() const override { return SpotOf(m_marker.Get()); }
    // Its marker shows: nobody holds it.
    bool Free() const;
    eng::GameObject* Marker() const { return m_marker.Get(); }

  private:
    eng::ObjectHandle m_marker;
    int m_index;
};
