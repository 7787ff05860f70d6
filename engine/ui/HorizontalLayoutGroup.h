// Places the active children with a RectTransform side by side, left to right, at their own sizes,
// `spacing` apart inside the padding, the row as a whole placed by childAlignment. Rebuilds when
// enabled, when Rebuild is called, and after LateUpdate notices that the children or sizes changed.
// Children get pinned bottom-left anchors; their anchoredPosition belongs to the group.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class HorizontalLayoutGroup : public Behaviour {
  public:
    float spacing = 0;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    static void Describe(TypeBuilder<HorizontalLayoutGroup>& b);

    // Places the children now.
    void Rebuild();

    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Signature(std::vector<double>& out) const;
    std::vector<double> built_;
    std::vector<double> signature_; // this frame's, kept to reuse its storage
};

} // namespace engine
