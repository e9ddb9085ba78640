/*
 * Finds and caches clips by resource name and plays them as numbered voices on one backend, chosen
 * at construction. LoadClip asks ClipFile for the path, preferring .ogg to .wav, and Play hands
 * the clip to the backend and keeps a bounded record of recent starts. Volumes are clamped here
 * before the backend sees them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace stackora {

namespace {
// NaN compares false both ways and would pass std::clamp; it counts as silence.
float SafeVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
}  // namespace

AudioSystem::AudioSystem(const EngineConfig& config, const AssetPaths& paths) : paths_(paths), mode_(AudioMode::Null) {
    if (config.audio == AudioMode::Mixer) {
        backend_ = MixerAudioBackend::Open();
        // mode_ tells what really opened: if the mixer can't be opened it stays Null and the
        // silent backend is used below.
        if (backend_) mode_ = AudioMode::Mixer;
    }
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view path) {
    std::string name(path);
    auto cached = clips_.find(name);
    if (cached != clips_.end()) return cached->second;

    std::shared_ptr<const AudioClip> clip;
    std::string file = ClipFile(name);
    if (file.empty())
        Log::Warning("audio clip " + name + " not found: no " + name + ".ogg or .wav in the asset folders");
    else
        clip = AudioClip::Load(name, file);
    // A failed load is cached as null too, so a missing or unreadable clip is looked up and warned
    // about once, not at each request.
    clips_.emplace(std::move(name), clip);
    return clip;
}

std::string AudioSystem::ClipFile(std::string_view path) const {
    std::string key(path);
    auto known = clipFiles_.find(key);
    if (known != clipFiles_.end()) return known->second;
    std::string ogg = paths_.Resolve(key + ".ogg");
    std::string file = ogg.empty() ? paths_.Resolve(key + ".wav") : ogg;
    // An empty result is remembered as well, so a file added later under this name is not noticed.
    clipFiles_.emplace(std::move(key), file);
    return file;
}

VoiceId AudioSystem::Play(const AudioClip& clip, float volume, bool loop) {
    volume = SafeVolume(volume);
    // The number is used up even when the start fails, so a later voice does not get it again.
    VoiceId voice = nextVoice_++;
    // A start that fails returns before the record below, so plays_ holds only sounds the backend
    // accepted.
    if (!backend_->Start(voice, clip, volume, loop)) return 0;
    int64_t frame = Engine::HasCurrent() ? Engine::Current().GetTime().frameCount : 0;
    plays_.push_back(AudioPlay{clip.Name(), volume, loop, frame});
    if (plays_.size() > MAX_RECORDED_PLAYS) plays_.pop_front();
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    // 0 is what a failed Play returned, so callers may pass it back without checking.
    if (voice) backend_->Stop(voice);
}

bool AudioSystem::IsPlaying(VoiceId voice) const { return voice && backend_->IsPlaying(voice); }

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    if (voice) backend_->SetVolume(voice, SafeVolume(volume));
}

void AudioSystem::Update(float dt) { backend_->Update(dt); }

}  // namespace stackora
