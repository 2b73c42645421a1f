#pragma once
// One dining table: reserved by a couple, the meal's bar while they eat, the payments at its
// end and the one dessert draw for the couple's tip.
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/tween/Tween.h"
#include "world/journey/CoupleRef.h"
#include "world/journey/OneCouplePlace.h"
#include "world/rooms/ViewRef.h"

class Couple;
class DiningRoomView;

class DiningTableView : public OneCouplePlace<DiningTableView> {
  public:
    // Between the meal's payments and the dessert draw.
    static constexpr float kTipDelay = 0.4f;

    DiningTableView(eng::GameObject* item, int index);
    ~DiningTableView() override;
    DiningTableView(const DiningTableView&) = delete;
    DiningTableView& operator=(const DiningTableView&) = delete;

    void SetData(DiningRoomView* room);

    // ServicePlace: the couple sits either side; the meal pays each figure where it sits.
    Spot StandSpot() const override { return SpotOf(m_item.Get()); }
    Payment Done(const glm::vec3& at) override { return PayAt(at, false); }
    // The couple sits down: the meal starts.
    void SetCustomer(Couple& group);
    // Free again, no couple, no meal running.
    void Recycle();

    bool Active() const;
    bool Eating() const { return m_eating; }
    float Fill() const { return m_fill; }
    eng::GameObject* ItemGO() const { return m_item.Get(); }
    glm::vec3 Position() const;

    DiningRoomView* areaView = nullptr;
    int Index = 0;
    CoupleRef curCustomer;
    bool InUse = false;

  private:
    void ShowBar(bool show);
    void SetFill(float f);
    void MealDone(uint32_t job);
    void TipDraw(uint32_t job);
    Payment PayAt(const glm::vec3& at, bool isTips);

    eng::ObjectHandle m_item, FillUI, imgFill;
    eng::TweenPtr m_meal;
    uint32_t m_job = 0;
    bool m_eating = false;
    float m_fill = 0.0f;
};
