/*
 * Lays out a row in two passes: the first measures the children and sums their widths, the second
 * writes their anchors, sizes and positions. LateUpdate compares a fresh signature with the one
 * stored by the last Rebuild and rebuilds when they differ. The signature includes the fields
 * Rebuild writes, so outside edits to a placed child are also undone.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ElementLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& b) {
    b.Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("padding", &HorizontalLayoutGroup::padding)
        .Field("childAlignment", &HorizontalLayoutGroup::childAlignment)
        .Op("Rebuild", &HorizontalLayoutGroup::Rebuild);
}

void HorizontalLayoutGroup::OnEnable() {
    Rebuild();
}

void HorizontalLayoutGroup::LateUpdate() {
    Signature(signature_);
    if (signature_ != built_) Rebuild();
}

void HorizontalLayoutGroup::Rebuild() {
    ElementLayout own = ElementLayout::Of(gameObject());
    struct Item {
        RectTransform* rect;
        Vector2 size;
    };
    std::vector<Item> items;
    float total = 0;
    for (Transform* t : transform().children()) {
        GameObject& child = t->gameObject();
        auto* rt = child.GetComponent<RectTransform>();
        if (!rt || !child.activeSelf()) continue;
        Vector2 size = own.Child(child).size;
        // Spacing counts from the second child on: widths 50 and 30 with spacing 10 total 90.
        total += size.x + (items.empty() ? 0 : spacing);
        items.push_back({rt, size});
    }
    float innerWidth = own.size.x - padding.left - padding.right;
    float innerHeight = own.size.y - padding.top - padding.bottom;
    // Shares out the free width: padding 5, inner width 200, total 90 and a fraction of 0.5 start
    // the row at 60. If the row is too wide the free width is negative, and a nonzero fraction
    // shifts the start left.
    float x = padding.left + (innerWidth - total) * HorizontalFraction(childAlignment);
    for (auto& [rt, size] : items) {
        float y = padding.bottom + (innerHeight - size.y) * VerticalFraction(childAlignment);
        rt->anchorMin = rt->anchorMax = {0, 0};
        // With both anchors at one point the size equals sizeDelta, so the next measurement gives
        // the same result. A stretched child is fixed at its measured size.
        rt->sizeDelta = size;
        rt->anchoredPosition = {x + size.x * rt->pivot.x, y + size.y * rt->pivot.y};
        x += size.x + spacing;
    }
    // Must follow the writes above, or the next LateUpdate would take them for a change.
    Signature(built_);
}

// Everything a rebuild depends on; any change means the row must be placed again.
void HorizontalLayoutGroup::Signature(std::vector<double>& s) const {
    ElementLayout own = ElementLayout::Of(gameObject());
    s.assign({own.size.x, own.size.y, spacing, padding.left, padding.right, padding.top, padding.bottom,
              static_cast<double>(childAlignment)});
    for (Transform* t : transform().children()) {
        auto* rt = t->gameObject().GetComponent<RectTransform>();
        if (!rt) continue;
        const GameObject& child = t->gameObject();
        // Slot and generation identify the child, so replacing or reordering children is noticed
        // even when their rectangles match.
        s.insert(s.end(), {double(child.slot()), double(child.generation()), child.activeSelf() ? 1.0 : 0.0,
                           rt->anchorMin.x, rt->anchorMin.y, rt->anchorMax.x, rt->anchorMax.y, rt->pivot.x,
                           rt->pivot.y, rt->anchoredPosition.x, rt->anchoredPosition.y, rt->sizeDelta.x,
                           rt->sizeDelta.y});
    }
}

} // namespace engine
