/*
 * Runs the tutorial overlay as a loop of hints and actions. ShowHint puts one hint up and raises
 * the mask; a press first completes its text, and the next one closes it and runs the action
 * GuideRules assigns to that hint number. Actions show another hint, advance the tutorial, or aim
 * the spotlight through FocusTarget, which converts the target to panel space and starts a radius
 * animation. OnUpdate drives the typing, that animation, the following of a world target and the
 * pointer input. Cover exposes the resulting state for GuideRules::PressPasses.
 */
#include "ui/GuideWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Seam.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpotlightMask.h"
#include "engine/ui/UiSystem.h"
#include "missions/ITutorialCameraSeam.h"
#include "missions/MissionMgr.h"
#include "missions/TutorialMgr.h"
#include "ui/WindowMgr.h"

namespace {

// Eases out: at half the time the value is already 0.75.
float OutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

// A camera glide, then the spotlight on the same world target once it has settled.
void LookAndCircle(TutorialTarget target, float zoom, float radius, bool finger) {
    auto& cam = Seam<ITutorialCameraSeam>::Get();
    const auto pos = cam.TargetPosition(target);
    cam.LookAtTarget(pos, zoom);
    // Without a position there is nothing to circle, though the camera seam has still been called
    // with the empty value.
    if (!pos) return;
    // The window is looked up again when the delay ends, not captured, so the callback does
    // nothing if there is no instance by then. The position is the one read before the glide.
    ToolMgr::DelayCallBack(
        [pos, radius, finger] {
            if (GuideWindow* g = GuideWindow::Instance())
                g->FocusTarget(false, *pos, radius, finger, glm::vec3(0.0f), 0.0f);
        },
        0.5f);
}

}  // namespace

void GuideWindow::InitCtrl() {
    m_spot = Bind<eng::ui::SpotlightMask>("Root/Spot", "SpotlightMask");
    if (eng::GameObject* m = FindChild("Root/ClickMask")) m_clickMask = m->handle();
    if (eng::GameObject* f = FindChild("Root/Finger")) m_finger = f->handle();
    if (eng::GameObject* r = FindChild("Root")) m_root = r->handle();
    if (m_spot) m_spot->gameObject()->SetActive(false);
    if (m_clickMask) m_clickMask->SetActive(false);
    if (m_finger) m_finger->SetActive(false);
    // The hints are the children of "Hints" in template order.
    if (eng::GameObject* hints = FindChild("Root/Hints")) {
        const std::vector<eng::GameObject*> children = hints->children();
        for (eng::GameObject* h : children) {
            // The index in this vector is the hint number used by GuideRules, so the order of the
            // template's children decides which action each hint runs. Hint returns pointers into
            // the vector, so adding elements later could invalidate them.
            m_hints.emplace_back(h);
            h->SetActive(false);
        }
    }
    if (static_cast<int>(m_hints.size()) != GuideRules::kHintCount)
        eng::Log::Warning("GuideWindow: {} hints in the template, the tutorial expects {}",
                          m_hints.size(), GuideRules::kHintCount);
}

void GuideWindow::OnPreOpen() {
    // Opening restarts the typing of the current hint, since Show resets its elapsed time.
    ShowHint(curHintID);
}

void GuideWindow::InitMsg() {
    Listen<&GuideWindow::OnLangChange>(SendType::LangChange, this);
}

void GuideWindow::OnLangChange(const Payload&) {
    // Only the visible hint needs this; the others translate from their key when Show runs.
    if (GuideHintView* h = Hint(curHintID); h && h->IsActive()) h->Retranslate();
}

GuideHintView* GuideWindow::Hint(int i) {
    if (i < 0 || i >= static_cast<int>(m_hints.size())) return nullptr;
    return &m_hints[static_cast<size_t>(i)];
}

void GuideWindow::ShowHint(int i) {
    // The old hint has to be hidden before curHintID changes, while the index still points at it.
    if (GuideHintView* cur = Hint(curHintID)) cur->Hide();
    curHintID = i;
    GuideHintView* h = Hint(i);
    // A number outside the template is still stored in curHintID, but hintUp and the mask are
    // cleared so that presses are not held for a hint that cannot be dismissed.
    if (!h) {
        eng::Log::Warning("GuideWindow: no hint {}", i);
        hintUp = false;
        ShowClickMask(false);
        return;
    }
    for (auto& other : m_hints)
        if (&other != h && other.IsActive()) other.Hide();
    h->Show();
    hintUp = true;
    // While a hint is up the press that dismisses it must not reach the game.
    ShowClickMask(true);
}

void GuideWindow::NextHint() {
    ShowClickGuide(false);
    // Without a tutorial manager the step is None, for which HintAfterNext simply moves on by one,
    // up to the last hint.
    const auto step = TutorialMgr::HasInstance() ? TutorialMgr::Instance().baseTutorialState
                                                 : BaseTutorialState::None;
    ShowHint(GuideRules::HintAfterNext(step, curHintID));
}

// The number is copied and hintUp cleared before the action runs, because RunAction may call
// ShowHint, which changes curHintID and sets hintUp again. Clearing it afterwards would leave the
// new hint deaf to presses. The mask is not lowered here; OnRelease does that.
void GuideWindow::CloseHint() {
    const int hint = curHintID;
    if (GuideHintView* h = Hint(hint)) h->Hide();
    hintUp = false;
    RunAction(hint);
}

void GuideWindow::RunAction(int hint) {
    using A = GuideRules::HintAction;
    switch (GuideRules::ActionOf(hint)) {
        case A::ShowNext:
            ShowClickGuide(false);
            ShowHint(std::min(hint + 1, GuideRules::kHintCount - 1));
            break;
        case A::AdvanceWelcome:
            TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::Welcome);
            break;
        case A::LookWeddingMarker:
            LookAndCircle(TutorialTarget::WeddingUnlockMarker, 15.0f, 150.0f, false);
            break;
        case A::Nothing:
            break;
        case A::OpenSpotlight:
            // On the build window's skip when it shows; else where the spotlight last was.
            if (eng::GameObject* skip = BuildSkipButton()) {
                FocusUiElement(skip, 100.0f);
            } else if (m_spot) {
                // The spot keeps its last centre and radius, so the animation runs from that
                // radius to 100.
                m_spot->gameObject()->SetActive(true);
                AnimateRadius(100.0f, false);
            }
            break;
        // Dismissing hint 7 puts hint 8 up at once, while the camera is sent to the floor. Closing
        // hint 8 then runs CircleFloor.
        case A::LookFloor: {
            ShowClickGuide(false);
            ShowHint(hint + 1);
            auto& cam = Seam<ITutorialCameraSeam>::Get();
            cam.LookAtTarget(cam.TargetPosition(TutorialTarget::PhotoFloor0), 10.0f);
            ShowClickMask(true);
            break;
        }
        case A::CircleFloor: {
            auto& cam = Seam<ITutorialCameraSeam>::Get();
            if (auto pos = cam.TargetPosition(TutorialTarget::PhotoFloor0))
                FocusTarget(false, *pos, 270.0f, true, glm::vec3(0.0f), 0.0f);
            // With the hint closed and the mask off, a shown spotlight is the only limit left in
            // PressPasses, so presses inside its hole get through.
            ShowClickMask(false);
            break;
        }
        case A::CircleMissionButton:
            FocusUiElement(MissionButton(), 100.0f);
            break;
        case A::CircleCollect:
            FocusUiElement(MissionRowButton(false), 100.0f);
            break;
        case A::CircleReceptionGo:
            FocusUiElement(MissionRowButton(true), 100.0f);
            break;
        case A::AdvanceFastToTask:
            TutorialMgr::Instance().NextBaseTutorial(BaseTutorialState::FastToTask);
            break;
    }
}

// Takes a null element too: ScreenPosOf turns it into an empty result, which logs a warning and
// leaves the spotlight as it was.
void GuideWindow::FocusUiElement(eng::GameObject* element, float radius) {
    const auto screen = ScreenPosOf(element);
    if (!screen) {
        eng::Log::Warning("GuideWindow: the spotlight's target is not on screen");
        return;
    }
    FocusTarget(true, *screen, radius, false, glm::vec3(0.0f), 0.0f);
}

std::optional<glm::vec3> GuideWindow::ScreenPosOf(eng::GameObject* element) {
    if (!element) return std::nullopt;
    const auto p = eng::Engine::Get().System<eng::ui::UiSystem>().ElementScreenCenter(*element);
    if (!p) return std::nullopt;
    return glm::vec3(p->x, p->y, 0.0f);
}

eng::GameObject* GuideWindow::MissionButton() const {
    BaseWindow* main = WindowMgr::Instance().FindWindow("MainWindow");
    return main ? main->gameObject()->Find("Root/Bottom/btnMission") : nullptr;
}

// A window that is not open, or a skip button hidden by itself or a parent, counts as no button,
// and OpenSpotlight then falls back to the last spot.
eng::GameObject* GuideWindow::BuildSkipButton() const {
    BaseWindow* build = WindowMgr::Instance().FindWindow("BuildWindow");
    if (!build || !build->hasOpen) return nullptr;
    eng::GameObject* skip = build->gameObject()->Find("Root/btnSkip");
    return skip && skip->activeInHierarchy() ? skip : nullptr;
}

// With go false this is the complete button of the first visible row. With go true it is the go
// button of the ReceptionAddProfit row, found by its index in the mission list.
eng::GameObject* GuideWindow::MissionRowButton(bool go) const {
    BaseWindow* win = WindowMgr::Instance().FindWindow("MissionWindow");
    eng::GameObject* content =
        win ? win->gameObject()->Find("Root/Scroll/Viewport/Content") : nullptr;
    if (!content) return nullptr;
    // The rows show the live list in its order (the window sorts it when it refreshes); the
    // first child is the hidden row template.
    std::vector<eng::GameObject*> rows;
    // Inactive children are dropped so that row indices line up with list indices: a mission at
    // list index 2 is the third active row.
    for (eng::GameObject* c : content->children())
        if (c->activeSelf()) rows.push_back(c);
    size_t index = 0;
    if (go) {
        const auto& list = MissionMgr::Instance().GetInfoList();
        const auto it = std::find_if(list.begin(), list.end(), [](const MissionInfo* m) {
            return m && m->MissionType == MissionType::ReceptionAddProfit;
        });
        if (it == list.end()) return nullptr;
        index = static_cast<size_t>(it - list.begin());
    }
    // The list can be longer than the rows on display, so the index is checked before use.
    if (index >= rows.size()) return nullptr;
    return rows[index]->FindDeep(go ? "btnGo" : "btnComplete");
}

const eng::ui::RectTransform* GuideWindow::PanelRect() const {
    eng::GameObject* root = m_root.Get();
    auto* rt = root ? root->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (!rt) return nullptr;
    // A root that has not been laid out has no usable rect yet, so a layout pass is forced and the
    // result checked again.
    if (!rt->laidOut()) eng::Engine::Get().System<eng::ui::UiSystem>().Layout();
    return rt->laidOut() ? rt : nullptr;
}

float GuideWindow::ScreenHeight() const {
    // Wide enough that the hole uncovers the whole panel.
    if (const eng::ui::RectTransform* root = PanelRect()) {
        const auto r = root->rect();
        // The diagonal reaches the farthest corner even from a centre in the opposite one: a 300
        // by 400 panel gives 500.
        return std::hypot(r.width(), r.height());
    }
    return eng::Engine::Get().System<eng::InputSystem>().ScreenSize().y;
}

// Returns nothing when the root is not laid out, when a screen point cannot be converted, or when
// a world target has no main camera or no projection.
std::optional<glm::vec2> GuideWindow::ToPanel(bool isUI, glm::vec3 target) const {
    // The spot stretches over the root: the same space, and the root is laid out while the
    // spot may be hidden.
    const eng::ui::RectTransform* root = PanelRect();
    if (!root) return std::nullopt;
    auto& ui = eng::Engine::Get().System<eng::ui::UiSystem>();
    const auto& rt = *root;
    if (isUI) {
        glm::vec2 local;
        if (!ui.ScreenPointToLocal(rt, {target.x, target.y}, local)) return std::nullopt;
        return local;
    }
    const auto camera = eng::Engine::Get().System<eng::InputSystem>().MainCamera();
    if (!camera) return std::nullopt;
    return ui.WorldToLocal(*camera, target, rt);
}

void GuideWindow::FocusTarget(bool isUI, glm::vec3 targetPos, float radius, bool needFinger,
                              glm::vec3 clientPos, float radius2) {
    if (!m_spot) return;
    // Clearing opens the hole to the whole panel and then hides the spot. The world target is
    // dropped first so that OnUpdate stops moving the centre.
    if (targetPos == glm::vec3(0.0f)) {
        m_worldTarget.reset();
        AnimateRadius(ScreenHeight(), true);
        ShowClickGuide(false);
        return;
    }
    if (clientPos != glm::vec3(0.0f) && radius2 > 0.0f && !m_warnedSecondHole) {
        m_warnedSecondHole = true;
        eng::Log::Warning("GuideWindow: a second spotlight hole is not drawn");
    }
    const auto local = ToPanel(isUI, targetPos);
    // No spotlight state has changed yet, so a failed conversion keeps the previous spot and
    // followed target.
    if (!local) {
        eng::Log::Warning("GuideWindow: spotlight target ({}, {}, {}) is not on screen",
                          targetPos.x, targetPos.y, targetPos.z);
        return;
    }
    // A world target is followed while the camera still glides towards it.
    m_worldTarget = isUI ? std::nullopt : std::optional<glm::vec3>(targetPos);
    m_fingerFollows = needFinger;
    m_spot->gameObject()->SetActive(true);
    m_spot->center = *local;
    // Must be set before AnimateRadius, which takes the current radius as its start; this makes
    // the hole close in from the panel's full size.
    m_spot->radius = ScreenHeight();
    AnimateRadius(radius, false);
    // When no finger is asked for, it keeps its current visibility and merely stops following the
    // target.
    if (needFinger && m_finger) {
        if (auto* frt = m_finger->GetComponent<eng::ui::RectTransform>())
            frt->SetAnchoredPosition(*local);
        ShowClickGuide(true);
    }
}

// A call during a running animation replaces it from the radius reached so far, including the
// pending hide, so a new focus is not hidden by an earlier clear.
void GuideWindow::AnimateRadius(float to, bool hideAfter) {
    if (!m_spot) return;
    m_radiusFrom = m_spot->radius;
    m_radiusTo = to;
    m_radiusTime = 0.0f;
    m_radiusRunning = true;
    m_hideAfter = hideAfter;
}

void GuideWindow::ShowClickGuide(bool show) {
    if (m_finger) m_finger->SetActive(show);
}

void GuideWindow::ShowClickMask(bool show) {
    if (m_clickMask) m_clickMask->SetActive(show);
}

void GuideWindow::OnPress() {
    if (!hintUp) return;
    GuideHintView* h = Hint(curHintID);
    if (!h) {
        hintUp = false;
        return;
    }
    if (h->IsShown())
        CloseHint();
    else
        h->Complete();
}

void GuideWindow::OnRelease() {
    // The mask outlives the press that closed a hint and drops on release, unless the action has
    // put another hint up.
    ShowClickMask(hintUp);
}

void GuideWindow::OnUpdate(float dt) {
    // Typing advances before input is read, so a press in the frame that finishes the text already
    // closes the hint.
    if (GuideHintView* h = Hint(curHintID)) h->Update(dt);
    if (m_radiusRunning && m_spot) {
        m_radiusTime += dt;
        // Capping at 1 lands a long frame exactly on the target. From 1000 to 100, after 0.4 of
        // 0.8 s, the eased value is 0.75 and the radius 325.
        const float t = std::min(m_radiusTime / kRadiusSeconds, 1.0f);
        m_spot->radius = m_radiusFrom + (m_radiusTo - m_radiusFrom) * OutQuad(t);
        if (t >= 1.0f) {
            m_radiusRunning = false;
            if (m_hideAfter) m_spot->gameObject()->SetActive(false);
        }
    }
    // The target is projected again each frame because a moving camera shifts it in panel space.
    // If the projection fails, the last centre stays.
    if (m_worldTarget && SpotShown()) {
        if (const auto local = ToPanel(false, *m_worldTarget)) {
            m_spot->center = *local;
            if (m_fingerFollows && m_finger)
                if (auto* frt = m_finger->GetComponent<eng::ui::RectTransform>())
                    frt->SetAnchoredPosition(*local);
        }
    }
    auto& input = eng::Engine::Get().System<eng::InputSystem>();
    if (input.GetMouseButtonDown(0)) OnPress();
    if (input.GetMouseButtonUp(0)) OnRelease();
}

// The hole and radius are the live animated values, so the area that accepts presses changes along
// with the drawn hole.
GuideRules::Cover GuideWindow::Cover() const {
    GuideRules::Cover c;
    c.hintUp = hintUp;
    c.clickMask = ClickMaskShown();
    c.spotlight = SpotShown();
    c.hole = SpotCenter();
    c.radius = SpotRadius();
    return c;
}

float GuideWindow::SpotRadius() const {
    return m_spot ? m_spot->radius : 0.0f;
}
glm::vec2 GuideWindow::SpotCenter() const {
    return m_spot ? m_spot->center : glm::vec2(0.0f);
}
bool GuideWindow::SpotShown() const {
    return m_spot && m_spot->gameObject()->activeSelf();
}
bool GuideWindow::FingerShown() const {
    return m_finger && m_finger->activeSelf();
}
bool GuideWindow::ClickMaskShown() const {
    return m_clickMask && m_clickMask->activeSelf();
}
