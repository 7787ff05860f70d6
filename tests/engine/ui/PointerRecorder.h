// Test component that logs every pointer event it receives as "<object>:<event>".
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <vector>

namespace uitest {

// Implements the pointer, drag and drop handler interfaces and turns each call into a log entry
// through Note. The log belongs to the test and can be shared by several recorders, which gives
// one common order of events across objects. DropRecorder is the narrow counterpart for testing
// objects that accept drops but take no part in presses or drags.
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IDropHandler {
  public:
    explicit PointerRecorder(std::vector<std::string>* log = nullptr) : log_(log) {}

    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData& e) override {
        Note("drag");
        lastDrag = e.position;
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
    void OnDrop(engine::PointerEventData& e) override {
        Note("drop");
        // Remembers the dragged object without owning it, so the pointer is good only as long as
        // that object lives.
        droppedFrom = e.pointerDrag.get();
    }

    engine::Vector2 lastDrag{0, 0};
    engine::GameObject* droppedFrom = nullptr;

  private:
    void Note(const char* what) {
        // Without a log nothing is noted, but lastDrag and droppedFrom are still updated.
        if (log_) log_->push_back(gameObject().name + ":" + what);
    }
    // Not owned: the vector has to outlive the events sent to this component.
    std::vector<std::string>* log_;
};

// Only a drop target: receives drops and nothing else.
class DropRecorder : public engine::Behaviour, public engine::IDropHandler {
  public:
    // There is no default and no null check here, unlike in PointerRecorder, so a log must be
    // passed.
    explicit DropRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnDrop(engine::PointerEventData&) override { log_->push_back(gameObject().name + ":drop"); }

  private:
    std::vector<std::string>* log_;
};

} // namespace uitest
