/*
 * Sends the event through FirebaseEvents, either on entry or by a direct call of SendEvent, which
 * ignores isTriggered.
 */
#include "game/services/FirebaseSpecialEventTrigger.h"

#include "game/services/FirebaseEvents.h"

namespace FirebaseGame {

void FirebaseSpecialEventTrigger::Describe(engine::TypeBuilder<FirebaseSpecialEventTrigger>& b) {
    b.Field("eventText", &FirebaseSpecialEventTrigger::eventText)
        .Field("isSingleTrigger", &FirebaseSpecialEventTrigger::isSingleTrigger)
        .Op("SendEvent", &FirebaseSpecialEventTrigger::SendEvent);
}

void FirebaseSpecialEventTrigger::OnTriggerEnter(engine::Collider&) {
    if (isTriggered) return;
    // Marked before sending, so an empty text uses up the single trigger too.
    if (isSingleTrigger) isTriggered = true;
    SendEvent();
}

void FirebaseSpecialEventTrigger::SendEvent() {
    if (eventText.empty()) return;
    // Rewrites the field itself: "boss door" stays "boss_door" for later sends.
    for (char& c : eventText)
        if (c == ' ') c = '_';
    FirebaseEvents::Instance()->SpecialEvent(eventText);
}

} // namespace FirebaseGame
