// A promoted title's button on the other-games screen: a click opens the title's store page.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "game/core/OtherGames.h"

namespace UIs {

class ButtonOtherGames : public engine::Behaviour {
  public:
    Constants::OtherGames gameName = Constants::OtherGames::TITLE_1;

    static void Describe(engine::TypeBuilder<ButtonOtherGames>& b);

    void Start() override;

    void OpenGame();
};

} // namespace UIs
