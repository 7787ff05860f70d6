/*
 * Connects sources, the listener and one replaceable backend. The backend is made on the first
 * call to backend(), and each switch goes through Replace, which makes registered sources forget
 * their voices before the old backend is destroyed. Once a backend exists, FrameEnd passes on the
 * listener's pose and syncs the sources.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

AudioSystem& AudioSystem::Get() {
    return Runtime::Current().GetSystem<AudioSystem>();
}

void AudioSystem::UseSilent() {
    Replace(std::make_unique<SilentAudioBackend>());
}

bool AudioSystem::UseDevice(const std::string& deviceName) {
    std::string error;
    auto device = OpenALAudioBackend::Open(deviceName, error);
    if (device) {
        Replace(std::move(device));
        return true;
    }
    Log::Warning("Audio: {}; playing silently", error);
    UseSilent();
    return false;
}

AudioBackend& AudioSystem::backend() {
    if (!backend_) {
        if (Runtime::HasCurrent() && !Runtime::Current().headless)
            UseDevice();
        else
            UseSilent();
    }
    return *backend_;
}

SilentAudioBackend* AudioSystem::recorder() {
    // Goes through backend(), so asking for the recorder can itself create the backend.
    return dynamic_cast<SilentAudioBackend*>(&backend());
}

void AudioSystem::Register(AudioSource& source) {
    // A source listed twice would be synced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

// The most recently enabled listener is the one that hears.
void AudioSystem::SetListener(AudioListener& listener) {
    listener_ = &listener;
}

void AudioSystem::ClearListener(const AudioListener& listener) {
    // An older listener that goes away late must not silence the newer one that replaced it.
    if (listener_ == &listener) listener_ = nullptr;
}

void AudioSystem::FrameEnd() {
    if (!backend_) return;
    if (listener_)
        backend_->SetListener(listener_->transform().position(), listener_->transform().rotation());
    for (AudioSource* source : sources_)
        source->Sync();
}

void AudioSystem::Replace(std::unique_ptr<AudioBackend> next) {
    // Both backends number voices from 1, so a kept id could name a different sound in the next
    // one.
    for (AudioSource* source : sources_)
        source->DropVoices();
    backend_ = std::move(next);
}

} // namespace engine
