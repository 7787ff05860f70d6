/*
 * Walks the hierarchy under each active root canvas and yields its graphics in painting order,
 * each with its computed layout. CollectGraphics returns that sequence to a caller, while FrameEnd
 * draws it into the overlay lists. Both start from rootCanvases, so they agree on order. Canvases
 * are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/OverlaySystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {

void Collect(const GameObject& go, const ElementLayout& layout, std::vector<UISystem::DrawnGraphic>& out) {
    if (!go.activeInHierarchy()) return;
    // An object's own graphics go in before its children's, which puts the children on top. A
    // disabled graphic is skipped, but its children are still visited.
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, layout});
    for (Transform* child : go.transform().children())
        if (child->gameObject().activeInHierarchy())
            Collect(child->gameObject(), layout.Child(child->gameObject()), out);
}

} // namespace

UISystem& UISystem::Get() {
    return Runtime::Current().GetSystem<UISystem>();
}

void UISystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice has no effect; a second entry would draw its graphics twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UISystem::rootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // A plain sort could swap canvases with equal sortOrder, and their overlap would then be
    // unpredictable.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

std::vector<UISystem::DrawnGraphic> UISystem::CollectGraphics() const {
    std::vector<DrawnGraphic> out;
    for (Canvas* c : rootCanvases())
        Collect(c->gameObject(), ElementLayout::ForCanvas(*c), out);
    return out;
}

void UISystem::FrameEnd() {
    if (!Runtime::Current().drawn) return;
    for (Canvas* c : rootCanvases()) {
        // A canvas with a world camera draws into the background list, the others into the main
        // one.
        OverlayDrawList& list = c->worldCamera ? OverlaySystem::BackgroundList() : OverlaySystem::List();
        // Collecting finishes before the first Draw, so the hierarchy walk is over when component
        // code runs. Each Draw gets its own SafeCall, so one that fails does not stop the rest.
        std::vector<DrawnGraphic> graphics;
        Collect(c->gameObject(), ElementLayout::ForCanvas(*c), graphics);
        for (auto& d : graphics)
            Runtime::Current().SafeCall(d.graphic, "Draw", [&] { d.graphic->Draw(list, d.layout); });
    }
}

} // namespace engine
