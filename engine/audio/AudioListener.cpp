/*
 * Hands this listener to the audio system while enabled and withdraws it when disabled.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() {
    AudioSystem::Get().SetListener(*this);
}

void AudioListener::OnDisable() {
    AudioSystem::Get().ClearListener(*this);
}

} // namespace engine
