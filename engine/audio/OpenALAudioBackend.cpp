/*
 * Maps voice ids to OpenAL sources that play cached buffers. Start uploads a clip once, takes an
 * idle or new source, applies the settings and files the source under a fresh id. A voice that
 * runs out keeps its source until Stop puts it on the idle list, so finished voices must be
 * stopped too. The calls work on the context that Open made current.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include <algorithm>

namespace engine {

namespace {

// OpenAL is right-handed: flipping z keeps left and right where the camera sees them.
void ToAl(const Vector3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

void Apply(ALuint source, const AudioBackend::VoiceSettings& s) {
    alSourcef(source, AL_GAIN, std::clamp(s.volume, 0.0f, 1.0f));
    // OpenAL refuses a pitch of 0; the smallest step keeps "nearly stopped" meaning the same.
    alSourcef(source, AL_PITCH, std::max(s.pitch, 0.01f));
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // A flat voice is placed at the origin relative to the listener, so it moves with the listener
    // and has no direction or fall-off.
    alSourcei(source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    ALfloat position[3] = {0, 0, 0};
    if (s.spatial) ToAl(s.position, position);
    alSourcefv(source, AL_POSITION, position);
    // Under the clamped inverse model and the default roll-off of 1, gain is minDistance /
    // distance: 2 / 8 = 0.25 for a minimum of 2 heard from 8 units. Past maxDistance the gain
    // stops falling; it does not drop to zero.
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(s.minDistance, 0.01f));
    alSourcef(source, AL_MAX_DISTANCE, std::max(s.maxDistance, s.minDistance));
}

} // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(const std::string& deviceName,
                                                             std::string& error) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        error = deviceName.empty() ? "no default output device" : "no output device \"" + deviceName + "\"";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The device is already open here, so a failure must close it, after destroying the context if
    // there is one.
    if (!context || !alcMakeContextCurrent(context)) {
        error = "cannot create a context on the output device";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // The distance model belongs to the current context, so it is set only after that context is
    // made current.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(device, context));
}

OpenALAudioBackend::~OpenALAudioBackend() {
    // Deleting sources and buffers needs the context current. Sources go first because OpenAL
    // refuses to delete a buffer still attached to one; the context is then released before it is
    // destroyed, and the device closes last.
    alcMakeContextCurrent(context_);
    for (auto& [id, source] : voices_)
        idle_.push_back(source);
    for (ALuint source : idle_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

VoiceId OpenALAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip,
                                  const VoiceSettings& settings) {
    const ALuint buffer = BufferFor(clip);
    // Without a buffer no source is taken, so a failed upload does not use one up.
    const ALuint source = buffer ? TakeSource() : 0;
    if (!source) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(source, settings);
    alSourcePlay(source);
    // Ids are not reused, so a late Update or Stop with an old id finds nothing instead of
    // reaching the source's next user.
    const VoiceId id = next_++;
    voices_[id] = source;
    return id;
}

void OpenALAudioBackend::Update(VoiceId voice, const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Apply(it->second, settings);
}

void OpenALAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second);
    // Detaches the buffer from the idle source; the buffer itself stays cached for the next Start.
    alSourcei(it->second, AL_BUFFER, 0);
    idle_.push_back(it->second);
    voices_.erase(it);
}

bool OpenALAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(it->second, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenALAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation) {
    ALfloat at[3];
    ALfloat up[3];
    ALfloat p[3];
    ToAl(position, p);
    ToAl(rotation * math::kForward, at);
    ToAl(rotation * math::kUp, up);
    // OpenAL expects the forward vector first, then up, in one array of six.
    const ALfloat orientation[6] = {at[0], at[1], at[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, p);
    alListenerfv(AL_ORIENTATION, orientation);
}

ALuint OpenALAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) return it->second.id;
    ALuint id = 0;
    // Reading the error also clears it, so the check below sees only failures from the calls in
    // between.
    alGetError();
    alGenBuffers(1, &id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto bytes = static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t));
    alBufferData(id, format, clip->samples().data(), bytes, clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // A failed upload is not cached, so the next Start of this clip tries again.
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = {id, clip};
    return id;
}

// Sources are reused; a new one is made only when every existing one is busy. When the device
// has no more, the sound is dropped, as a mixer does when it runs out of channels.
ALuint OpenALAudioBackend::TakeSource() {
    if (!idle_.empty()) {
        const ALuint source = idle_.back();
        idle_.pop_back();
        return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? source : 0;
}

} // namespace engine
