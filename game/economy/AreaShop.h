#pragma once
// What an area asks of the shop it belongs to. The shop (FactoryInfo) answers, so an area
// reaches its owner without including it.
#include <optional>

class BaseAreaInfo;
class FactoryInfo;

class AreaShop {
  public:
    virtual int ShopID() const = 0;
    // The shop is the one being played.
    virtual bool IsShopPlayed() const = 0;
    // The area's countdown is over: the shop's builder is free of it.
    virtual void AreaBuilt(const BaseAreaInfo* area) = 0;
    virtual void RefreshShopIncome() = 0;
    // The rank of the shop's floor with that index; none when the shop has no such floor.
    virtual std::optional<int> FloorRank(int floorIndex) const = 0;
    // The shop itself, which the views and windows read from an area.
    virtual ::FactoryInfo* Info() = 0;

  protected:
    ~AreaShop() = default;
};
