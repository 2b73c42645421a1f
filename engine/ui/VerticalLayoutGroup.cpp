/*
 * Stacks children downward from the group's top edge and can size the group to hold them.
 * FitOwnHeight turns PreferredHeight into a size, then Arrange walks the children with a cursor
 * and writes their anchors and positions. Both walks skip the same children, inactive ones and
 * those without a RectTransform, so height and stack agree.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace eng::ui {

float VerticalLayoutGroup::PreferredHeight() const {
    float h = padding.z + padding.w;
    int n = 0;
    for (GameObject* ch : gameObject()->children()) {
        if (!ch->activeSelf()) continue;
        const RectTransform* rt = ch->GetComponent<RectTransform>();
        if (!rt) continue;
        h += rt->sizeDelta.y;
        ++n;
    }
    // Spacing goes between children only: three children at spacing 10 add 20, a single one adds
    // nothing.
    if (n > 1) h += spacing * static_cast<float>(n - 1);
    return h;
}

void VerticalLayoutGroup::FitOwnHeight(RectTransform& self, const Rect& parentRect) const {
    if (!fitHeight) return;
    // The anchors already give the group a share of the parent's height, so that share is taken
    // off. With anchors 0 and 1, a parent of 600 and 800 needed, sizeDelta.y is 200.
    self.sizeDelta.y =
        PreferredHeight() - (self.anchorMax.y - self.anchorMin.y) * parentRect.height();
}

void VerticalLayoutGroup::Arrange(const RectTransform& self) const {
    const Rect& r = self.rect();
    const float innerW = r.width() - padding.x - padding.y;
    // The remainder 0, 1 or 2 is the column, which becomes an anchor x of 0, 0.5 or 1 below.
    const int col = static_cast<int>(childAlignment) % 3;
    float cursor = padding.z;
    for (GameObject* ch : gameObject()->children()) {
        if (!ch->activeSelf()) continue;
        RectTransform* rt = ch->GetComponent<RectTransform>();
        if (!rt) continue;
        const float h = rt->sizeDelta.y;
        glm::vec2 ap;
        if (controlChildWidth) {
            rt->anchorMin = {0, 1};
            rt->anchorMax = {1, 1};
            rt->sizeDelta.x = -(padding.x + padding.y);
            // Moves the pivot for uneven padding. With width 300, padding 10 and 20 and pivot 0.5,
            // the child spans 10 to 280 and its center lies 5 left of the middle: 10 - 15 = -5.
            ap.x = padding.x - rt->pivot.x * (padding.x + padding.y);
        } else {
            const float ax = col * 0.5f;
            rt->anchorMin = {ax, 1};
            rt->anchorMax = {ax, 1};
            const float w = rt->sizeDelta.x;
            // Left edge wanted inside the padded column, by alignment.
            const float left = padding.x + (innerW - w) * ax;
            // Turns the left edge into a pivot offset from the anchor. Width 300, no padding, a
            // centered child of 100 with pivot 0.5: 100 + 50 - 150 = 0.
            ap.x = left + rt->pivot.x * w - ax * r.width();
        }
        // y grows upward from the top anchor. Cursor 10, height 40 and pivot 0.5 give -30, which
        // puts the child's top edge at -10.
        ap.y = -cursor - (1.0f - rt->pivot.y) * h;
        rt->SetAnchoredPosition(ap);
        cursor += h + spacing;
    }
}

void VerticalLayoutGroup::Configure(const nlohmann::json& j) {
    padding = UiJson::Vec4(j, "padding", padding);
    spacing = UiJson::Float(j, "spacing", spacing);
    const std::string a = UiJson::String(j, "childAlignment", "");
    if (a == "UpperLeft" || a == "MiddleLeft" || a == "LowerLeft")
        childAlignment = TextAnchor::UpperLeft;
    if (a == "UpperCenter" || a == "MiddleCenter" || a == "LowerCenter")
        childAlignment = TextAnchor::UpperCenter;
    if (a == "UpperRight" || a == "MiddleRight" || a == "LowerRight")
        childAlignment = TextAnchor::UpperRight;
    controlChildWidth = UiJson::Bool(j, "controlChildWidth", controlChildWidth);
    fitHeight = UiJson::Bool(j, "fitHeight", fitHeight);
}

void VerticalLayoutGroup::CopyTo(Component& target) const {
    // The cast is unchecked: target must already be a VerticalLayoutGroup. A new setting has to be
    // added here too, or copies lose it.
    auto& t = static_cast<VerticalLayoutGroup&>(target);
    t.padding = padding;
    t.spacing = spacing;
    t.childAlignment = childAlignment;
    t.controlChildWidth = controlChildWidth;
    t.fitHeight = fitHeight;
}

}  // namespace eng::ui
