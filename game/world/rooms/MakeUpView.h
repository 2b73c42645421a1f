#pragma once
// One dressing table with its make-up artist: reserved by a couple, busy while the artist's
// clip plays, free again at the clip's event (or when the wait for it runs out).
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "world/journey/CoupleRef.h"
#include "world/journey/OneCouplePlace.h"
#include "world/rooms/ViewRef.h"

class Couple;
class MakeUpRoomView;

class MakeUpView : public OneCouplePlace<MakeUpView> {
  public:
    // Slack on top of the artist's clip before its event is given up on.
    static constexpr float kEventMargin = 1.0f;
    static constexpr float kDefaultClipSeconds = 3.0f;

    MakeUpView(eng::GameObject* item, int index);
    ~MakeUpView() override;
    MakeUpView(const MakeUpView&) = delete;
    MakeUpView& operator=(const MakeUpView&) = delete;

    void SetData(MakeUpRoomView* room);

    // ServicePlace: the bride sits on the chair; the room's gain is paid at the artist.
    Spot StandSpot() const override { return SpotOf(chairTr.Get()); }
    Payment Done(const glm::vec3& at) override;
    // The couple sits down: the artist starts.
    void SetCustomer(Couple& group);
    // The artist's clip event: the make-up is done.
    void AnimEvent();
    // Free again, no couple (the shop is cleared).
    void Recycle();
    // The artist's animator again (after the scene was rebuilt or the clip rebound).
    void Rebind();

    bool Active() const;
    eng::GameObject* ItemGO() const { return m_item.Get(); }
    eng::GameObject* Chair() const { return chairTr.Get(); }
    glm::vec3 ArtistPosition() const;
    // Seconds the artist's clip takes at its speed, for the wait on its event.
    float ClipSeconds() const;

    MakeUpRoomView* areaView = nullptr;
    int Index = 0;
    CoupleRef curCustomer;
    bool InUse = false;

  private:
    void Finish(bool fromEvent);

    eng::ObjectHandle m_item, chairTr, m_artist;
    eng::Handle<eng::Animator> makeupAnim;
    int m_relayId = 0;
    // The relay on the artist may outlive this place; its handler checks this first.
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    eng::TweenPtr m_timeout;
    uint32_t m_job = 0;  // bumped per customer and per clearing: a stale timer does nothing
};
