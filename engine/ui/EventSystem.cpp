/*
 * Turns touches into handler calls, keeping one record per finger in pointers_ from its press to
 * its release. FrameBegin hands the input's touches to Process, which raycasts at each position
 * and routes the touch to Press, Move or Release. The targets chosen at the press stay with the
 * record, so later events reach them even when the finger is elsewhere. Handlers receive the
 * record by reference, and what they change in it steers the steps that follow.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UISystem.h"

#include <glm/gtx/norm.hpp>

namespace engine {

namespace {

// An inactive object yields an empty list and disabled components are left out, so HandlerObject
// passes over such objects and goes on to the parent.
template <class H> std::vector<H*> HandlersOn(const GameObject& go) {
    std::vector<H*> out;
    if (!go.activeInHierarchy()) return out;
    for (auto& c : go.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->enabled()) out.push_back(h);
    return out;
}

// The first object from `start` up through its parents with a handler of this kind.
template <class H> GameObject* HandlerObject(GameObject* start) {
    for (GameObject* go = start; go;) {
        if (!HandlersOn<H>(*go).empty()) return go;
        Transform* p = go->transform().parent();
        go = p ? &p->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every handler of this kind on the object, each at its own callback boundary.
template <class H, class F> bool Execute(GameObject* go, const char* what, F&& call) {
    // The result says whether the object had handlers, not whether their callbacks succeeded. A
    // null target is accepted, which lets callers pass on a failed lookup.
    if (!go) return false;
    auto handlers = HandlersOn<H>(*go);
    for (H* h : handlers)
        Runtime::Current().SafeCall(dynamic_cast<Component*>(h), what, [&] { call(*h); });
    return !handlers.empty();
}

template <class H, class F> GameObject* ExecuteHierarchy(GameObject* start, const char* what, F&& call) {
    GameObject* target = HandlerObject<H>(start);
    Execute<H>(target, what, call);
    return target;
}

} // namespace

EventSystem::EventSystem() {
    Runtime::Current().GetSystem<InputSystem>();
}

EventSystem& EventSystem::Get() {
    return Runtime::Current().GetSystem<EventSystem>();
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    // Uses find rather than indexing, so asking about an unknown finger adds no entry.
    auto it = overUI_.find(fingerId);
    return it != overUI_.end() && it->second;
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const {
    auto* ui = Runtime::Current().FindSystem<UISystem>();
    if (!ui) return nullptr;
    // Searching from the back makes the last match win, so this relies on CollectGraphics listing
    // upper graphics after lower ones.
    auto graphics = ui->CollectGraphics();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
        if (it->graphic->raycastTarget && it->layout.Contains(screenPoint)) return &it->graphic->gameObject();
    return nullptr;
}

void EventSystem::Process(const std::vector<Touch>& touches) {
    overUI_.clear();
    for (const Touch& s : touches) {
        // The raycast is made per touch inside the loop, so a later finger sees UI changes made by
        // handlers of an earlier one.
        GameObject* hit = RaycastTop(s.position);
        overUI_[s.fingerId] = hit != nullptr;
        auto it = pointers_.find(s.fingerId);
        if (s.phase == TouchPhase::Began) {
            // A finger that went down again without a reported release ends its old press first.
            if (it != pointers_.end()) Release(it->second, true);
            PointerEventData& data = pointers_[s.fingerId];
            // The finger may still have its old record here; resetting it keeps flags such as a
            // cleared useDragThreshold out of the new press.
            data = PointerEventData{};
            data.fingerId = s.fingerId;
            data.position = s.position;
            data.pointerEnter = hit;
            Press(data, hit);
            continue;
        }
        if (it == pointers_.end()) continue; // pressed before the UI existed
        PointerEventData& data = it->second;
        // The delta needs the previous position, so it is taken before the position is
        // overwritten.
        data.delta = s.position - data.position;
        data.position = s.position;
        data.pointerEnter = hit;
        if (s.phase == TouchPhase::Ended || s.phase == TouchPhase::Canceled) {
            Release(data, s.phase == TouchPhase::Canceled);
            pointers_.erase(s.fingerId);
        } else {
            Move(data);
        }
    }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.pressPosition = data.position;
    data.eligibleForClick = true;
    data.rawPointerPress = hit;
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
    // An object with a click handler but no press handler must still be recorded, since Release
    // sends clicks to pointerPress.
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    data.pointerPress = press;
    // The drag target is looked up separately from the press target, so a child can take the press
    // while its parent takes the drag.
    GameObject* drag = HandlerObject<IDragHandler>(hit);
    data.pointerDrag = drag;
    Execute<IInitializePotentialDragHandler>(drag, "OnInitializePotentialDrag",
                                             [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squared lengths, strictly: with a threshold of 10, a move of (6,8) gives 100 and is
    // still a click, while (8,7) gives 113 and is beyond.
    bool beyond = glm::length2(data.position - data.pressPosition) > threshold * threshold;
    // Only Press sets this flag again, so moving back to the press point does not restore the
    // click.
    if (beyond) data.eligibleForClick = false;
    GameObject* drag = data.pointerDrag.get();
    bool moving = data.delta != Vector2(0, 0);
    if (drag && !data.dragging && (beyond || (!data.useDragThreshold && moving))) {
        // The flag is set after the callback, so OnBeginDrag still sees dragging as false.
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // The element that took the press lets go when another one takes the drag.
        if (GameObject* press = data.pointerPress.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
            // Cleared so that Release does not send this object a second OnPointerUp.
            data.pointerPress = nullptr;
            data.eligibleForClick = false;
        }
    }
    // Reads pointerDrag again because the callbacks above may have changed it. The step that
    // begins a drag can also deliver its first OnDrag.
    if (data.dragging && moving && (drag = data.pointerDrag.get()))
        Execute<IDragHandler>(drag, "OnDrag", [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    GameObject* hit = nullptr;
    if (!cancelled) {
        // Delivers the final movement first, which may begin a drag or lose the click. A cancelled
        // press skips this, the click and the drop, but still sends OnPointerUp and OnEndDrag so
        // that handlers can finish.
        Move(data);
        hit = RaycastTop(data.position); // the last drag step may have moved what lies under the finger
    }
    GameObject* press = data.pointerPress.get();
    Execute<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
    // Compares the nearest click handler under the finger with the pressed object, so a release
    // over a child without its own click handler still counts.
    if (!cancelled && press && data.eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
    if (data.dragging) {
        // The drop comes before OnEndDrag, so the receiving element acts while the drag is still
        // open.
        if (!cancelled) ExecuteHierarchy<IDropHandler>(hit, "OnDrop", [&](auto& h) { h.OnDrop(data); });
        if (GameObject* drag = data.pointerDrag.get())
            Execute<IEndDragHandler>(drag, "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

void EventSystem::FrameBegin() {
    Process(Input::touches());
}

} // namespace engine
