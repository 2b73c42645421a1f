#pragma once
// One dress stand of a dress room: its outfit on show and one base per room rank.
#include <glm/glm.hpp>

#include <vector>

#include "world/journey/ServicePlace.h"
#include "world/rooms/ViewRef.h"

class DressRoomView;
class DressInfo;

class DressView : public ServicePlace {
  public:
    DressView(eng::GameObject* item, int index);
    void SetData(DressRoomView* room);
    // Shown when it is among the dresses on sale; only the base of the room's rank is shown.
    void Lay(bool shown, int rank);
    // ServicePlace: shared by every couple; the figure changes at its own pace and, done,
    // the room pays its gain.
    int PlaceIndex() const override { return Index; }
    Spot StandSpot() const override { return SpotOf(m_item.Get()); }
    Payment Done(const glm::vec3& at) override;
    float Pace() const override;

    glm::vec3 Position() const;
    glm::vec3 Forward() const;
    eng::GameObject* ItemGO() const { return m_item.Get(); }

    DressRoomView* areaView = nullptr;
    int Index = 0;

  private:
    eng::ObjectHandle m_item;
    std::vector<eng::ObjectHandle> chassisList;
};
