/*
 * Turns an area type and index into a live area view of the shown shop, and from that view gets a
 * point for the camera or passes on a tap. Nothing is cached: FindArea searches the current shop
 * view's children on each request, so results follow a change of shop. A missing shop or area
 * comes back as null or as no point, and callers must check for it.
 */
#include "world/camera/WorldTargets.h"

#include <vector>

#include "economy/BaseAreaInfo.h"
#include "economy/FactoryInfo.h"
#include "engine/base/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "refdata/EnumTraits.h"
#include "world/FactoryViewMgr.h"
#include "world/ReceptionArea.h"
#include "world/camera/CameraViewMgr.h"
#include "world/rooms/BaseRoomView.h"
#include "world/rooms/DressRoomView.h"

namespace {

eng::GameObject* ShopObject() {
    SampleView::FactoryView* view = SampleView::FactoryViewMgr::Instance().CurrentView();
    return view ? view->ItemGO() : nullptr;
}

bool IsFloor(AreaType t) {
    return t == AreaType::PhotoStudio || t == AreaType::OutdoorPhotoStudio;
}

}  // namespace

BaseRoomView* WorldTargets::FindArea(AreaType type, int index) {
    eng::GameObject* shop = ShopObject();
    if (!shop) return nullptr;
    std::vector<BaseRoomView*> views;
    shop->GetComponentsInChildren<BaseRoomView>(views, true);
    for (BaseRoomView* v : views) {
        BaseAreaInfo* info = v->AreaInfo();
        // A view with no area info has no type to compare, so it is passed over.
        if (!info) continue;
        // The two floor types count as one kind: a request for PhotoStudio 1 also accepts an
        // OutdoorPhotoStudio whose view has Index 1. Other types ignore the index and give the
        // first view of their type.
        const bool sameKind = IsFloor(type) ? IsFloor(info->AreaType) : info->AreaType == type;
        if (sameKind && (!IsFloor(type) || v->Index == index)) return v;
    }
    return nullptr;
}

ReceptionArea* WorldTargets::Reception() {
    return SampleView::FactoryViewMgr::Instance().GetReceptionArea();
}

std::optional<glm::vec3> WorldTargets::TutorialTargetPosition(TutorialTarget target) {
    switch (target) {
        case TutorialTarget::WeddingUnlockMarker:
        case TutorialTarget::SuitUnlockMarker: {
            const AreaType t = target == TutorialTarget::WeddingUnlockMarker
                                   ? AreaType::Wedding
                                   : AreaType::BusinessSuit;
            auto* room = dynamic_cast<DressRoomView*>(FindArea(t, 0));
            // Null covers two cases: no such area in the shop, or a view that is not a
            // DressRoomView.
            if (!room) return std::nullopt;
            // The spotlight circles the button the player taps (its collider's middle), which
            // floats above the marker's foot on the floor.
            if (eng::GameObject* b =
                    room->gameObject()->Find("Root/Floor/UnlockUI/Canvas/bg/btnUnlock"))
                if (const auto* box = b->GetComponent<eng::BoxCollider>())
                    return b->TransformPoint(box->center);
            // Without the button or its collider the marker's foot is used, and without the marker
            // the room's centre.
            if (eng::GameObject* u = room->gameObject()->Find("Root/Floor/UnlockUI"))
                return u->position();
            return room->CenterPosition();
        }
        case TutorialTarget::PhotoFloor0:
            if (BaseRoomView* floor = FindArea(AreaType::PhotoStudio, 0))
                return floor->CenterPosition();
            return std::nullopt;
    }
    return std::nullopt;
}

void WorldTargets::ShowArea(AreaType type, int index, bool click) {
    auto& cam = SampleView::CameraViewMgr::Instance();
    BaseRoomView* v = FindArea(type, index);
    if (!v) {
        eng::Log::Warning("mission target: no {} {} in the shown shop", EnumName(type), index);
        return;
    }
    if (click)
        v->ClickTarget(true);
    else
        cam.LookToBuild(v->CenterPosition(), false, 0, nullptr, {});
}
