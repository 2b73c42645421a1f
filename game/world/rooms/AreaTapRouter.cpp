#include "world/rooms/AreaTapRouter.h"

#include "engine/base/Guard.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "world/rooms/BaseRoomView.h"

BaseRoomView* AreaTapRouter::HitArea(glm::vec2 screen) {
    eng::Engine& e = eng::Engine::Get();
    auto* input = e.FindSystem<eng::InputSystem>();
    if (!input) return nullptr;
    const std::optional<eng::Ray> ray = input->PointerRay(screen);
    if (!ray) return nullptr;
    eng::Scene& scene = e.GetScene();
    eng::RaycastHit hit;
    const int mask = eng::Physics::LayerMask(scene.LayerFromName("WorldUI"));
    if (!eng::Physics::Raycast(scene, *ray, hit, eng::Physics::Infinity, mask) || !hit.gameObject)
        return nullptr;
    // Only the area's own collider: markers and buttons deeper in its tree, and any collider
    // with a press handler of its own, have their own use.
    if (eng::ColliderPointer::HandlerFor(hit.gameObject)) return nullptr;
    eng::GameObject* area = hit.gameObject->parent();
    return area ? area->GetComponent<BaseRoomView>() : nullptr;
}

void AreaTapRouter::Update(const eng::FrameTime&) {
    eng::Engine& e = eng::Engine::Get();
    auto* input = e.FindSystem<eng::InputSystem>();
    if (!input) return;
    auto* ui = e.FindSystem<eng::ui::UiSystem>();
    for (const eng::Touch& t : input->touches()) {
        switch (t.phase) {
            case eng::TouchPhase::Began:
                eng::Guard::Run("AreaTapRouter.press", [&] {
                    // A press on screen interface is the interface's.
                    if (ui && ui->IsPointerOverUI(t.fingerId)) return;
                    if (BaseRoomView* v = HitArea(t.position)) {
                        // Stored before the call, so the release is matched whatever OnPointerDown
                        // does.
                        m_pressed[t.fingerId] = eng::Handle<BaseRoomView>(v);
                        v->OnPointerDown(t.position);
                    }
                });
                break;
            case eng::TouchPhase::Ended: {
                auto it = m_pressed.find(t.fingerId);
                // A touch that began on the interface or beside every area has no entry, and its
                // release is ignored.
                if (it == m_pressed.end()) break;
                eng::Handle<BaseRoomView> h = it->second;
                // The entry is removed before the area is called, so it is gone even when the area
                // no longer exists.
                m_pressed.erase(it);
                eng::Guard::Run("AreaTapRouter.release", [&] {
                    BaseRoomView* v = h.Get();
                    if (!v) return;
                    const eng::Touch& first = input->touches().front();
                    const bool overUi = ui && ui->IsPointerOverUI(first.fingerId);
                    v->OnPointerUp(t.position, overUi);
                });
                break;
            }
            case eng::TouchPhase::Canceled:
                // A cancelled touch is forgotten without OnPointerUp.
                m_pressed.erase(t.fingerId);
                break;
            default:
                break;
        }
    }
}
