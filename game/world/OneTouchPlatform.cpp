#include "game/world/OneTouchPlatform.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"

namespace Game {

void OneTouchPlatform::Describe(engine::TypeBuilder<OneTouchPlatform>& b) {
    DescribeSaveable(b);
    b.Field("prefabOneTouchPlatformDestroyEffect", &OneTouchPlatform::prefabOneTouchPlatformDestroyEffect);
}

void OneTouchPlatform::OnTriggerEnter(engine::Collider& other) {
    if (!isHiding && other.CompareTag("Ground Check")) isReadyToDestroy = true;
}

void OneTouchPlatform::OnTriggerExit(engine::Collider& other) {
    if (isReadyToDestroy && !isHiding && other.CompareTag("Norix")) DestroyPlatform();
}

void OneTouchPlatform::DestroyPlatform() {
    if (prefabOneTouchPlatformDestroyEffect) {
        engine::GameObject* effect = engine::Instantiate(prefabOneTouchPlatformDestroyEffect.Get(),
                                                         transform().position(), engine::math::kIdentity);
        if (effect) engine::Destroy(effect, EFFECT_LIFETIME);
    }
    RemoveObject();
}

} // namespace Game
