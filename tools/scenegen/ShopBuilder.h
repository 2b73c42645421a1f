#pragma once
// One shop scene: the studio's floor, walls and navigation surface, and every area with the
// child paths its view binds. Odd and even shops share the layout and differ in their look.
#include <string>

#include "Node.h"

struct ShopLook {
    std::string wall, wallTrim, floor, floorDark, rug, rugEdge, accent, wood, sofa, cushion;
    std::string lawn, path, hedge;
};

class ShopBuilder {
  public:
    static constexpr int kIndoorFloors = 4;
    static constexpr int kOutdoorFloors = 6;
    static constexpr int kStands = 9;
    static constexpr int kWaitPlaces = 3;
    static constexpr int kReceptionists = 4;
    static constexpr int kSofas = 6;
    static constexpr int kSpawnPoints = 3;
    static constexpr int kDressingTables = 4;
    static constexpr int kMakeupSteps = 5;
    static constexpr int kLoungeChairs = 4;
    static constexpr int kTableGroups = 5;
    static constexpr int kTipGems = 30;
    static constexpr int kEquipment = 5;
    static constexpr int kCameraModels = 5;

    static ShopLook Look(int factoryIndex);
    static Node Build(const std::string& name, int factoryIndex);

  private:
    explicit ShopBuilder(const ShopLook& look) : L(look) {}

    // Shell and navigation.
    void Ground(Node& root);
    void Wall(Node& parent, const std::string& name, double x0, double z0, double x1, double z1,
              double height, const std::string& color);
    void Hedge(Node& parent, const std::string& name, double x0, double z0, double x1, double z1,
               double height);

    // The common children of an area: Root (animated content), Root/Center, Root/WaitPlace,
    // FX_up2, LockUI (with the build marker and the locked look when it can be locked) and the
    // tap collider outside Root.
    Node& Area(Node& parent, const std::string& name, V3 centre, double w, double d, bool lockable,
               const std::string& ghostColor);
    void BuildMarker(Node& lockUi, double w, double d);
    void Clickable(Node& area, V3 centre, V3 size);

    void Reception(Node& root);
    void MoneyTip(Node& reception, V3 at);
    void DressRoom(Node& clothing, const std::string& name, V3 centre, bool wedding);
    void MakeupRoom(Node& root);
    void PhotoFloors(Node& root);
    void PhotoFloor(Node& area, int index, V3 centre, bool outdoor);
    void RestRoom(Node& root);
    void Office(Node& root);
    void Dining(Node& root);
    void Decor(Node& root);

    void Plant(Node& parent, const std::string& name, V3 at, double size);
    // A greyed silhouette of a piece of the area's furniture in its locked look.
    static void Ghost(Node& area, const std::string& name, const std::string& mesh, V3 pos,
                      V3 scale, const std::string& color, V3 rot = {});
    void Sofa(Node& parent, const std::string& name, V3 at, double yaw);
    void Camera(Node& lv, int rank);

    const ShopLook& L;
};
