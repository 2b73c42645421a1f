#pragma once
// Pointer and touch state for the frame. The platform (SDL events), test code and input
// scripts feed raw events at any time; once per frame they are turned into touches with
// phases. The mouse is finger 0. Screen points are pixels from the bottom-left, y up.
#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/CameraParams.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"

namespace eng {

class GameObject;
class Screen;

class InputSystem : public EngineSystem {
  public:
    // Turns an object into a screen point (UI elements); nullopt when it is not its kind.
    using PointResolver = std::function<std::optional<glm::vec2>(GameObject&)>;
    using CameraProvider = std::function<std::optional<CameraParams>()>;

    InputSystem();
    // Names the collider type for templates: "BoxCollider".
    static void RegisterComponents();
    ~InputSystem() override;

    int Order() const override { return -100; }  // before everything that reads input
    void Update(const FrameTime& time) override;

    // Raw events, applied at the next Update. A release without a point keeps the last one.
    void PointerDown(int fingerId, glm::vec2 pos, bool fromMouse = false);
    void PointerMove(int fingerId, glm::vec2 pos);
    void PointerUp(int fingerId, std::optional<glm::vec2> pos = std::nullopt);
    void PointerCancel(int fingerId);
    void CancelAll();
    void Scroll(glm::vec2 notches);  // mouse wheel, + y = away from the player
    // Touchpad pinch: change of the finger spread as a share of the pad (+ = apart).
    void Pinch(float spread);
    void SetHoverPosition(glm::vec2 pos) { m_hover = pos; }
    // A finger held down now or pressed by an event not yet applied.
    bool FingerInUse(int fingerId) const;

    // The screen in pixels (the drawable size): the engine's Screen, which the window keeps up
    // to date; headless runs set it here.
    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 ScreenSize() const;

    // State of the current frame.
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return m_touches; }
    const Touch* FindTouch(int fingerId) const;
    // Button 0 is finger 0 (the mouse or the first finger).
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const;
    glm::vec2 mouseScrollDelta() const { return m_scroll; }
    float pinchDelta() const { return m_pinch; }
    uint64_t FrameIndex() const { return m_frame; }

    // The main camera, for rays through the pointer and for script targets in the world:
    // the provider's, else the renderer's main camera.
    void SetCameraProvider(CameraProvider provider) { m_camera = std::move(provider); }
    std::optional<CameraParams> MainCamera() const;
    std::optional<Ray> PointerRay(glm::vec2 screen) const;

    // Screen point of the object at a scene path: resolvers first (UI), else the camera.
    int AddPointResolver(PointResolver r);
    void RemovePointResolver(int id);
    std::optional<glm::vec2> ResolveObjectPoint(const std::string& path);
    std::optional<glm::vec2> ResolveObjectPoint(GameObject& object);

    // --script FILE: timed presses, drags and releases; runs on real frame time.
    bool LoadScriptFile(const std::string& path);
    bool LoadScript(const std::string& text, const std::string& name = "script");
    bool ScriptRunning() const { return m_script && !m_script->Finished(); }
    // The script ran its quit command or gave up waiting: the host's loop should end.
    bool ScriptQuitRequested() const { return m_script && m_script->QuitRequested(); }
    // A screenshot the script asked for (its name, without ".png"), once; else "".
    std::string TakeScriptShot() { return m_script ? m_script->TakeShotRequest() : std::string(); }

    // Applies pending raw events now (tests that do not run the frame loop).
    void Commit();

  private:
    enum class Kind { Down, Move, Up, Cancel };
    struct RawEvent {
        Kind kind;
        int finger;
        glm::vec2 pos;
        bool hasPos;
        bool fromMouse;
    };

    std::deque<RawEvent> m_pending;
    std::deque<RawEvent> m_later;  // events that wait for the next frame, while committing
    std::vector<Touch> m_touches;
    glm::vec2 m_pendingScroll{0.0f};
    glm::vec2 m_scroll{0.0f};
    float m_pendingPinch = 0.0f;
    float m_pinch = 0.0f;
    glm::vec2 m_hover{0.0f};
    Screen* m_screenSystem;
    uint64_t m_frame = 0;
    CameraProvider m_camera;
    std::vector<std::pair<int, PointResolver>> m_resolvers;
    int m_nextResolver = 1;
    std::unique_ptr<InputScript> m_script;
};

}  // namespace eng
