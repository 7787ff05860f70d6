// A row of stone slots: placement by spacing, padding and alignment, and rebuilding when it changes.
#include "UIWorld.h"

#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"

using namespace engine;
using uitest::Placement;

namespace {

struct RowCase {
    const char* name;
    TextAnchor alignment;
    std::vector<float> lefts; // screen x of each slot's left edge
    float bottom;
};

// A 600×200 row at (100, 100); three 100×50 slots, 10 apart, padding 20 on every side.
const RowCase kRows[] = {
    {"UpperLeft", TextAnchor::UpperLeft, {120, 230, 340}, 230},
    {"MiddleCenter", TextAnchor::MiddleCenter, {240, 350, 460}, 175},
    {"LowerRight", TextAnchor::LowerRight, {360, 470, 580}, 120},
};

class RowTest : public uitest::UIWorld {
  protected:
    void SetUp() override {
        UIWorld::SetUp();
        row = MakeElement(MakeCanvas(), "Row", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 200}}, false);
        group = row->AddComponent<HorizontalLayoutGroup>();
        group->spacing = 10;
        group->padding = {20, 20, 20, 20};
        for (int i = 0; i < 3; ++i)
            slots.push_back(AddSlot());
    }
    GameObject* AddSlot() {
        return MakeElement(row, "Slot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    }
    float Left(GameObject* slot) { return slot->GetComponent<RectTransform>()->GetScreenRect().x; }
    GameObject* row = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    std::vector<GameObject*> slots;
};

class RowAlignment : public RowTest, public ::testing::WithParamInterface<RowCase> {};

} // namespace

TEST_P(RowAlignment, PlacesSlotsSideBySide) {
    group->childAlignment = GetParam().alignment;
    group->Rebuild();
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NEAR(Left(slots[i]), GetParam().lefts[i], 1e-3) << i;
        EXPECT_NEAR(slots[i]->GetComponent<RectTransform>()->GetScreenRect().y, GetParam().bottom, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, RowAlignment, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowTest, RebuildsWhenChildrenComeGoOrResize) {
    Frame();
    GameObject* fourth = AddSlot(); // a copy made under the same parent, as slots are
    Frame();
    EXPECT_NEAR(Left(fourth), 450, 1e-3);
    slots[0]->SetActive(false);
    Frame();
    EXPECT_NEAR(Left(slots[1]), 120, 1e-3);
    slots[1]->GetComponent<RectTransform>()->sizeDelta = {200, 50};
    Frame();
    EXPECT_NEAR(Left(slots[2]), 330, 1e-3);
}

TEST_F(RowTest, SwitchedOffItHoldsUntilSwitchedOnOrRebuilt) {
    group->SetEnabled(false);
    GameObject* fourth = AddSlot();
    Frame();
    EXPECT_NEAR(Left(fourth), 350, 1e-3); // still where its own anchors put it
    group->SetEnabled(true);
    EXPECT_NEAR(Left(fourth), 450, 1e-3);
}
