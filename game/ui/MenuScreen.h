// What the simple screens opened from the main menu share: showing their background, giving the
// menu back when they close, and closing on Escape.
#pragma once
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace UIs {

class MenuScreen {
  public:
    // A repeated show or hide (a double tap) does nothing the second time.
    static void Show(const engine::Ref<engine::GameObject>& background, bool isShow);
    // Escape went down this frame while the screen is shown.
    static bool IsBackPressed(const engine::Ref<engine::GameObject>& background);
};

} // namespace UIs
