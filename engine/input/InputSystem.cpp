#include "engine/input/InputSystem.h"

#include <algorithm>
#include <set>

#include "engine/host/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace eng {

InputSystem::InputSystem() : m_screenSystem(&Engine::Get().System<Screen>()) {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
}
InputSystem::~InputSystem() = default;

void InputSystem::Update(const FrameTime& time) {
    if (m_script) m_script->Advance(time.unscaledDeltaTime, *this);
    Commit();
}

void InputSystem::PointerDown(int fingerId, glm::vec2 pos, bool fromMouse) {
    m_pending.push_back({Kind::Down, fingerId, pos, true, fromMouse});
}

void InputSystem::PointerMove(int fingerId, glm::vec2 pos) {
    m_pending.push_back({Kind::Move, fingerId, pos, true, false});
}

void InputSystem::PointerUp(int fingerId, std::optional<glm::vec2> pos) {
    m_pending.push_back(
        {Kind::Up, fingerId, pos.value_or(glm::vec2(0.0f)), pos.has_value(), false});
}

void InputSystem::PointerCancel(int fingerId) {
    m_pending.push_back({Kind::Cancel, fingerId, glm::vec2(0.0f), false, false});
}

void InputSystem::CancelAll() {
    std::set<int> fingers;
    for (auto& t : m_touches)
        if (t.IsDown()) fingers.insert(t.fingerId);
    for (auto& e : m_pending)
        if (e.kind == Kind::Down) fingers.insert(e.finger);
    for (int f : fingers)
        PointerCancel(f);
    m_sdlFingers.clear();
}

void InputSystem::Scroll(glm::vec2 notches) {
    m_pendingScroll += notches;
}

void InputSystem::SetScreenSize(glm::vec2 pixels) {
    if (pixels.x > 0 && pixels.y > 0)
        m_screenSystem->SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                m_screenSystem->pixelScale());
}

glm::vec2 InputSystem::ScreenSize() const {
    return m_screenSystem->size();
}

const Touch* InputSystem::FindTouch(int fingerId) const {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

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
    return t && !t->IsDown();
}

glm::vec2 InputSystem::mousePosition() const {
    const Touch* t = FindTouch(0);
    return t ? t->position : m_hover;
}

void InputSystem::Commit() {
    ++m_frame;
    std::erase_if(m_touches, [](const Touch& t) { return !t.IsDown(); });
    for (auto& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    // A finger changes phase at most once per frame: a press and its release in the same
    // frame show as Began now and Ended on the next frame, so no tap is lost.
    std::set<int> held;
    std::deque<RawEvent> later;
    for (const RawEvent& e : m_pending) {
        if (held.count(e.finger)) {
            later.push_back(e);
            continue;
        }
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
                    if (e.finger == 0) m_hover = e.pos;
                    break;
                }
                if (e.pos != t->position) {
                    t->deltaPosition += e.pos - t->position;
                    t->position = e.pos;
                    t->phase = TouchPhase::Moved;
                }
                break;
            case Kind::Up:
            case Kind::Cancel:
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
    m_pending = std::move(later);
    m_scroll = m_pendingScroll;
    m_pendingScroll = glm::vec2(0.0f);
    if (const Touch* t0 = FindTouch(0)) m_hover = t0->position;
}

void InputSystem::RefreshWindowMetrics(Uint32 windowId) {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) return;  // synthetic events: keep the screen as it is
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    if (dw <= 0 || dh <= 0) {
        dw = ww;
        dh = wh;
    }
    if (dw > 0 && dh > 0 && ww > 0)
        m_screenSystem->SetSize(dw, dh, static_cast<float>(dw) / static_cast<float>(ww));
}

glm::vec2 InputSystem::FromSdlPoint(Uint32 windowId, float x, float y) {
    RefreshWindowMetrics(windowId);
    const float s = m_screenSystem->pixelScale();
    return {x * s, ScreenSize().y - y * s};
}

int InputSystem::FingerFor(SDL_FingerID id, bool create) {
    if (auto it = m_sdlFingers.find(id); it != m_sdlFingers.end()) return it->second;
    if (!create) return -1;
    std::set<int> used;
    for (auto& t : m_touches)
        if (t.IsDown()) used.insert(t.fingerId);
    for (auto& [sdl, f] : m_sdlFingers)
        used.insert(f);
    for (auto& e : m_pending)
        if (e.kind == Kind::Down) used.insert(e.finger);
    int f = 0;
    while (used.count(f))
        ++f;
    m_sdlFingers[id] = f;
    return f;
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerDown(0,
                        FromSdlPoint(e.button.windowID, static_cast<float>(e.button.x),
                                     static_cast<float>(e.button.y)),
                        true);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            PointerUp(0, FromSdlPoint(e.button.windowID, static_cast<float>(e.button.x),
                                      static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = FromSdlPoint(e.motion.windowID, static_cast<float>(e.motion.x),
                                             static_cast<float>(e.motion.y));
            m_hover = p;
            if (e.motion.state & SDL_BUTTON_LMASK) PointerMove(0, p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Scroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are 0..1 of the window, y down.
            const glm::vec2 scr = ScreenSize();
            const glm::vec2 p{e.tfinger.x * scr.x, (1.0f - e.tfinger.y) * scr.y};
            const int f = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (f < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                PointerDown(f, p);
            } else if (e.type == SDL_FINGERMOTION) {
                PointerMove(f, p);
            } else {
                PointerUp(f, p);
                m_sdlFingers.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED) {
                RefreshWindowMetrics(e.window.windowID);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A press that never sees its release would stay down forever.
                CancelAll();
            }
            break;
        default:
            break;
    }
}

std::optional<CameraParams> InputSystem::MainCamera() const {
    if (m_camera) return m_camera();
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
    for (auto& [id, r] : m_resolvers)
        if (auto p = r(*go)) return p;
    auto cam = MainCamera();
    if (!cam) return std::nullopt;
    const glm::vec3 s = cam->WorldToScreenPoint(go->position());
    if (s.z <= 0) return std::nullopt;  // behind the camera
    return glm::vec2(s.x, s.y);
}

bool InputSystem::LoadScriptFile(const std::string& path) {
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
