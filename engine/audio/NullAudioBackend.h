#pragma once
// Silent playback on the frame clock: a voice plays for exactly its clip's
// length in frame time (a looping one until stopped), so headless runs can check
// what was heard and when it ended.

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace stackora {

class NullAudioBackend : public AudioBackend {
public:
    bool Start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    int PlayingCount() const override { return static_cast<int>(voices_.size()); }
    void SetVolume(VoiceId, float) override {}
    void Update(float dt) override;

private:
    struct Voice {
        double remaining;  // seconds
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace stackora
