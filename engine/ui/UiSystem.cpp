#include "engine/ui/UiSystem.h"

#include <imgui_internal.h>

#include <algorithm>
#include <set>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::ui {

UiSystem::UiSystem() : m_input(&Engine::Get().System<InputSystem>()) {
    // The lambda holds a weak copy of the token, not a shared one: a shared copy would keep it
    // alive past this object and the expiry test would not notice the destruction.
    std::weak_ptr<char> alive = m_alive;
    m_resolverId =
        m_input->AddPointResolver([this, alive](GameObject& go) -> std::optional<glm::vec2> {
            if (alive.expired()) return std::nullopt;
            return ElementScreenCenter(go);
        });
}

// The input system may already be gone when the engine is torn down: leave it alone; the
// resolver notices through the expired token.
UiSystem::~UiSystem() = default;

void UiSystem::AddCanvas(Canvas* canvas, const std::shared_ptr<char>& token) {
    m_canvases.push_back({canvas, token, {}});
}

glm::vec2 UiSystem::ScreenSize() const {
    return m_input->ScreenSize();
}

// Returns a reference to the shared m_sorted, holding pointers into m_canvases. A further call
// rewrites it and AddCanvas may move the entries, so neither may happen while a caller still walks
// the result.
const std::vector<UiSystem::CanvasEntry*>& UiSystem::SortedEntries() {
    // Expired entries go first, since the loop below dereferences the canvas pointers. Erasing
    // keeps the order of the rest, which the tie-break in the sort relies on.
    std::erase_if(m_canvases, [](const CanvasEntry& e) { return e.token.expired(); });
    // Kept between calls: sorting the canvases allocates nothing once warm.
    std::vector<CanvasEntry*>& out = m_sorted;
    out.clear();
    for (auto& e : m_canvases) {
        GameObject* go = e.canvas->gameObject();
        if (!go || !e.canvas->enabled() || !go->activeInHierarchy()) continue;
        // A canvas inside another canvas is part of that one's tree.
        bool nested = false;
        for (GameObject* p = go->parent(); p && !nested; p = p->parent())
            nested = p->GetComponent<Canvas>() != nullptr;
        if (!nested) out.push_back(&e);
    }
    // Ties keep their order of registration (entries sit in one vector); std::sort, unlike
    // stable_sort, needs no buffer.
    std::sort(out.begin(), out.end(), [](CanvasEntry* a, CanvasEntry* b) {
        if (a->canvas->sortingOrder != b->canvas->sortingOrder)
            return a->canvas->sortingOrder < b->canvas->sortingOrder;
        return a < b;
    });
    return out;
}

std::vector<Canvas*> UiSystem::Canvases() const {
    // The cast is needed because sorting also prunes dead entries and refills the shared buffer.
    // The result is a copy, so later calls leave it unchanged.
    auto* self = const_cast<UiSystem*>(this);
    std::vector<Canvas*> out;
    for (CanvasEntry* e : self->SortedEntries())
        out.push_back(e->canvas);
    return out;
}

void UiSystem::Layout() {
    m_layoutFrame = static_cast<int64_t>(Engine::Get().Time().frameCount);
    ++m_layoutCount;
    // LayoutNode appends to these two lists, so without clearing them a second layout would tick
    // the same scroll views and buttons twice.
    m_scrolls.clear();
    m_buttons.clear();
    const glm::vec2 screen = ScreenSize();
    for (CanvasEntry* e : SortedEntries())
        LayoutCanvas(*e, screen);
}

// Sets the scale and the root rect of one canvas, then descends into its active children. Canvas
// space has its origin in the middle of the screen with y up: a 1920x1080 screen at scale 2 gives
// a 960x540 canvas reaching from (-480, -270) to (480, 270).
void UiSystem::LayoutCanvas(CanvasEntry& e, glm::vec2 screen) {
    e.items.clear();
    GameObject* go = e.canvas->gameObject();
    const CanvasScaler* scaler = go->GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1.0f;
    // A zero or negative scale falls back to 1, as the size here and ScreenToCanvas divide by it.
    e.canvas->m_scale = scale > 0 ? scale : 1.0f;
    const glm::vec2 size = screen / e.canvas->m_scale;
    const Rect rect{-size * 0.5f, size * 0.5f};
    NodeState st{1.0f, true, e.canvas->raycastEnabled, false, {}};
    if (auto* rt = go->GetComponent<RectTransform>()) {
        rt->m_rect = rect;
        rt->m_local = Affine2{};
        rt->m_world = Affine2{};
        rt->m_canvas = e.canvas;
        rt->m_alpha = 1.0f;
        rt->m_interactable = true;
        rt->m_blocks = st.blocks;
        rt->m_hasClip = false;
    }
    // A group on the canvas object changes the state handed to the children; the root's own
    // RectTransform was filled in before and does not take it up.
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
        st.alpha *= g->alpha;
        st.interactable = st.interactable && g->interactable;
        st.blocks = st.blocks && g->blocksRaycasts;
    }
    for (GameObject* ch : go->children())
        if (ch->activeSelf()) LayoutNode(ch, Affine2{}, rect, st, e);
}

// Places one element in its parent's rect, stores its inherited state and goes on to its children.
// The parent must be finished first, because its world matrix and rect are inputs here. Inactive
// children are skipped and keep the values of an earlier layout.
void UiSystem::LayoutNode(GameObject* go, const Affine2& parentWorld, const Rect& parentRect,
                          const NodeState& parent, CanvasEntry& e) {
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) return;  // not a UI element: nothing below it is drawn either
    VerticalLayoutGroup* vlg = go->GetComponent<VerticalLayoutGroup>();
    // Comes before Place, which works out the rect and the local matrix used from here on.
    if (vlg && vlg->enabled()) vlg->FitOwnHeight(*rt, parentRect);
    rt->Place(parentRect);
    rt->m_world = parentWorld * rt->m_local;
    rt->m_canvas = e.canvas;

    NodeState st = parent;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    ScrollRect* scroll = nullptr;
    Graphic* graphics[4];
    int graphicCount = 0;
    // One pass sorts the enabled components by type. A component counts for the first type that
    // matches, the last enabled group, mask or scroll view wins, and up to four graphics are kept
    // per object.
    for (Component* c : go->components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c))
            group = g;
        else if (auto* m = dynamic_cast<RectMask*>(c))
            mask = m;
        else if (auto* gr = dynamic_cast<Graphic*>(c); gr && graphicCount < 4)
            graphics[graphicCount++] = gr;
        else if (auto* sr = dynamic_cast<ScrollRect*>(c)) {
            m_scrolls.emplace_back(sr, go->AliveToken());
            scroll = sr;
        } else if (auto* b = dynamic_cast<Button*>(c))
            m_buttons.emplace_back(b, go->AliveToken());
    }
    if (group) {
        // Fades multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25. The two
        // flags can be switched off by a group but not back on further down.
        st.alpha *= group->alpha;
        st.interactable = st.interactable && group->interactable;
        st.blocks = st.blocks && group->blocksRaycasts;
    }
    rt->m_alpha = st.alpha;
    rt->m_interactable = st.interactable;
    rt->m_blocks = st.blocks;
    // Children inherit the clip of the masks above; a mask itself is clipped by its parents'.
    rt->m_hasClip = st.hasClip;
    rt->m_clip = st.clip;
    // The inherited pointer was meant for the scroll view's direct children, this element among
    // them, so it is cleared before the state is passed on. The test below therefore compares with
    // parent.viewport.
    st.viewport = nullptr;
    // A scroll view clips its content to the viewport (its own rect without one).
    bool clips = mask || rt == parent.viewport;
    if (scroll && scroll->clipContent) {
        const RectTransform* vp = scroll->viewport();
        if (!vp || vp == rt)
            clips = true;
        else
            st.viewport = vp;
    }
    if (clips) {
        glm::vec2 c[4];
        rt->GetCanvasCorners(c);
        // Clip rects are axis-aligned in canvas units, so a turned mask clips to its bounding box:
        // a 100x100 square at 45 degrees clips to about 141x141. Nested masks intersect, so a
        // child's area can shrink but not grow.
        Rect box{glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                 glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]))};
        st.clip = st.hasClip ? st.clip.Intersect(box) : box;
        st.hasClip = true;
    }
    // Added before the children are visited, so a parent is drawn beneath its children and earlier
    // siblings beneath later ones. The position in this list is also the depth reported in a hit.
    for (int i = 0; i < graphicCount; ++i)
        e.items.push_back({graphics[i], rt, go->AliveToken()});
    // Arranging comes before the descent, so that the children are placed with the outcome in this
    // same layout.
    if (vlg && vlg->enabled()) vlg->Arrange(*rt);
    for (GameObject* ch : go->children()) {
        if (!ch->activeSelf()) continue;
        LayoutNode(ch, rt->m_world, rt->m_rect, st, e);
    }
    // Elements below a mask are clipped by it (the mask's own graphic is not).
    if (clips) {
        rt->m_hasClip = parent.hasClip;
        rt->m_clip = parent.clip;
    }
}

glm::vec2 UiSystem::CanvasToScreen(const Canvas& canvas, glm::vec2 p) const {
    // With a 1920x1080 screen and scale 2, the canvas point (100, 50) lands on (960 + 200, 540 +
    // 100) = (1160, 640). ScreenToCanvas undoes the same two steps in reverse.
    return ScreenSize() * 0.5f + p * canvas.scaleFactor();
}

glm::vec2 UiSystem::ScreenToCanvas(const Canvas& canvas, glm::vec2 s) const {
    return (s - ScreenSize() * 0.5f) / canvas.scaleFactor();
}

bool UiSystem::ScreenPointToLocal(const RectTransform& rect, glm::vec2 screen,
                                  glm::vec2& local) const {
    // Fails for an element that no layout has reached yet, and for one whose matrix cannot be
    // inverted, such as one scaled to zero. The output is then left untouched.
    if (!rect.canvas() || !rect.worldMatrix().Invertible()) return false;
    local = rect.worldMatrix().Inverse().Apply(ScreenToCanvas(*rect.canvas(), screen));
    return true;
}

glm::vec2 UiSystem::LocalToScreen(const RectTransform& rect, glm::vec2 local) const {
    // Without a canvas there is no scale to apply, so the point comes back unchanged; callers that
    // need to tell the difference check canvas() first, as ElementScreenCenter does.
    if (!rect.canvas()) return local;
    return CanvasToScreen(*rect.canvas(), rect.worldMatrix().Apply(local));
}

std::optional<glm::vec2> UiSystem::WorldToLocal(const CameraParams& camera, const glm::vec3& world,
                                                const RectTransform& rect) const {
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    if (s.z <= 0) return std::nullopt;
    glm::vec2 local;
    if (!ScreenPointToLocal(rect, {s.x, s.y}, local)) return std::nullopt;
    return local;
}

void UiSystem::EnsureLayout() {
    // Lays out only if that has not happened before; a layout from an earlier frame is good enough
    // here. Draw is stricter and compares the frame number.
    if (m_layoutFrame < 0) Layout();
}

std::optional<glm::vec2> UiSystem::ElementScreenCenter(GameObject& go) {
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    EnsureLayout();
    // Tested after EnsureLayout, because the layout is what sets the canvas pointer.
    if (!rt->canvas() || !go.activeInHierarchy()) return std::nullopt;
    return LocalToScreen(*rt, rt->rect().center());
}

// Searches from the last item drawn to the first, and a graphic that fails a test lets the search
// go on to what lies beneath it. Neither alpha nor the interactable flag is looked at, so a faded
// or inactive-looking element can still catch the point and cover others.
std::optional<UiHit> UiSystem::HitCanvas(CanvasEntry& e, glm::vec2 screen) const {
    if (!e.canvas->raycastEnabled) return std::nullopt;
    const glm::vec2 p = ScreenToCanvas(*e.canvas, screen);
    for (int i = static_cast<int>(e.items.size()) - 1; i >= 0; --i) {
        const Item& it = e.items[static_cast<size_t>(i)];
        if (it.alive.expired()) continue;
        Graphic* g = it.graphic;
        RectTransform* rt = it.rect;
        if (!g->enabled() || !g->raycastTarget || !rt->blocksRaycasts()) continue;
        // The clip is compared in canvas units, while the rect further down is tested in the
        // element's own space, where rotation and scale are undone.
        if (rt->hasClip() && !rt->clipRect().Contains(p)) continue;
        if (!rt->worldMatrix().Invertible()) continue;
        // A negative determinant means the element is mirrored, for example by a scale of -1 on
        // one axis.
        if (e.canvas->ignoreReversedGraphics && rt->worldMatrix().Determinant() < 0) continue;
        const glm::vec2 local = rt->worldMatrix().Inverse().Apply(p);
        if (!rt->rect().Contains(local) || !g->AcceptsPoint(local)) continue;
        return UiHit{g->gameObject(), g, e.canvas, i};
    }
    return std::nullopt;
}

// Queries read the frame's one layout: what the player saw when touching.
std::vector<UiHit> UiSystem::RaycastAll(glm::vec2 screen) {
    EnsureLayout();
    std::vector<UiHit> hits;
    const auto& entries = SortedEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (auto h = HitCanvas(**it, screen)) hits.push_back(*h);
    return hits;
}

std::optional<UiHit> UiSystem::Raycast(glm::vec2 screen) {
    EnsureLayout();
    const auto& entries = SortedEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (auto h = HitCanvas(**it, screen)) return h;
    return std::nullopt;
}

bool UiSystem::IsPointerOverUI(int fingerId) {
    glm::vec2 p;
    if (fingerId < 0) {
        p = m_input->mousePosition();
    } else {
        const Touch* t = m_input->FindTouch(fingerId);
        // A finger that is not currently reported counts as not over the UI.
        if (!t) return false;
        p = t->position;
    }
    return Raycast(p).has_value();
}

bool UiSystem::IsPointerOverLayer(glm::vec2 screen, int layer) {
    // RaycastAll yields at most one graphic per canvas, so an element on the layer does not count
    // if another graphic of the same canvas covers it.
    for (const UiHit& h : RaycastAll(screen))
        if (h.gameObject && h.gameObject->layer() == layer) return true;
    return false;
}

std::pair<GameObject*, PointerHandler*> UiSystem::FindHandler(GameObject* from, int kind) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (Component* c : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (!h || !c->enabled()) continue;
            if ((kind == 0 && h->WantsPress()) || (kind == 1 && h->WantsDrag()) ||
                (kind == 2 && h->WantsScroll()))
                return {o, h};
        }
        // The canvas object's own handlers have been tried by now; stopping here keeps an event
        // from climbing into whatever contains the canvas.
        if (o->GetComponent<Canvas>()) break;
    }
    return {nullptr, nullptr};
}

// Tells whether a remembered handler may still be called. The token is tested before the object is
// touched, and the handler is then looked up by address, because a component can be gone while its
// object lives on.
bool UiSystem::StillThere(GameObject* obj, const std::weak_ptr<void>& alive, PointerHandler* h) {
    if (!obj || !h || alive.expired()) return false;
    for (Component* c : obj->components())
        if (dynamic_cast<PointerHandler*>(c) == h) return true;
    return false;
}

// Runs one state per finger: Began picks the press and drag handlers, later phases reuse them
// wherever the finger goes, and the end removes the state. Press and drag are looked up
// separately, so a button inside a scroll view can take the press while the scroll view takes the
// drag.
void UiSystem::ProcessPointers() {
    std::set<int> seen;
    for (const Touch& t : m_input->touches()) {
        seen.insert(t.fingerId);
        PointerEvent ev{t.fingerId, t.position, t.pressPosition, t.deltaPosition};
        if (t.phase == TouchPhase::Began) {
            PointerState st;
            st.pressPos = st.lastPos = t.position;
            if (auto hit = Raycast(t.position)) {
                auto [po, ph] = FindHandler(hit->gameObject, 0);
                auto [dob, dh] = FindHandler(hit->gameObject, 1);
                st.pressObj = po;
                st.press = ph;
                if (po) st.pressAlive = po->AliveToken();
                st.dragObj = dob;
                st.drag = dh;
                if (dob) st.dragAlive = dob->AliveToken();
            }
            m_pointers[t.fingerId] = st;
            if (st.press) Guard::Run("pointer down", [&] { st.press->OnPointerDown(ev); });
            continue;
        }
        auto found = m_pointers.find(t.fingerId);
        if (found == m_pointers.end()) continue;
        PointerState& st = found->second;
        const bool pressOk = StillThere(st.pressObj, st.pressAlive, st.press);
        const bool dragOk = StillThere(st.dragObj, st.dragAlive, st.drag);
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            // Distance is measured from the press point, not from the last frame, so slow movement
            // adds up. With the default threshold of 10, moving by (6, 8) has length 10 and starts
            // the drag. OnDrag follows from the next movement on.
            if (!st.dragging && glm::length(t.position - st.pressPos) >= dragThreshold) {
                // Past the threshold the press is a drag: no click any more.
                st.dragging = true;
                if (pressOk) Guard::Run("pointer up", [&] { st.press->OnPointerUp(ev); });
                // Clearing the handler makes StillThere fail from now on, so the release sends no
                // second OnPointerUp and no click.
                st.press = nullptr;
                if (dragOk) Guard::Run("begin drag", [&] { st.drag->OnBeginDrag(ev); });
            } else if (st.dragging && dragOk && t.phase == TouchPhase::Moved) {
                Guard::Run("drag", [&] { st.drag->OnDrag(ev); });
            }
            st.lastPos = t.position;
            continue;
        }
        // Ended or cancelled.
        if (st.dragging && dragOk) {
            // Movement that arrives together with the release is delivered before the drag ends. A
            // cancelled touch ends the drag without it.
            if (t.phase == TouchPhase::Ended && t.deltaPosition != glm::vec2(0.0f))
                Guard::Run("drag", [&] { st.drag->OnDrag(ev); });
            Guard::Run("end drag", [&] { st.drag->OnEndDrag(ev); });
        }
        PointerHandler* press = pressOk ? st.press : nullptr;
        GameObject* pressObj = st.pressObj;
        // A quick flick can cross the threshold in the very frame of the release, with no drag
        // begun; it must not click either.
        const bool dragged = st.dragging || glm::length(t.position - st.pressPos) >= dragThreshold;
        // Erasing destroys the state behind st, which is why the press handler and its object were
        // copied out first.
        m_pointers.erase(found);
        if (press) {
            Guard::Run("pointer up", [&] { press->OnPointerUp(ev); });
            if (t.phase == TouchPhase::Ended && !dragged) {
                // Only a release over the same element clicks.
                if (auto hit = Raycast(t.position)) {
                    // The hit may be a different graphic than at the press, such as a label on the
                    // button; what counts is that the search upwards ends at the same object and
                    // handler.
                    auto [o, h] = FindHandler(hit->gameObject, 0);
                    if (o == pressObj && h == press)
                        Guard::Run("pointer click", [&] { press->OnPointerClick(ev); });
                }
            }
        }
    }
    // Drops the state of fingers that vanished from the touch list without an end phase, so a
    // later touch with the same id cannot continue an old press. No handler is called for them.
    for (auto it = m_pointers.begin(); it != m_pointers.end();)
        it = seen.count(it->first) ? std::next(it) : m_pointers.erase(it);

    const glm::vec2 wheel = m_input->mouseScrollDelta();
    if (wheel != glm::vec2(0.0f))
        if (auto hit = Raycast(m_input->mousePosition()))
            if (PointerHandler* h = FindHandler(hit->gameObject, 2).second)
                Guard::Run("scroll", [&] { h->OnScroll(wheel); });
}

void UiSystem::Update(const FrameTime& time) {
    // Touches hit what was drawn (last frame's layout); then the one layout of this frame
    // takes in whatever the game step, the tweens and the clicks changed.
    ProcessPointers();
    Layout();
    // Unscaled time keeps scroll views moving at their normal pace when game time is slowed or
    // stopped. Tick and ApplyLook must not call Layout, which clears the lists being walked.
    const float dt = static_cast<float>(time.unscaledDeltaTime);
    for (auto& [sr, alive] : m_scrolls)
        if (!alive.expired()) sr->Tick(dt);
    for (auto& [b, alive] : m_buttons)
        if (!alive.expired()) b->ApplyLook();
}

UiAtlas& UiSystem::Atlas() {
    if (!m_atlas) m_atlas = std::make_shared<UiAtlas>();
    // Also covers an atlas handed in through SetAtlas that is not built yet. While Built() stays
    // false, a further call tries again.
    if (!m_atlas->Built()) {
        if (!m_sprites.Root().empty()) m_sprites.PreloadAll();
        m_atlas->Build(m_atlasOptions, &m_sprites);
    }
    return *m_atlas;
}

bool UiSystem::UseImGuiAtlas(ImFontAtlas& imguiAtlas) {
    // Replaces an atlas already in use instead of extending it, so references obtained from
    // Atlas() earlier should not be kept across this call.
    m_atlas = std::make_shared<UiAtlas>();
    if (!m_sprites.Root().empty()) m_sprites.PreloadAll();
    return m_atlas->Build(m_atlasOptions, &m_sprites, &imguiAtlas);
}

bool UiSystem::RefreshAtlas() {
    if (!m_atlas || !m_atlas->NeedsRebuild()) return false;
    Log::Info("UI atlas: CJK text shown; baking the full CJK set");
    return m_atlas->Rebuild();
}

void UiSystem::DrawImGui() {
    if (!ImGui::GetCurrentContext()) return;
    const glm::vec2 screen = ScreenSize();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The ratio of screen pixels to ImGui points: 2880 pixels on a display 1440 points wide gives
    // 2.
    Draw(*ImGui::GetBackgroundDrawList(), display.x > 0 ? screen.x / display.x : 1.0f);
}

void UiSystem::Draw(ImDrawList& list, float ppp) {
    UiAtlas& atlas = Atlas();
    // Drawing follows the frame's update; only a draw without one lays out itself.
    if (m_layoutFrame != static_cast<int64_t>(Engine::Get().Time().frameCount)) Layout();
    if (ppp <= 0) ppp = 1.0f;
    const glm::vec2 screen = ScreenSize();
    UiPainter painter(list, atlas, m_sprites);
    for (CanvasEntry* e : SortedEntries()) {
        const float s = e->canvas->scaleFactor();
        // Canvas units -> screen pixels -> list points from the top-left.
        const Affine2 toList{s / ppp, 0, 0, -s / ppp, screen.x * 0.5f / ppp, screen.y * 0.5f / ppp};
        for (const Item& it : e->items) {
            if (it.alive.expired() || !it.graphic->enabled()) continue;
            RectTransform* rt = it.rect;
            if (rt->alpha() <= 0.0f) continue;
            if (rt->hasClip()) {
                const glm::vec2 a = toList.Apply(rt->clipRect().min);
                const glm::vec2 b = toList.Apply(rt->clipRect().max);
                // The flip in y swaps which corner is the smaller one, so min and max are taken
                // again. An empty result, as from masks that do not overlap, skips the item.
                const Rect clip{glm::min(a, b), glm::max(a, b)};
                if (clip.width() <= 0 || clip.height() <= 0) continue;
                painter.SetClip(&clip);
            } else {
                painter.SetClip(nullptr);
            }
            const Affine2 m = toList * rt->worldMatrix();
            // The matrix ends in list points, whereas the pixel scale leaves out ppp and stays in
            // real screen pixels.
            PaintContext ctx{painter, m, rt->alpha(), s * rt->worldMatrix().UniformScale()};
            it.graphic->Paint(ctx);
        }
        painter.SetClip(nullptr);
    }
}

const ImDrawData& UiSystem::BuildDrawData(float ppp) {
    RefreshAtlas();
    UiAtlas& atlas = Atlas();
    if (ppp <= 0) ppp = 1.0f;
    const glm::vec2 display = ScreenSize() / ppp;
    if (!m_sharedData) {
        m_sharedData = std::make_unique<ImDrawListSharedData>();
        m_sharedData->SetCircleTessellationMaxError(0.30f);
        m_sharedData->InitialFlags =
            ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedLinesUseTex |
            ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AllowVtxOffset;
        m_list = std::make_unique<ImDrawList>(m_sharedData.get());
        m_listPtr = m_list.get();
    }
    m_sharedData->TexUvWhitePixel = atlas.WhiteUv();
    m_sharedData->TexUvLines = atlas.LineUvs();
    m_sharedData->Font = atlas.Fonts().Fonts.empty() ? nullptr : atlas.Fonts().Fonts[0];
    m_sharedData->FontSize = m_sharedData->Font ? m_sharedData->Font->FontSize : 13.0f;
    m_sharedData->ClipRectFullscreen = ImVec4(0, 0, display.x, display.y);
    m_list->_ResetForNewFrame();
    m_list->PushTextureID(atlas.TextureId());
    m_list->PushClipRectFullScreen();
    Draw(*m_list, ppp);
    m_list->PopClipRect();
    m_list->PopTextureID();
    m_list->_PopUnusedDrawCmd();
    m_drawData.Clear();
    m_drawData.Valid = true;
    m_drawData.CmdListsCount = 1;
    m_drawData.CmdLists = &m_listPtr;
    m_drawData.TotalVtxCount = m_list->VtxBuffer.Size;
    m_drawData.TotalIdxCount = m_list->IdxBuffer.Size;
    m_drawData.DisplayPos = ImVec2(0, 0);
    m_drawData.DisplaySize = ImVec2(display.x, display.y);
    m_drawData.FramebufferScale = ImVec2(ppp, ppp);
    return m_drawData;
}

GameObject* UiSystem::CreateLayeredRoot(Scene& scene, const std::string& name,
                                        glm::vec2 referenceResolution, float match) {
    // The root gets no Canvas of its own; with one, SortedEntries would treat the four layers as
    // nested and leave them out.
    GameObject* root = scene.CreateObject(name);
    const char* names[4] = {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"};
    for (int i = 0; i < 4; ++i) {
        GameObject* go = scene.CreateObject(names[i], root);
        go->SetLayer(scene.LayerFromName("UI"));
        go->AddComponent<RectTransform>();
        // The loop index becomes the layer, so the order of the names must match the values 0 to 3
        // of CanvasLayer.
        go->AddComponent<Canvas>()->SetLayer(static_cast<CanvasLayer>(i));
        auto* sc = go->AddComponent<CanvasScaler>();
        sc->referenceResolution = referenceResolution;
        sc->matchWidthOrHeight = match;
    }
    return root;
}

}  // namespace eng::ui
