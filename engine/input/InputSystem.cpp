/*
 * Queues pointer, wheel and pinch input as it arrives and turns it, on each Update, into touches
 * with phases that other code polls. Update lets a loaded script queue its events first and then
 * calls Commit, so scripted and real input take the same path. The pending members collect what
 * has come in since the last Commit, while the touch queries read the state Commit left behind.
 * The rest links screen and scene: it describes the main camera, casts rays through it and finds
 * the screen point of an object.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace eng {

// The screen system is looked up once and kept by pointer, so it must outlive this object.
InputSystem::InputSystem() : m_screenSystem(&Engine::Get().System<Screen>()) {}

void InputSystem::RegisterComponents() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
}
InputSystem::~InputSystem() = default;

void InputSystem::Update(const FrameTime& time) {
    // Unscaled time keeps a script at real speed while game time is slowed or paused. It must run
    // before Commit for its events to show in this frame.
    if (m_script) m_script->Advance(time.unscaledDeltaTime, *this);
    Commit();
}

void InputSystem::PointerDown(int fingerId, glm::vec2 pos, bool fromMouse) {
    m_pending.push_back({Kind::Down, fingerId, pos, true, fromMouse});
}

void InputSystem::PointerMove(int fingerId, glm::vec2 pos) {
    m_pending.push_back({Kind::Move, fingerId, pos, true, false});
}

// A release without a position stores (0, 0) with hasPos false, and Commit then ignores the point.
void InputSystem::PointerUp(int fingerId, std::optional<glm::vec2> pos) {
    m_pending.push_back(
        {Kind::Up, fingerId, pos.value_or(glm::vec2(0.0f)), pos.has_value(), false});
}

void InputSystem::PointerCancel(int fingerId) {
    m_pending.push_back({Kind::Cancel, fingerId, glm::vec2(0.0f), false, false});
}

// Covers fingers that are down and those whose press is still queued. The cancels join the end of
// the queue, so a queued press still shows as Began first and is canceled on a later frame. The
// set gives each finger a single cancel.
void InputSystem::CancelAll() {
    std::set<int> fingers;
    for (auto& t : m_touches)
        if (t.IsDown()) fingers.insert(t.fingerId);
    for (auto& e : m_pending)
        if (e.kind == Kind::Down) fingers.insert(e.finger);
    for (int f : fingers)
        PointerCancel(f);
}

void InputSystem::Scroll(glm::vec2 notches) {
    m_pendingScroll += notches;
}

void InputSystem::Pinch(float spread) {
    m_pendingPinch += spread;
}

void InputSystem::SetScreenSize(glm::vec2 pixels) {
    // An empty size, such as a minimized window may report, is ignored and the last good one
    // stays.
    if (pixels.x > 0 && pixels.y > 0)
        m_screenSystem->SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                m_screenSystem->pixelScale());
}

glm::vec2 InputSystem::ScreenSize() const {
    return m_screenSystem->size();
}

// The pointer leads into m_touches, which Commit changes, so it must not be kept across frames.
const Touch* InputSystem::FindTouch(int fingerId) const {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Button numbers are finger ids: button 0 reads finger 0, whether a mouse or a touch put it down.
bool InputSystem::GetMouseButton(int button) const {
    const Touch* t = FindTouch(button);
    return t && t->IsDown();
}

bool InputSystem::GetMouseButtonDown(int button) const {
    const Touch* t = FindTouch(button);
    return t && t->phase == TouchPhase::Began;
}

bool InputSystem::GetMouseButtonUp(int button) const {
    const Touch* t = FindTouch(button);
    // A touch that is no longer down stays listed until the next Commit, which makes this true for
    // one frame.
    return t && !t->IsDown();
}

glm::vec2 InputSystem::mousePosition() const {
    const Touch* t = FindTouch(0);
    return t ? t->position : m_hover;
}

void InputSystem::Commit() {
    ++m_frame;
    // Touches that ended last frame go first, so the same finger can press again in this one. The
    // rest start as Stationary with no movement until an event says otherwise.
    std::erase_if(m_touches, [](const Touch& t) { return !t.IsDown(); });
    for (auto& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    // A finger changes phase at most once per frame: a press and its release in the same
    // frame show as Began now and Ended on the next frame, so no tap is lost.
    std::set<int> held;
    m_later.clear();  // a member, so an idle frame allocates nothing
    for (const RawEvent& e : m_pending) {
        // Once a finger has changed phase, all its later events wait, moves too, which keeps their
        // order and stops a move from turning Began into Moved. Two quick taps (down, up, down,
        // up) in one frame thus show as Began, Ended, Began, Ended over four frames.
        if (held.count(e.finger)) {
            m_later.push_back(e);
            continue;
        }
        // Looked up again for each event, because adding a touch may move the others in memory.
        auto it = std::find_if(m_touches.begin(), m_touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.finger; });
        Touch* t = it == m_touches.end() ? nullptr : &*it;
        switch (e.kind) {
            case Kind::Down:
                if (t) break;  // already down: a duplicate press changes nothing
                {
                    Touch n;
                    n.fingerId = e.finger;
                    n.position = n.pressPosition = e.pos;
                    n.phase = TouchPhase::Began;
                    n.fromMouse = e.fromMouse;
                    m_touches.push_back(n);
                }
                held.insert(e.finger);
                break;
            case Kind::Move:
                if (!t) {
                    // Finger 0 moving without a press is the mouse hovering; other fingers have no
                    // such position.
                    if (e.finger == 0) m_hover = e.pos;
                    break;
                }
                if (e.pos != t->position) {
                    // Several moves in a frame add up: from x = 10 to 14 and then 20 leaves a
                    // delta of 10.
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    t->phase = TouchPhase::Moved;
                }
                break;
            case Kind::Up:
            case Kind::Cancel:
                // Releasing or canceling a finger that is not down does nothing.
                if (!t) break;
                if (e.hasPos && e.pos != t->position) {
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                }
                t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                held.insert(e.finger);
                break;
        }
    }
    // The deferred events become the start of the next frame's queue, ahead of whatever arrives
    // later.
    m_pending.swap(m_later);
    // Wheel and pinch sums are handed over and zeroed, so each amount is seen for one frame only.
    m_scroll = m_pendingScroll;
    m_pendingScroll = glm::vec2(0.0f);
    m_pinch = m_pendingPinch;
    m_pendingPinch = 0.0f;
    // Remembers where finger 0 was, so mousePosition does not jump back when its touch is removed.
    if (const Touch* t0 = FindTouch(0)) m_hover = t0->position;
}

bool InputSystem::FingerInUse(int fingerId) const {
    for (auto& t : m_touches)
        if (t.IsDown() && t.fingerId == fingerId) return true;
    // A press not yet committed counts as well, so an id is already taken between PointerDown and
    // the next Commit.
    for (auto& e : m_pending)
        if (e.kind == Kind::Down && e.finger == fingerId) return true;
    return false;
}

std::optional<CameraParams> InputSystem::MainCamera() const {
    // A provider replaces the scene's camera entirely: if it gives nothing, there is no fall back
    // to Camera::main().
    if (m_camera) {
        std::optional<CameraParams> p;
        Guard::Run("camera provider", [&] { p = m_camera(); });
        return p;
    }
    const Camera* cam = Camera::main();
    if (!cam || !cam->gameObject()) return std::nullopt;
    CameraParams p;
    p.position = cam->gameObject()->position();
    p.rotation = cam->gameObject()->rotation();
    p.fieldOfView = cam->fieldOfView();
    p.nearClip = cam->nearClipPlane();
    p.farClip = cam->farClipPlane();
    const glm::vec2 size = ScreenSize();
    p.viewport = {0.0f, 0.0f, size.x, size.y};
    p.cullingMask = static_cast<int>(cam->cullingMask());
    return p;
}

std::optional<Ray> InputSystem::PointerRay(glm::vec2 screen) const {
    auto cam = MainCamera();
    if (!cam) return std::nullopt;
    return cam->ScreenPointToRay(screen);
}

int InputSystem::AddPointResolver(PointResolver r) {
    // Ids only count up, so removing one twice cannot hit a resolver added later.
    const int id = m_nextResolver++;
    m_resolvers.emplace_back(id, std::move(r));
    return id;
}

void InputSystem::RemovePointResolver(int id) {
    std::erase_if(m_resolvers, [id](auto& p) { return p.first == id; });
}

std::optional<glm::vec2> InputSystem::ResolveObjectPoint(const std::string& path) {
    GameObject* go = Engine::Get().GetScene().Find(path);
    if (!go) return std::nullopt;
    return ResolveObjectPoint(*go);
}

std::optional<glm::vec2> InputSystem::ResolveObjectPoint(GameObject& object) {
    GameObject* go = &object;
    // Resolvers are asked in the order they were added and the first point wins; the camera is
    // used only if none answers.
    for (auto& [id, r] : m_resolvers) {
        std::optional<glm::vec2> p;
        Guard::Run("point resolver", [&, &resolve = r] { p = resolve(*go); });
        if (p) return p;
    }
    auto cam = MainCamera();
    if (!cam) return std::nullopt;
    // A tap collider is aimed at its middle, which need not be its object's origin.
    glm::vec3 world = go->position();
    // The center is in the object's own space, so it has to go through the object's transform.
    if (const auto* box = go->GetComponent<BoxCollider>()) world = go->TransformPoint(box->center);
    const glm::vec3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0) return std::nullopt;  // behind the camera
    return glm::vec2(s.x, s.y);
}

bool InputSystem::LoadScriptFile(const std::string& path) {
    // Read into a new script first: if loading fails, the one already running stays in place.
    auto s = std::make_unique<InputScript>();
    if (!s->LoadFile(path)) return false;
    m_script = std::move(s);
    return true;
}

bool InputSystem::LoadScript(const std::string& text, const std::string& name) {
    auto s = std::make_unique<InputScript>();
    if (!s->Parse(text, name)) return false;
    m_script = std::move(s);
    return true;
}

}  // namespace eng
