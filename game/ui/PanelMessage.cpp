#include "game/ui/PanelMessage.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveLoad.h"

namespace UIs {

void PanelMessage::Describe(engine::TypeBuilder<PanelMessage>& b) {
    b.Field("anim", &PanelMessage::anim)
        .Field("TMPMessage", &PanelMessage::TMPMessage)
        .Op("HideText", &PanelMessage::HideText)
        .Op("StopMessage", &PanelMessage::StopMessage);
}

void PanelMessage::Awake() {
    RegisterInstance(*this);
}

// A failed save is told once in the run, on the first message line there is.
void PanelMessage::Update() {
    if (Tarn::SaveLoad::TakeUnsavedNotice()) SetMessage(UNSAVED_MESSAGE, UNSAVED_MESSAGE_TIME);
}

void PanelMessage::SetMessage(const std::string& message, float hideTime) {
    // A new message must not be cut short by the pending hide of the one before.
    CancelInvoke();
    if (anim) anim->SetBool("IsHide", false);
    if (TMPMessage) {
        TMPMessage->gameObject().SetActive(false);
        TMPMessage->gameObject().SetActive(true);
        TMPMessage->text = message;
    }
    if (hideTime != NO_HIDE) Invoke(&PanelMessage::HideText, hideTime);
}

void PanelMessage::HideText() {
    if (anim) anim->SetBool("IsHide", true);
    Invoke(&PanelMessage::StopMessage, STOP_DELAY);
}

void PanelMessage::StopMessage() {
    if (TMPMessage) TMPMessage->gameObject().SetActive(false);
}

} // namespace UIs
