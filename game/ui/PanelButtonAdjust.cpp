/*
 * Keeps a default and a current layout for three button handles in one saved record and moves
 * positions between that record and the handles. Each operation that touches positions loads the
 * record, changes its slots and saves it whole, so no layout is held in memory between calls.
 * SaveFirstPositions has to run before the user drags anything, because it takes the places it
 * finds as the default.
 */
#include "game/ui/PanelButtonAdjust.h"

#include "engine/ui/RectTransform.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"

namespace UIs {

namespace {
using Tarn::ButtonPosititonsData;
using Slot = Tarn::SV2 ButtonPosititonsData::*;

// Pointers to members let loops pick a slot by index: layout.*kDefaultSlots[1] is
// layout.RIGHT_DEFAULT. The order here, in kCurrentSlots and in Handle must agree with
// ButtonDragDrop's buttonIndex.
constexpr Slot kDefaultSlots[] = {&ButtonPosititonsData::LEFT_DEFAULT, &ButtonPosititonsData::RIGHT_DEFAULT,
                                  &ButtonPosititonsData::JUMP_DEFAULT};
constexpr Slot kCurrentSlots[] = {&ButtonPosititonsData::LEFT_CURRENT, &ButtonPosititonsData::RIGHT_CURRENT,
                                  &ButtonPosititonsData::JUMP_CURRENT};

// When nothing can be loaded, callers get a default-constructed layout and are not told.
ButtonPosititonsData LoadLayout() {
    return Tarn::SaveLoad::LoadData<ButtonPosititonsData>(Tarn::FileNames::BUTTON_POSITIONS_DATA_NAME)
        .value_or(ButtonPosititonsData{});
}

void SaveLayout(const ButtonPosititonsData& layout) {
    Tarn::SaveLoad::SaveData(layout, Tarn::FileNames::BUTTON_POSITIONS_DATA_NAME);
}
} // namespace

void PanelButtonAdjust::Describe(engine::TypeBuilder<PanelButtonAdjust>& b) {
    b.Field("background", &PanelButtonAdjust::background)
        .Field("buttonLeft", &PanelButtonAdjust::buttonLeft)
        .Field("buttonRight", &PanelButtonAdjust::buttonRight)
        .Field("buttonJump", &PanelButtonAdjust::buttonJump)
        .Op("ShowPanelButtonAdjust", &PanelButtonAdjust::ShowPanelButtonAdjust)
        .Op("SaveFirstPositions", &PanelButtonAdjust::SaveFirstPositions)
        .Op("ResetPositions", &PanelButtonAdjust::ResetPositions);
}

engine::GameObject* PanelButtonAdjust::Handle(int buttonIndex) const {
    switch (buttonIndex) {
    case 0:
        return buttonLeft.get();
    case 1:
        return buttonRight.get();
    case 2:
        return buttonJump.get();
    default:
        return nullptr;
    }
}

void PanelButtonAdjust::ShowPanelButtonAdjust(bool isShow) {
    if (background) background->SetActive(isShow);
}

void PanelButtonAdjust::SaveFirstPositions() {
    ButtonPosititonsData layout = LoadLayout();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* handle = Handle(i);
        if (!handle) continue;
        // Decided for each button by the flag of its default slot: once that is set, the handle
        // takes the stored current place; until then its present place fills both slots.
        if ((layout.*kDefaultSlots[i]).IsSaved) {
            DataToButton(*handle, layout.*kCurrentSlots[i]);
        } else {
            ButtonToData(*handle, layout.*kDefaultSlots[i]);
            ButtonToData(*handle, layout.*kCurrentSlots[i]);
        }
    }
    SaveLayout(layout);
}

void PanelButtonAdjust::SetButtonNewPositions(engine::GameObject& button, int buttonIndex) {
    ButtonPosititonsData layout = LoadLayout();
    // An index outside 0 to 2 changes nothing, and the layout is saved as it was loaded.
    if (buttonIndex >= 0 && buttonIndex < 3) {
        Tarn::SV2& slot = layout.*kCurrentSlots[buttonIndex];
        if (auto* rect = button.GetComponent<engine::RectTransform>()) {
            slot.x = rect->anchoredPosition.x;
            slot.y = rect->anchoredPosition.y;
        }
    }
    SaveLayout(layout);
}

void PanelButtonAdjust::ResetPositions() {
    ButtonPosititonsData layout = LoadLayout();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* handle = Handle(i);
        if (!handle) continue;
        // Relies on SaveFirstPositions having recorded the default. The current slot is then
        // filled from the handle just moved, so the order of these two calls matters: swapped,
        // they would store the old place as current.
        DataToButton(*handle, layout.*kDefaultSlots[i]);
        ButtonToData(*handle, layout.*kCurrentSlots[i]);
    }
    SaveLayout(layout);
}

void PanelButtonAdjust::DataToButton(engine::GameObject& button, const Tarn::SV2& data) {
    if (auto* rect = button.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {data.x, data.y};
}

void PanelButtonAdjust::ButtonToData(const engine::GameObject& button, Tarn::SV2& data) {
    if (auto* rect = button.GetComponent<engine::RectTransform>()) {
        data.x = rect->anchoredPosition.x;
        data.y = rect->anchoredPosition.y;
    }
    // On a default slot this flag keeps later SaveFirstPositions calls from recording the user's
    // places as the designer's.
    data.IsSaved = true;
}

} // namespace UIs
