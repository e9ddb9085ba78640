#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace stackora {

namespace {
// Frame times are floats; without a little slack a clip of 0.1 s would last one
// frame too long at 60 frames a second.
constexpr double TIME_SLACK = 1e-6;
}  // namespace

bool NullAudioBackend::Start(VoiceId voice, const AudioClip& clip, float, bool loop) {
    voices_[voice] = Voice{clip.Duration(), loop};
    return true;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return voices_.count(voice) > 0; }

void NullAudioBackend::Update(float dt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= dt;
        if (!v.loop && v.remaining <= TIME_SLACK)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace stackora
