#pragma once
// The UI toolkit's per-frame service. Each frame it lays out every canvas (rects from
// anchors, fade-group alpha, clip rects, layout groups), turns the frame's touches into
// presses, clicks, drags and wheel scrolls, and on request paints the canvases into a Dear
// ImGui draw list. Painting only builds vertex data on the CPU; the renderer draws it.
//
// Hit testing: on each canvas only the single topmost graphic under a point counts (the
// last one drawn that takes touches); canvases are tried from the top sorting order down.
#include <imgui.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/CameraParams.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiAtlas.h"

struct ImDrawListSharedData;

namespace eng {
class GameObject;
class InputSystem;
class Scene;
}  // namespace eng

namespace eng::ui {

class Canvas;
class Graphic;
class PointerHandler;
class RectTransform;
class ScrollRect;
class Button;

struct UiHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int depth = 0;  // draw order within its canvas
};

class UiSystem : public EngineSystem {
  public:
    UiSystem();
    ~UiSystem() override;

    int Order() const override { return -50; }  // after input, before game-facing systems
    void Update(const FrameTime& time) override;

    // Canvases register themselves when attached.
    void AddCanvas(Canvas* canvas, const std::shared_ptr<char>& token);
    // Live, active canvases in drawing order (lowest sorting order first).
    std::vector<Canvas*> Canvases() const;

    // Lays out every canvas for the current screen size. Update does it once per frame, after
    // the game step and the tweens; queries and drawing read that layout (a query before any
    // layout lays out first). Call it directly only where a test or tool needs a fresh one.
    void Layout();
    void EnsureLayout();
    uint64_t LayoutCount() const { return m_layoutCount; }
    glm::vec2 ScreenSize() const;
    float dragThreshold = 10.0f;  // screen pixels a press may move and still click

    // The topmost graphic of each canvas under a screen point, top canvas first.
    std::vector<UiHit> RaycastAll(glm::vec2 screen);
    std::optional<UiHit> Raycast(glm::vec2 screen);
    // Whether a finger (-1: the mouse pointer or finger 0) is over a UI element.
    bool IsPointerOverUI(int fingerId = -1);
    // Whether any hit element under the point is on the layer (e.g. "WorldUI").
    bool IsPointerOverLayer(glm::vec2 screen, int layer);

    // Screen pixels (bottom-left origin) <-> canvas units and element-local points.
    glm::vec2 CanvasToScreen(const Canvas& canvas, glm::vec2 canvasPoint) const;
    glm::vec2 ScreenToCanvas(const Canvas& canvas, glm::vec2 screen) const;
    bool ScreenPointToLocal(const RectTransform& rect, glm::vec2 screen, glm::vec2& local) const;
    glm::vec2 LocalToScreen(const RectTransform& rect, glm::vec2 local) const;
    // A world point seen by the camera, as a local point of the rect (nullopt behind it).
    std::optional<glm::vec2> WorldToLocal(const CameraParams& camera, const glm::vec3& world,
                                          const RectTransform& rect) const;
    // Centre of a UI element on screen (for scripted taps on named elements).
    std::optional<glm::vec2> ElementScreenCenter(GameObject& go);

    // Sprites and the atlas. The atlas is built on first use: sprites under the registry's
    // root are preloaded first so they share its texture.
    SpriteRegistry& Sprites() { return m_sprites; }
    void SetAtlasOptions(const UiAtlasOptions& o) { m_atlasOptions = o; }
    UiAtlas& Atlas();
    void SetAtlas(std::shared_ptr<UiAtlas> atlas) { m_atlas = std::move(atlas); }
    // Builds the UI fonts and sprites into ImGui's atlas (call after creating the ImGui
    // context, before its first frame), so ImGui's renderer backend uploads them.
    bool UseImGuiAtlas(ImFontAtlas& imguiAtlas);
    // Between frames: rebakes an on-demand atlas that was asked for glyphs it lacks. True when
    // it did (a renderer then uploads the texture again).
    bool RefreshAtlas();
    // Inside an ImGui frame: paints every canvas into the background draw list.
    void DrawImGui();

    // Appends every canvas to a draw list (e.g. ImGui's background list between NewFrame and
    // Render; its texture must be this atlas). pixelsPerPoint maps screen pixels to the
    // list's coordinates.
    void Draw(ImDrawList& list, float pixelsPerPoint = 1.0f);
    // Draws into the system's own list and returns it as draw data for a renderer backend
    // (ImGui_ImplOpenGL3_RenderDrawData), independent of any ImGui frame.
    const ImDrawData& BuildDrawData(float pixelsPerPoint = 1.0f);

    // A root with the four layered canvases "NormalPanel", "ModalPanel", "TipsPanel" and
    // "SystemPanel", each scaled to the reference resolution.
    GameObject* CreateLayeredRoot(Scene& scene, const std::string& name,
                                  glm::vec2 referenceResolution, float matchWidthOrHeight);

  private:
    struct Item {
        Graphic* graphic;
        RectTransform* rect;
        std::weak_ptr<void> alive;
    };
    struct CanvasEntry {
        Canvas* canvas;
        std::weak_ptr<char> token;
        std::vector<Item> items;
    };
    struct NodeState {
        float alpha;
        bool interactable;
        bool blocks;
        bool hasClip;
        Rect clip;
        const RectTransform* viewport = nullptr;  // a scroll view's viewport below: clips
    };
    struct PointerState {
        glm::vec2 pressPos{0.0f}, lastPos{0.0f};
        GameObject* pressObj = nullptr;
        std::weak_ptr<void> pressAlive;
        PointerHandler* press = nullptr;
        GameObject* dragObj = nullptr;
        std::weak_ptr<void> dragAlive;
        PointerHandler* drag = nullptr;
        bool dragging = false;
    };
    void LayoutCanvas(CanvasEntry& e, glm::vec2 screen);
    void LayoutNode(GameObject* go, const Affine2& parentWorld, const Rect& parentRect,
                    const NodeState& parent, CanvasEntry& e);
    std::optional<UiHit> HitCanvas(CanvasEntry& e, glm::vec2 screen) const;
    void ProcessPointers();
    // First handler from the object upwards that wants the kind of event: 0 press, 1 drag,
    // 2 scroll.
    static std::pair<GameObject*, PointerHandler*> FindHandler(GameObject* from, int kind);
    static bool StillThere(GameObject* obj, const std::weak_ptr<void>& alive, PointerHandler* h);
    const std::vector<CanvasEntry*>& SortedEntries();

    InputSystem* m_input;
    std::vector<CanvasEntry> m_canvases;
    std::vector<CanvasEntry*> m_sorted;
    std::vector<std::pair<ScrollRect*, std::weak_ptr<void>>> m_scrolls;
    std::vector<std::pair<Button*, std::weak_ptr<void>>> m_buttons;
    std::map<int, PointerState> m_pointers;
    SpriteRegistry m_sprites;
    UiAtlasOptions m_atlasOptions;
    std::shared_ptr<UiAtlas> m_atlas;
    std::unique_ptr<ImDrawListSharedData> m_sharedData;
    std::unique_ptr<ImDrawList> m_list;
    ImDrawList* m_listPtr = nullptr;
    ImDrawData m_drawData;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    int m_resolverId = 0;
    int64_t m_layoutFrame = -1;
    uint64_t m_layoutCount = 0;
};

}  // namespace eng::ui
