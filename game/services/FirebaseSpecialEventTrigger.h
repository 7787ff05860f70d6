// A trigger volume a level designer places to send a free-text analytics event when anything enters
// it; blanks in the text become underscores. A single trigger fires once per life of the level.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

#include <string>

namespace FirebaseGame {

class FirebaseSpecialEventTrigger : public engine::Behaviour {
  public:
    std::string eventText;
    bool isSingleTrigger = false;
    bool isTriggered = false;

    static void Describe(engine::TypeBuilder<FirebaseSpecialEventTrigger>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void SendEvent();
};

} // namespace FirebaseGame
